/*
 * Checks that player switches and counters are stored through the engine's preferences, with a new
 * engine standing for each new run of the game. Values survive a restart only where both engines
 * share a data folder.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/Config.h"
#include "data/Preference.h"
#include "data/Statistics.h"

namespace Orvo {
namespace {

TEST(Preference, FreshInstallHasSoundAndVibrationOnAndMusicOff) {
    engine::Engine engine({.seed = 1});
    Preference& p = *Preference::Instance();
    EXPECT_TRUE(p.SfxOn());
    EXPECT_FALSE(p.MusicOn());
    EXPECT_TRUE(p.VibrationOn());
}

TEST(Preference, StoredIntegersAboveZeroReadAsOn) {
    const std::pair<int, bool> cases[] = {{0, false}, {-3, false}, {1, true}, {2, true}};
    for (auto [stored, on] : cases) {
        // A new engine for each case keeps the stored value of the last one out, and the value is
        // set before the getter reads it.
        engine::Engine engine({.seed = 1});
        engine.prefs.SetInt(Preference::OPTION_SFX, stored);
        EXPECT_EQ(Preference::Instance()->SfxOn(), on) << stored;
    }
}

TEST(Statistics, CountersWriteThroughAndSurviveARestart) {
    // Outlives both engines; the inner scope ends the first one before the second opens the
    // folder.
    test::TempFolder dir;
    {
        engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
        Statistics::Instance()->SetPlayCount(12);
        Statistics::Instance()->SetRatingRequestShown(true);
        Preference::Instance()->SetVibrationOn(false);
    }
    engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
    EXPECT_EQ(Statistics::Instance()->PlayCount(), 12);
    EXPECT_TRUE(Statistics::Instance()->RatingRequestShown());
    EXPECT_FALSE(Preference::Instance()->VibrationOn());
}

TEST(Statistics, BonusCountWrapsPastGamesForBonus) {
    engine::Engine engine({.seed = 1});
    Statistics& s = *Statistics::Instance();
    const int games = Config::Instance()->GamesForBonus();
    // The limit itself is still allowed: with 5 games, 5 stays and 6 becomes 0.
    s.SetBonusCount(games);
    EXPECT_EQ(s.BonusCount(), games);
    s.SetBonusCount(games + 1);
    EXPECT_EQ(s.BonusCount(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine.prefs.GetInt(Statistics::BONUS_COUNT, -1), 0);
}

}  // namespace
}  // namespace Orvo
