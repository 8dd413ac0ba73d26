// The tuning panel: one slider row per movement tunable, shown by a toggle, whose positions can be
// saved to and loaded from the preference store under "tunning_" + option name. Its controls and
// row template come from BuildTuningPanel; rows are added and loaded on the panel's first frame.
//
//   UITuning& tuning = panelRoot.AddComponent<UITuning>();
//   tuning.toggleHide = toggle; tuning.TunningPanel = panel; tuning.rowTemplate = row; ...
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/UISlider.h"
#include "engine/Signal.h"
#include "engine/World.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Orvo {

class UITuning : public engine::Component {
public:
    static constexpr const char* KEY_PREFIX = "tunning_";

    void Start() override;

    void OnValueChanged(bool isOn);  // the toggle: shows or hides the rows
    void OnDestroy() override;
    // True while a tuning panel is open: the debugging aids (the frame-rate readout, the key that
    // plays the win) are on only then.
    static bool Shown();
    void Save();
    void Load();
    // A row under `content` named after the option; a name already added only logs an error.
    void AddOption(const std::string& name, float value, float min, float max, UISlider::Callback onChange);

    engine::Weak<engine::Toggle> toggleHide;
    engine::Weak<engine::Button> btnSave;
    engine::Weak<engine::Button> btnLoad;
    engine::Weak<engine::SceneObject> TunningPanel;
    engine::Template rowTemplate;  // one row carrying an attached UISlider
    engine::Weak<engine::SceneObject> content;
    std::map<std::string, engine::Weak<UISlider>> dictUISlider;
    std::vector<std::string> listKey;  // in order of addition

private:
    engine::Connection onToggle_, onSave_, onLoad_;
};

}  // namespace Orvo
