#include "gameplay/InitState.h"

#include "engine/Engine.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void InitState::Enter() {
    // Nothing of the last level is needed any more.
    engine::Engine::Current().assets.UnloadUnused();
    // A level that cannot be built stays here: there is nothing to play.
    if (!gameplay.Init()) return;
    // The play screens over the level.
    PlayServices& services = gameplay.services;
    services.screens->HideSplash();
    services.screens->HideLoading();
    services.screens->OpenScene(SceneID::GlobalUI);
    services.screens->OpenScene(SceneID::Home);
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_start"));
    gameplay.Play();
}

}  // namespace Orvo
