#include "gameplay/InitState.h"

#include "data/Counters.h"
#include "data/Profile.h"
#include "data/Statistics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/Gameplay.h"
#include "level/AssetManager.h"

namespace Orvo {

namespace {
// Levels that could not be built one after another in this run; the first that builds resets it.
struct UnplayableLevels {
    int32_t inARow = 0;
};
}  // namespace

void InitState::Enter() {
    // Nothing of the last level is needed any more.
    engine::Engine::Current().assets.UnloadUnused();
    UnplayableLevels& unplayable = engine::Engine::Current().state.Get<UnplayableLevels>();
    if (!gameplay.Init()) {
        SkipUnplayableLevel(++unplayable.inARow);
        return;
    }
    unplayable.inARow = 0;
    OpenPlayScreens();
    // Progress that cannot be saved this run is told once, over the first level that shows.
    if (Profile* profile = Profile::Instance()) {
        if (const std::string message = profile->TakeMessageToPlayer(); !message.empty())
            gameplay.services.screens->ShowMessage(message);
    }
    if (const std::string message = TakeLevelMessage(); !message.empty())
        gameplay.services.screens->ShowMessage(message);
    gameplay.services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_start"));
    gameplay.Play();
}

void InitState::OpenPlayScreens() {
    PlayServices& services = gameplay.services;
    services.screens->HideSplash();
    services.screens->HideLoading();
    services.screens->OpenScene(SceneID::GlobalUI);
    services.screens->OpenScene(SceneID::Home);
}

void InitState::SkipUnplayableLevel(int32_t failedInARow) {
    PlayServices& services = gameplay.services;
    AssetManager* catalogue = AssetManager::Instance();
    const int32_t total = catalogue ? catalogue->TotalLevel() : 0;
    // A chosen level that cannot be built: back to the player's own level.
    if (CurrentChosenLevel() && !gameplay.wipLevel) {
        engine::Log::Error("The chosen level could not be built: going back to the catalogue's");
        LeaveChosenLevel();
        services.screens->ShowMessage("This level could not be loaded.");
        services.screens->ReloadGameplay();
        return;
    }
    // Every level of the catalogue was tried, or a level file is played: nothing else to go to.
    if (gameplay.wipLevel || failedInARow >= total) {
        engine::Log::Error("No level could be built: the home screen shows over an empty level");
        services.screens->ShowMessage("No level could be loaded.");
        OpenPlayScreens();
        return;
    }
    engine::Log::Error(
        engine::Format("Level {0} could not be built: going on with the next one", Gameplay::PlayerLevel()));
    services.screens->ShowMessage("This level could not be loaded. On to the next one!");
    if (gameplay.IsBonusLevel) {
        // The bonus turn is given up; the next load plays the ordinary level.
        if (Statistics* statistics = Statistics::Instance()) statistics->SetBonusCount(0);
    } else {
        Gameplay::SetPlayerLevel(SaturatingAdd(Gameplay::PlayerLevel(), 1));
    }
    services.screens->ReloadGameplay();
}

}  // namespace Orvo
