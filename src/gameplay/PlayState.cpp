/*
 * Holds interstitials back from Enter to Exit and passes each Execute to the character. Enter may
 * also put the rating popup over the level.
 */
#include "gameplay/PlayState.h"

#include "data/Config.h"
#include "data/Statistics.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/LevelProgressUI.h"

namespace Orvo {

void PlayState::Enter() {
    PlayServices& services = gameplay.services;
    services.ads->SetInterstitialAllowed(false);
    Statistics* statistics = Statistics::Instance();
    Config* config = Config::Instance();
    // Equality, not a minimum: with GamesForRating at 5, a count of 6 no longer asks. The stored
    // flag stops a second popup when play is entered again at the same count.
    if (statistics && config && statistics->PlayCount() == config->GamesForRating() &&
        !statistics->RatingRequestShown()) {
        services.analytics->LogEvent("rate_show_dialog");
        services.screens->OpenPopup(SceneID::Rate);
        statistics->SetRatingRequestShown(true);
    }
    if (gameplay.levelProgressUI) gameplay.levelProgressUI->UpdateLevel();
}

void PlayState::Execute() {
    if (gameplay.character) gameplay.character->DoFrame();
}

void PlayState::Exit() {
    gameplay.services.ads->SetInterstitialAllowed(true);
}

}  // namespace Orvo
