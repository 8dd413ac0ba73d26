#include "gameplay/WinState.h"

#include "data/Preference.h"
#include "data/Statistics.h"
#include "engine/Tween.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void WinState::Enter() {
    PlayServices& services = gameplay.services;
    // 1. With the number of the level just won.
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_complete"));
    // 2.
    if (!gameplay.IsBonusLevel) Gameplay::SetPlayerLevel(Gameplay::PlayerLevel() + 1);
    // 3.
    gameplay.PayEarnedCoins();
    // 4.
    services.sound->PlaySFX("level_completed");
    // 5.
    if (Statistics* statistics = Statistics::Instance()) {
        statistics->SetPlayCount(statistics->PlayCount() + 1);
        statistics->SetBonusCount(statistics->BonusCount() + 1);
    }
    // 6.
    gameplay.ShowWinFx();
    // 7.
    engine::DelayedCall(gameplay, 3.f,
                        [screens = services.screens] { screens->OpenScene(SceneID::Complete); });
    // 8.
    Preference* preference = Preference::Instance();
    if (preference && preference->VibrationOn()) services.vibration->VibrateMedium();
}

}  // namespace Orvo
