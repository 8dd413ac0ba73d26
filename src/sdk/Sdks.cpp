/*
 * Builds the SDK objects as members of one component and finds or creates that component on
 * demand. The found instance is remembered in per-engine state, next to a flag that its
 * destruction sets. Each frame the component updates the ad network first and then the toasts.
 */
#include "sdk/Sdks.h"

#include "engine/Engine.h"
#include "sdk/AdNetworkSettings.h"
#include "sdk/DesktopAdNetwork.h"
#include "sdk/DesktopJavaBridge.h"

namespace sdk {

namespace {
// One per engine, so every test starts with fresh SDKs.
struct SdksState {
    bool gone = false;
    engine::Weak<Sdks> instance;
};

SdksState& State() {
    return engine::Engine::Current().state.Get<SdksState>();
}

std::filesystem::path InDataFolder(const char* name) {
    const std::filesystem::path& folder = engine::Engine::Current().DataFolder();
    return folder.empty() ? folder : folder / name;
}
}  // namespace

Sdks::Sdks()
    // A log appended in a folder others write into could be their link to any of the player's files.
    : eventLog_(engine::Engine::Current().config.dataFolderShared ? std::filesystem::path()
                                                                  : InDataFolder("analytics.log")),
      analytics_(settings, eventLog_),
      social_(eventLog_),
      toasts_(eventLog_),
      java_(std::make_unique<DesktopJavaBridge>(settings, toasts_)),
      ads_(std::make_unique<DesktopAdNetwork>(settings, eventLog_)) {
    // The ad network already exists here, but it holds a reference to `settings`, so values read
    // now still reach it.
    if (const std::filesystem::path file = InDataFolder("ads.json"); !file.empty()) {
        ReadAdNetworkSettings(file, settings);
    }
}

Sdks::~Sdks() = default;

Sdks* Sdks::Current() {
    SdksState& state = State();
    // Checked before anything else, so that a late call while the engine closes does not create a
    // second instance.
    if (state.gone) return nullptr;
    if (Sdks* sdks = state.instance.Get()) return sdks;
    engine::World& world = engine::Engine::Current().world;
    Sdks* sdks = world.FindObjectOfType<Sdks>(true);
    if (!sdks) {
        engine::SceneObject& object = world.CreateObject("SDKs");
        sdks = &object.AddComponent<Sdks>();
        world.DontDestroyOnLoad(object);
    }
    state.instance = sdks;
    return sdks;
}

void Sdks::Update() {
    ads_->Update();
    toasts_.Update();
}

void Sdks::OnDestroy() {
    // Never reset for this engine: from here on Current() returns null.
    State().gone = true;
}

}  // namespace sdk
