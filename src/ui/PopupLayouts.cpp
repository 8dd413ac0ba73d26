/*
 * Builds the rating and the exit popup, each a full-screen root with a card in the middle.
 * PopupCard makes the shared part and connects the popup component with its animation, and then
 * each builder fills the card and binds its buttons to the popup's methods. The handlers are kept
 * in the popup's own click list and capture the popup by reference.
 */
#include <string>

#include "core/PopupAnimation.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Icons.h"
#include "ui/ScreenLayouts.h"
#include "ui/UIExit.h"
#include "ui/UIRate.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec2;
using namespace UiLook;

// The popup's root over the whole screen and its card, which pops in and out.
template <typename P>
P& PopupCard(engine::World& w, const char* name, Vec2 size, SceneObject*& card) {
    // The popup component goes on the root, while the animation goes on the card, so the root
    // keeps covering the screen as the card pops.
    SceneObject& root = w.CreateObject(name);
    root.AddComponent<engine::RectTransform>().Stretch();
    P& popup = root.AddComponent<P>();
    engine::Image& face = Card(w, root, "Card", kCard);
    Place(face, {0.5f, 0.5f}, size);
    auto& animation = face.Owner().AddComponent<PopupPoppingAnimation>();
    // The link is needed both ways: the animation gets its popup and the popup gets the animation
    // to play.
    animation.SetPopup(&popup);
    popup.SetAnimation(&animation);
    // The return value is taken by the popup, so the card goes back through the pointer. Callers
    // may use it after this call and not before.
    card = &face.Owner();
    return popup;
}
}  // namespace

void BuildRate(engine::World& w) {
    SceneObject* card = nullptr;
    UIRate& popup = PopupCard<UIRate>(w, "Rate", {940.f, 760.f}, card);

    engine::Text& question = Label(w, *card, "Question", "ENJOYING ORVO?", 74.f, kInk);
    Place(question, {0.5f, 1.f}, {880.f, 120.f}, {0.f, -60.f});
    // A child of the question, placed 90 units below its box, so hiding the question hides this
    // line too.
    engine::Text& ask = Label(w, question.Owner(), "Ask", "Tell us with a few stars", 48.f, kSoftInk);
    Place(ask, {0.5f, 0.f}, {880.f, 80.f}, {0.f, -90.f});

    SceneObject& stars = engine::CreateUiObject(w, *card, "Stars");
    Place(Rect(stars), {0.5f, 0.5f}, {850.f, 170.f}, {0.f, -10.f});
    // The stars start 175 units apart and are 150 wide: the fifth starts at 700 and ends at 850,
    // exactly the width of the row.
    for (int count = 1; count <= 5; ++count) {
        engine::Button& star = IconButton(w, stars, "Rate" + std::to_string(count), Icons::Get().star, kGold);
        Place(star, {0.f, 0.5f}, {150.f, 150.f}, {float(count - 1) * 175.f, 0.f});
        // The number is captured by value, as the loop variable changes and is gone by the time of
        // a click.
        popup.clicks.Bind(star, [&popup, count] { popup.Rate(count); });
    }

    engine::Button& close = LabelButton(w, *card, "Close", "NOT NOW", {}, {0.55f, 0.5f, 0.66f, 1.f});
    Place(close, {0.5f, 0.f}, {440.f, 130.f}, {0.f, 70.f});
    popup.clicks.Bind(close, [&popup] { popup.Close(); });

    // Lies in the middle of the card, over the row of stars. It is therefore handed to UIRate
    // apart from the other widgets, so that one set can be shown without the other.
    engine::Button& thanks = LabelButton(w, *card, "thankButton", "THANK YOU!", Icons::Get().star, kGreen);
    Place(thanks, {0.5f, 0.5f}, {720.f, 180.f});
    popup.clicks.Bind(thanks, [&popup] { popup.Close(); });
    popup.thankButton = thanks;
    // Three objects cover everything else: the row carries the five stars, and the question
    // carries the line below it.
    popup.buttons = {stars, question.Owner(), close.Owner()};
}

void BuildExit(engine::World& w) {
    SceneObject* card = nullptr;
    UIExit& popup = PopupCard<UIExit>(w, "Exit", {880.f, 620.f}, card);
    engine::Text& question = Label(w, *card, "Question", "LEAVE THE GAME?", 74.f, kInk);
    Place(question, {0.5f, 1.f}, {820.f, 120.f}, {0.f, -70.f});
    Place(Label(w, *card, "Note", "Your eggs will wait for you.", 48.f, kSoftInk), {0.5f, 1.f}, {820.f, 80.f},
          {0.f, -200.f});
    // The two buttons use opposite corners with a margin of 60, which leaves 880 - 2 * 60 - 2 *
    // 360 = 40 units between them.
    engine::Button& stay = LabelButton(w, *card, "Back", "STAY", Icons::Get().play, kGreen);
    Place(stay, {0.f, 0.f}, {360.f, 160.f}, {60.f, 80.f});
    popup.clicks.Bind(stay, [&popup] { popup.Back(); });
    engine::Button& leave = LabelButton(w, *card, "Exit", "LEAVE", {}, kPink);
    Place(leave, {1.f, 0.f}, {360.f, 160.f}, {-60.f, 80.f});
    popup.clicks.Bind(leave, [&popup] { popup.Exit(); });
}

}  // namespace Orvo
