/*
 * Shows one message card at a time and fades it in and out. Made builds the card when there is
 * none and keeps it in the engine's state, and ShowMessage changes its text and restarts the fade.
 * The card is deactivated once it has faded out, and MessageShown reads that to tell whether a
 * message is up.
 */
#include "ui/MessageToast.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
constexpr int kSortingOrder = 110;  // over everything, the splash and the loading shield too
constexpr float kFade = 0.25f;      // seconds
constexpr float kShown = 2.5f;      // seconds

struct Toast {
    // Weak references, because the world owns the objects. When they are gone, Made sees an empty
    // group and builds the card again.
    engine::Weak<engine::CanvasGroup> group;
    engine::Weak<engine::Text> text;
    engine::Tween fade;
};

Toast& Made() {
    Toast& toast = engine::Engine::Current().state.Get<Toast>();
    if (toast.group) return toast;
    engine::World& w = engine::Engine::Current().world;
    engine::SceneObject& root = w.CreateObject("Message");
    w.DontDestroyOnLoad(root);
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The canvas lies above the other screens, so without this it could keep touches from them.
    group.blocksRaycasts = false;
    engine::Image& card = UiLook::Card(w, root, "Card", {0.16f, 0.12f, 0.26f, 0.92f});
    card.raycastTarget = false;
    UiLook::Place(card, {0.5f, 0.f}, {960.f, 190.f}, {0.f, 240.f});
    engine::Text& text = UiLook::Label(w, card.Owner(), "Text", "", 48.f, UiLook::kWhite);
    UiLook::Rect(text).Stretch(30.f);
    toast.group = group;
    toast.text = text;
    return toast;
}
}  // namespace

void ShowMessage(const std::string& message) {
    Toast& toast = Made();
    toast.text->SetText(message);
    engine::CanvasGroup& group = *toast.group;
    group.Owner().SetActive(true);
    // The old fade has to stop first, or its completion would hide the new message.
    toast.fade.Kill();
    toast.fade = engine::TweenAlpha(group, 1.f, kFade).OnComplete([&group, &toast] {
        // The second tween goes into the same handle, so a later call stops whichever of the two
        // is running. A message lasts 0.25 + 2.5 + 0.25 = 3 seconds in all.
        toast.fade = engine::TweenAlpha(group, 0.f, kFade).SetDelay(kShown).OnComplete([&group] {
            group.Owner().SetActive(false);
        });
    });
}

std::string MessageShown() {
    // Find, unlike Get, can come back with nothing, which is the case before the first message. A
    // message that is fading out still counts as showing.
    const Toast* toast = engine::Engine::Current().state.Find<Toast>();
    if (!toast || !toast->group || !toast->group->Owner().ActiveSelf()) return {};
    return toast->text ? toast->text->GetText() : std::string();
}

}  // namespace Orvo
