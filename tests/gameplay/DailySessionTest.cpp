// Today's level won in starts of the game on one data folder, days apart: the save keeps the streak
// of days in a row, the first win of a day pays its reward, and the player's own level waits.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/SceneManager.h"
#include "data/Profile.h"
#include "data/Statistics.h"
#include "engine/Engine.h"
#include "gameplay/Character.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/DailyProgress.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/LevelFile.h"
#include "level/WorldTemplates.h"

namespace Orvo {
namespace {

struct DayPlayed {
    std::optional<DailyRecord> record;
    int32_t coins = 0, level = 0, bonusCount = 0;
    bool chosenAfter = false;  // the load after the win still plays the daily level
};

class DailySessions : public ::testing::Test {
protected:
    // One start of the game: the fixture level played as the level of `day` and won with its two
    // swipes, then the next load; what the save holds after.
    DayPlayed WinOn(const char* day) {
        DayPlayed played;
        {
            engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
            WorldTemplates::Register(engine.world);
            GameplaySceneBuilder::Register(engine.world);
            ChooseLevel({.kind = ChosenLevel::Kind::Daily,
                         .data = LevelFile::Load(std::string(ORVO_TEST_DATA) + "/levels/loop.json"),
                         .day = *CalendarDay::Parse(day)});
            SceneManager::Instance()->OpenScene(SceneID::Gameplay);
            auto step = [&](const std::function<bool()>& done) {
                for (int i = 0; i < 2000 && !done(); ++i) engine.Step(1.f / 60.f);
                return done();
            };
            auto waiting = [] {
                return Gameplay::Instance() && Gameplay::Instance()->Playing() &&
                       Gameplay::Instance()->character->state() == Character::State::Waiting;
            };
            for (engine::Key key : {engine::Key::Right, engine::Key::Down}) {
                EXPECT_TRUE(step(waiting));
                engine.input.OnKey(key, true);
                engine.Step(1.f / 60.f);
                engine.input.OnKey(key, false);
                engine.Step(1.f / 60.f);
            }
            EXPECT_TRUE(step([] { return Gameplay::Instance()->CurrentPhase() == Gameplay::Phase::Win; }));
            SceneManager::Instance()->ReloadScene(SceneID::Gameplay);
            EXPECT_TRUE(step(waiting));
            played.chosenAfter = CurrentChosenLevel() != nullptr;
            played.bonusCount = Statistics::Instance()->BonusCount();
            engine.Step(1.f / 60.f);  // the save is written the frame after a change
        }
        engine::Engine reopened({.dataFolder = dir.Path(), .seed = 1});
        played.record = Profile::Instance()->Daily();
        played.coins = Profile::Instance()->CoinAmount();
        played.level = Profile::Instance()->Level();
        return played;
    }

    ::test::TempFolder dir;
};

TEST_F(DailySessions, TwoDaysInARowMakeAStreakOfTwoAndAGapStartsAgainAtOne) {
    const DayPlayed first = WinOn("2027-01-04");
    EXPECT_EQ(first.record, (DailyRecord{"2027-01-04", 1}));
    EXPECT_EQ(first.coins, kDailyReward);
    EXPECT_EQ(first.level, 1) << "the player's own level waits";
    EXPECT_EQ(first.bonusCount, 0) << "no step towards a bonus level";
    EXPECT_FALSE(first.chosenAfter) << "the load after the win plays the catalogue's level";

    const DayPlayed again = WinOn("2027-01-04");
    EXPECT_EQ(again.record, first.record);
    EXPECT_EQ(again.coins, first.coins) << "one reward a day";

    EXPECT_EQ(WinOn("2027-01-05").record, (DailyRecord{"2027-01-05", 2}));
    const DayPlayed afterGap = WinOn("2027-01-07");
    EXPECT_EQ(afterGap.record, (DailyRecord{"2027-01-07", 1}));
    EXPECT_EQ(afterGap.coins, 3 * kDailyReward);
}

}  // namespace
}  // namespace Orvo
