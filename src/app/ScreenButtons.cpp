/*
 * Lists what a script can tap at this moment, read afresh from the scene manager and the ad
 * network on each call. ForEachOpen supplies the order, screens before popups, and anything from
 * an ad is appended last. Both lists keep that order, so a later entry lies above an earlier one,
 * and FindButton depends on it.
 */
#include "app/ScreenButtons.h"

#include <functional>

#include "core/SceneManager.h"
#include "core/SceneNames.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "sdk/AdScreen.h"
#include "sdk/Sdks.h"

namespace app {

namespace {
// Each open screen and popup, bottom first.
void ForEachOpen(const std::function<void(Orvo::SceneBase&)>& visit) {
    // Exists is asked before Instance, and without a manager nothing is visited.
    Orvo::SceneManager* manager = Orvo::SceneManager::Exists() ? Orvo::SceneManager::Instance() : nullptr;
    if (!manager) return;
    for (const auto& screen : manager->VisibleScenes()) {
        if (Orvo::Scene* s = screen.Get(); s && s->Owner().ActiveInHierarchy()) visit(*s);
    }
    for (const auto& popup : manager->VisiblePopups()) {
        if (Orvo::Popup* p = popup.Get(); p && p->Owner().ActiveInHierarchy()) visit(*p);
    }
}

// "Ad" and the kind of the ad on screen, or empty.
std::string AdScreenName() {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    // No ad layer and no ad on screen both come out as an empty name, which the callers test.
    const char* ad = sdks ? sdks->Ads().AdOnScreen() : nullptr;
    return ad ? std::string("Ad") + ad : std::string();
}

// The first picture on the button, or inside it, that shows a sprite asset.
std::string PictureAsset(const engine::SceneObject& button) {
    for (const engine::Image* image : button.GetComponentsInChildren<engine::Image>()) {
        if (image->IsActiveAndEnabled() && !image->sprite.assetName.empty()) return image->sprite.assetName;
    }
    return {};
}

// Appends to out, so several roots can be gathered into one list in the order of the calls.
void AddButtons(const engine::SceneObject& root, const std::string& screen, std::vector<ScreenButton>& out) {
    for (engine::Selectable* control : root.GetComponentsInChildren<engine::Selectable>()) {
        const engine::SceneObject& object = control->Owner();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        // Drops controls that have no rectangle to tap, are hidden through a parent, or do not
        // react now.
        if (!rect || !object.ActiveInHierarchy() || !control->IsInteractable()) continue;
        out.push_back({object.Name(), screen, rect->ScreenRect(), PictureAsset(object)});
    }
}
}  // namespace

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    ForEachOpen(
        [&](Orvo::SceneBase& screen) { names.push_back(Orvo::SceneNames::GetSceneName(screen.Id())); });
    if (std::string ad = AdScreenName(); !ad.empty()) names.push_back(std::move(ad));
    return names;
}

std::vector<ScreenButton> VisibleButtons() {
    std::vector<ScreenButton> buttons;
    ForEachOpen([&](Orvo::SceneBase& screen) {
        AddButtons(screen.Owner(), Orvo::SceneNames::GetSceneName(screen.Id()), buttons);
    });
    if (const std::string ad = AdScreenName(); !ad.empty()) {
        // The ad's controls are searched for separately, and carry the ad's name as their screen.
        for (const sdk::AdScreen* screen :
             engine::Engine::Current().world.FindObjectsOfType<sdk::AdScreen>()) {
            AddButtons(screen->Owner(), ad, buttons);
        }
    }
    return buttons;
}

std::optional<ScreenButton> FindButton(const std::string& name) {
    std::optional<ScreenButton> found;
    for (ScreenButton& button : VisibleButtons()) {
        // Later matches replace earlier ones: with "Close" on both a screen and a popup, the
        // popup's is returned.
        if (button.name == name) found = std::move(button);
    }
    return found;
}

}  // namespace app
