#include "gameplay/LoseState.h"

#include "data/Preference.h"
#include "engine/Tween.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void LoseState::Enter() {
    PlayServices& services = gameplay.services;
    // 1.
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_failed"));
    // 2.
    gameplay.PayEarnedCoins();
    // 3.
    Preference* preference = Preference::Instance();
    if (preference && preference->VibrationOn()) services.vibration->Vibrate();
    // 4.
    engine::DelayedCall(gameplay, 2.f, [screens = services.screens] { screens->OpenScene(SceneID::Revive); });
}

}  // namespace Orvo
