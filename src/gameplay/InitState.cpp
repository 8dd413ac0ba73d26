#include "gameplay/InitState.h"

#include "engine/Engine.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void InitState::Enter() {
    // 1. Nothing of the last level is needed any more.
    engine::Engine::Current().assets.UnloadUnused();
    // 2. A level that cannot be built stays here: there is nothing to play.
    if (!gameplay.Init()) return;
    // 3. - 4.
    PlayServices& services = gameplay.services;
    services.screens->HideSplash();
    services.screens->HideLoading();
    services.screens->OpenScene(SceneID::GlobalUI);
    services.screens->OpenScene(SceneID::Home);
    // 5.
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_start"));
    // 6.
    gameplay.Play();
}

}  // namespace Orvo
