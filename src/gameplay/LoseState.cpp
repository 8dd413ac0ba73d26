#include "gameplay/LoseState.h"

#include "data/Preference.h"
#include "engine/Tween.h"
#include "gameplay/GameServices.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void LoseState::Enter() {
    GameServices& services = GameServices::Current();
    ProfileService& profile = *services.profile;
    // 1.
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_failed"));
    // 2.
    gameplay.PayEarnedCoins();
    // 3.
    Preference* preference = Preference::Instance();
    if (preference && preference->VibrationOn()) services.vibration->Vibrate();
    // 4.
    engine::DelayedCall(gameplay, 2.f, [] { GameServices::Current().screens->OpenScene(SceneID::Revive); });
}

}  // namespace Orvo
