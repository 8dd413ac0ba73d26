#include "gameplay/LoseState.h"

#include "engine/Tween.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void LoseState::Enter() {
    PlayServices& services = gameplay.services;
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_failed"));
    // The coins picked up so far are kept.
    gameplay.PayEarnedCoins();
    services.vibration->Vibrate();
    // The revive screen after the crash has played out.
    engine::DelayedCall(gameplay, 2.f, [screens = services.screens] { screens->OpenScene(SceneID::Revive); });
}

}  // namespace Orvo
