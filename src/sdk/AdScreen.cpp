/*
 * Builds the ad from ordinary UI objects in code and turns button clicks into three signals. Open
 * creates the whole tree once and keeps weak references to the parts that change; ShowRemaining
 * then switches those parts by the time left, and CloseButtonShown reads the result back. Open
 * leaves the countdown blank, so ShowRemaining has to follow it. Clicks are passed on without
 * looking at the countdown, which leaves the caller to decide whether a tap counts.
 */
#include "sdk/AdScreen.h"

#include <cmath>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

using namespace engine;

namespace {
// Above every canvas of the game, so the ad covers its screens and takes every touch.
constexpr int kAdSortingOrder = 32000;
const Color kBackdrop{0.05f, 0.05f, 0.08f, 0.92f};
const Color kCard{0.97f, 0.97f, 1.f, 1.f};
const Color kInk{0.22f, 0.2f, 0.33f, 1.f};
const Color kQuiet{0.55f, 0.55f, 0.62f, 1.f};
const Color kClose{0.95f, 0.35f, 0.35f, 1.f};
const Color kSkip{0.45f, 0.45f, 0.52f, 1.f};
const Color kOffer{1.f, 0.62f, 0.25f, 1.f};

RectTransform& Rect(Component& c) {
    return *c.Owner().GetComponent<RectTransform>();
}
}  // namespace

AdScreen& AdScreen::Open(World& world, const std::string& kind, bool skippable) {
    SceneObject& root = world.CreateObject("AdScreen");
    world.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = kAdSortingOrder;
    root.AddComponent<RectTransform>();
    AdScreen& screen = root.AddComponent<AdScreen>();

    // The backdrop takes every touch that misses the card and the button.
    Image& backdrop = CreatePanel(world, root, "Backdrop", kBackdrop, false);
    Rect(backdrop).fullScreen = true;

    auto& card = CreatePanel(world, root, "adCard", kCard);
    Rect(card).Place({0.5f, 0.5f}, {860.f, 1100.f});
    Button& cardButton = card.Owner().AddComponent<Button>();
    cardButton.targetGraphic = card;
    // The lambda captures the screen by reference, and the connection is a member of that same
    // screen, so it is held no longer than what it captures.
    screen.onCard = cardButton.onClick.Connect([&screen] { screen.cardTapped.Emit(); });

    Text& label = CreateText(world, card.Owner(), "Label", "ADVERTISEMENT", 56.f, kQuiet);
    Rect(label).Place({0.5f, 1.f}, {760.f, 120.f}, {0.f, -110.f});
    Text& title = CreateText(world, card.Owner(), "Kind", kind, 84.f, kInk);
    Rect(title).Place({0.5f, 0.5f}, {760.f, 300.f}, {0.f, 120.f});
    Text& hint = CreateText(world, card.Owner(), "Hint", "A stand-in for the ad network", 44.f, kQuiet);
    Rect(hint).Place({0.5f, 0.5f}, {760.f, 120.f}, {0.f, -20.f});
    Image& offer = CreatePanel(world, card.Owner(), "Offer", kOffer);
    offer.raycastTarget = false;  // taps go to the card
    Rect(offer).Place({0.5f, 0.f}, {680.f, 260.f}, {0.f, 110.f});
    Text& offerText = CreateText(world, offer.Owner(), "Label", "Tap to learn more", 60.f, Color{1.f});
    Rect(offerText).Stretch();

    Text& countdown = CreateText(world, root, "Countdown", "", 72.f, Color{1.f});
    Rect(countdown).Place({1.f, 1.f}, {220.f, 160.f}, {-140.f, -140.f});
    screen.countdown = countdown;

    // Same corner and offset as the countdown, whose place the button takes. It starts inactive,
    // so CloseButtonShown is false until ShowRemaining is given 0 or less.
    Button& close = CreateButton(world, root, "X", kClose);
    close.Owner().SetName(kCloseButton);
    Rect(close).Place({1.f, 1.f}, {150.f, 150.f}, {-140.f, -140.f});
    close.Owner().SetActive(false);
    screen.closeButton = close;
    screen.onClose = close.onClick.Connect([&screen] { screen.closeTapped.Emit(); });

    // For an ad that cannot be skipped, skipButton stays empty and ShowRemaining passes over it.
    if (skippable) {
        Button& skip = CreateButton(world, root, "SKIP", kSkip);
        skip.Owner().SetName(kSkipButton);
        Rect(skip).Place({0.f, 1.f}, {300.f, 140.f}, {190.f, -140.f});
        screen.skipButton = skip;
        screen.onSkip = skip.onClick.Connect([&screen] { screen.skipTapped.Emit(); });
    }
    return screen;
}

void AdScreen::ShowRemaining(float seconds) {
    const bool over = seconds <= 0.f;
    if (Text* text = countdown.Get()) {
        text->Owner().SetActive(!over);
        // Rounded up, so 3.2 shows as 4 and 0.1 still as 1; the text reads 0 or less only while it
        // is hidden.
        text->SetText(std::to_string(int(std::ceil(seconds))));
    }
    // The two buttons are opposites: skip while time is left, close once it is over.
    if (Button* button = closeButton.Get()) button->Owner().SetActive(over);
    if (Button* button = skipButton.Get()) button->Owner().SetActive(!over);
}

// Asks the button rather than a clock, so the answer matches what the last ShowRemaining put on
// the screen.
bool AdScreen::CloseButtonShown() const {
    const Button* button = closeButton.Get();
    return button && button->Owner().ActiveSelf();
}

void AdScreen::Close() {
    Owner().GetWorld().Destroy(Owner());
}

}  // namespace sdk
