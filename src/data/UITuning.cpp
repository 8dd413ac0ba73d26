/*
 * Ties slider rows to the movement settings in Config and to the preference store. Start connects
 * the toggle and buttons, adds the rows and then calls Load, which walks listKey and so must come
 * after the AddOption calls. A value given to a row reaches Config through that row's callback,
 * while Save copies the rows' values into the store. Whether the panel is open is kept in the
 * engine's state, which is what the static Shown reads.
 */
#include "data/UITuning.h"

#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Orvo {

namespace {
// Kept in the engine's state rather than in the panel, so Shown can answer without a pointer to
// one.
struct TuningShown {
    bool shown = false;
};

void SetShown(bool shown) {
    engine::Engine::Current().state.Get<TuningShown>().shown = shown;
}
}  // namespace

bool UITuning::Shown() {
    // HasCurrent is tested first, so a caller with no engine running gets false and Current is not
    // reached.
    return engine::Engine::HasCurrent() && engine::Engine::Current().state.Get<TuningShown>().shown;
}

void UITuning::Start() {
    // 1. The panel is hidden whatever state the toggle came in, since a toggle already off reports
    // nothing.
    if (engine::Toggle* toggle = toggleHide.Get()) {
        onToggle_ = toggle->onValueChanged.Connect([this](bool isOn) { OnValueChanged(isOn); });
        toggle->SetIsOnWithoutNotify(false);
    }
    if (engine::Button* save = btnSave.Get()) onSave_ = save->onClick.Connect([this] { Save(); });
    if (engine::Button* load = btnLoad.Get()) onLoad_ = load->onClick.Connect([this] { Load(); });
    OnValueChanged(false);
    // 2. One slider per tunable.
    AddOption("Animals speed", Config::AnimalsSpeed(), 1.f, 10.f,
              [](float v) { Config::SetAnimalsSpeed(v); });
    AddOption("ComboThreshold", Config::ComboThreshold(), 0.1f, 1.f,
              [](float v) { Config::SetComboThreshold(v); });
    AddOption("AnimalDistance", Config::AnimalDistance(), 0.1f, 1.f,
              [](float v) { Config::SetAnimalDistance(v); });
    // 3. Stored values replace the compiled-in ones.
    Load();
}

void UITuning::OnValueChanged(bool isOn) {
    if (engine::SceneObject* panel = TunningPanel.Get()) panel->SetActive(isOn);
    SetShown(isOn);
}

void UITuning::OnDestroy() {
    // The flag outlives the panel, so a panel destroyed while open would otherwise leave Shown
    // true.
    SetShown(false);
}

void UITuning::AddOption(const std::string& name, float value, float min, float max,
                         UISlider::Callback onChange) {
    if (dictUISlider.contains(name)) {
        engine::Log::Error(engine::Format("Already added this key: {0}", name));
        return;
    }
    engine::SceneObject* row = GetWorld().Instantiate(rowTemplate, content.Get());
    UISlider* slider = row ? row->GetComponent<UISlider>() : nullptr;
    if (!slider) {
        engine::Log::Error(engine::Format("Tuning row for {0} has no UISlider; left out", name));
        return;
    }
    row->SetName(name);
    row->SetLocalScale({1.f, 1.f, 1.f});
    slider->Init(name, value, min, max, std::move(onChange));
    // The name enters both containers together, and only after the row proved usable; Load and
    // Save rely on this when they call at() for each listed name.
    listKey.push_back(name);
    dictUISlider[name] = slider;
}

void UITuning::Load() {
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    for (const std::string& name : listKey) {
        if (!prefs.HasKey(KEY_PREFIX + name)) {
            engine::Log::Debug(engine::Format("Doesn't has key {0}", name));
            // An option that was not saved keeps the value it got from Config in Start.
            continue;
        }
        UISlider* row = dictUISlider.at(name).Get();
        if (!row) continue;
        row->SetValue(prefs.GetFloat(KEY_PREFIX + name));
        engine::Log::Debug(engine::Format("Load {0} = {1}", name, row->value()));
    }
}

void UITuning::Save() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    for (const std::string& name : listKey) {
        const UISlider* row = dictUISlider.at(name).Get();
        // The handle is weak: a row destroyed since is skipped, and its stored value stays as it
        // was.
        if (!row) continue;
        const float value = row->value();
        prefs.SetFloat(KEY_PREFIX + name, value);
        engine::Log::Info(engine::Format("Save {0} = {1}", name, value));
    }
}

}  // namespace Orvo
