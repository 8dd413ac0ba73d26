// The tuning panel: one slider row per movement tunable, shown by a toggle, whose positions can be
// saved to and loaded from the preference store under "tunning_" + option name. Fields left empty
// when the panel starts get plain defaults (a panel object, rows under it, a bare row template).
//
//   engine::SceneObject& panel = world.CreateObject("Tuning");
//   panel.AddComponent<UITuning>();   // rows are added and loaded on its first frame
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/UISlider.h"
#include "engine/World.h"

namespace Orvo {

class UITuning : public engine::Component {
public:
    static constexpr const char* KEY_PREFIX = "tunning_";

    void Start() override;

    void OnValueChanged(bool isOn);  // the toggle: shows or hides the rows
    void Save();
    void Load();
    // A row under `content` named after the option; a name already added only logs an error.
    void AddOption(const std::string& name, float value, float min, float max, UISlider::Callback onChange);

    bool toggleHide = false;  // the toggle's state
    engine::SceneObject* TunningPanel = nullptr;
    engine::Template rowTemplate;  // one row carrying a UISlider
    engine::SceneObject* content = nullptr;
    std::map<std::string, engine::Weak<UISlider>> dictUISlider;
    std::vector<std::string> listKey;  // in order of addition
};

}  // namespace Orvo
