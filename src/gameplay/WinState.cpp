#include "gameplay/WinState.h"

#include "data/Counters.h"
#include "data/Profile.h"
#include "data/Statistics.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void WinState::Enter() {
    PlayServices& services = gameplay.services;
    // With the number of the level just won.
    services.analytics->LogEvent(gameplay.LevelEvent("level_{0}_complete"));
    // Today's level or a shared one leaves the player's level and the bonus rhythm where they are.
    const bool chosen = WinChosenLevel(*services.analytics);
    // The reward is owed with the advance, so a game closed before the complete screen still pays it.
    Profile* profile = Profile::Instance();
    if (profile && !gameplay.IsBonusLevel && !chosen) profile->AdvanceLevel();
    gameplay.PayEarnedCoins();
    // Progress worth keeping: a browser is asked not to clear it when space runs short.
    if (engine::Backend* backend = engine::Engine::Current().GetBackend()) backend->KeepStoredData();
    gameplay.earnedStars = gameplay.StarsForWin();
    if (profile && !gameplay.levelName.empty())
        profile->RecordStars(gameplay.levelName, gameplay.earnedStars);
    services.sound->PlaySFX("level_completed");
    // One more game towards the next bonus level.
    if (Statistics* statistics = Statistics::Instance()) {
        statistics->SetPlayCount(SaturatingAdd(statistics->PlayCount(), 1));
        if (!chosen) statistics->SetBonusCount(SaturatingAdd(statistics->BonusCount(), 1));
    }
    gameplay.ShowWinFx();
    // The complete screen after the celebration.
    engine::DelayedCall(gameplay, 3.f,
                        [screens = services.screens] { screens->OpenScene(SceneID::Complete); });
    services.vibration->VibrateMedium();
}

}  // namespace Orvo
