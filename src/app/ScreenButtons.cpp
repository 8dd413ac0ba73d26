#include "app/ScreenButtons.h"

#include <functional>

#include "core/SceneManager.h"
#include "core/SceneNames.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace app {

namespace {
// Each open screen and popup, bottom first.
void ForEachOpen(const std::function<void(Orvo::SceneBase&)>& visit) {
    Orvo::SceneManager* manager = Orvo::SceneManager::Exists() ? Orvo::SceneManager::Instance() : nullptr;
    if (!manager) return;
    for (const auto& screen : manager->VisibleScenes()) {
        if (Orvo::Scene* s = screen.Get(); s && s->Owner().ActiveInHierarchy()) visit(*s);
    }
    for (const auto& popup : manager->VisiblePopups()) {
        if (Orvo::Popup* p = popup.Get(); p && p->Owner().ActiveInHierarchy()) visit(*p);
    }
}
}  // namespace

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    ForEachOpen(
        [&](Orvo::SceneBase& screen) { names.push_back(Orvo::SceneNames::GetSceneName(screen.Id())); });
    return names;
}

std::vector<ScreenButton> VisibleButtons() {
    std::vector<ScreenButton> buttons;
    ForEachOpen([&](Orvo::SceneBase& screen) {
        const std::string screenName = Orvo::SceneNames::GetSceneName(screen.Id());
        for (engine::Selectable* control : screen.Owner().GetComponentsInChildren<engine::Selectable>()) {
            const engine::SceneObject& object = control->Owner();
            const auto* rect = object.GetComponent<engine::RectTransform>();
            if (!rect || !object.ActiveInHierarchy() || !control->IsInteractable()) continue;
            buttons.push_back({object.Name(), screenName, rect->ScreenRect()});
        }
    });
    return buttons;
}

std::optional<ScreenButton> FindButton(const std::string& name) {
    std::optional<ScreenButton> found;
    for (ScreenButton& button : VisibleButtons()) {
        if (button.name == name) found = std::move(button);
    }
    return found;
}

}  // namespace app
