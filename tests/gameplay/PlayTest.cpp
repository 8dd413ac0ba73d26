// Levels played from start to end through the real scene, steered by keys and finger drags.
#include <gtest/gtest.h>

#include <algorithm>

#include "LogCapture.h"
#include "PlaySession.h"
#include "data/Profile.h"
#include "data/Statistics.h"
#include "data/UITuning.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/Egg.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/LevelProgressUI.h"
#include "level/Path.h"

namespace Orvo::test {
namespace {

using engine::Key;

struct Recorder : AnalyticsService, SoundService {
    std::vector<std::string> events, sounds;
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void PlaySFX(const std::string& clip) override { sounds.push_back(clip); }
};

// The loop level: a square loop from node 0 round to itself (6 eggs in all, one on the start spur).
TEST(Play, CollectingEveryEggWinsTheLevel) {
    auto recorder = std::make_shared<Recorder>();
    PlaySession s("loop", {}, {}, {.analytics = recorder, .sound = recorder});
    EXPECT_EQ(s.gameplay().levelProgressUI->ProgressText(), "0/6");
    EXPECT_EQ(s.gameplay().levelProgressUI->LevelText(), "Level 1");

    s.Press(Key::Right);  // round the loop, collecting 5
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
    EXPECT_EQ(s.NodeIndex(), 0);
    EXPECT_EQ(s.character().AnimalCount(), 5);
    EXPECT_EQ(s.gameplay().levelProgressUI->ProgressText(), "5/6");

    s.Press(Key::Down);  // the start spur holds the last egg
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Win; }));
    EXPECT_EQ(s.level().EggCount(), 0);
    EXPECT_EQ(s.character().AnimalCount(), 6);
    EXPECT_EQ(s.gameplay().levelProgressUI->ProgressText(), "6/6");
    s.Step(20);
    EXPECT_FLOAT_EQ(s.gameplay().levelProgressUI->FillAmount(), 1.f);
    EXPECT_EQ(Profile::Instance()->Level(), 2);
    EXPECT_EQ(Statistics::Instance()->PlayCount(), 1);
    EXPECT_EQ(Statistics::Instance()->BonusCount(), 1);
    EXPECT_TRUE(s.gameplay().winEffect->ActiveSelf());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"level_1_start", "level_1_complete"}));
    EXPECT_NE(std::find(recorder->sounds.begin(), recorder->sounds.end(), "level_completed"),
              recorder->sounds.end());
}

// A slow device: each frame carries the leader 0.5 units, more than an egg's reach either side.
TEST(Play, EggsAreRunOverAtTenFramesASecond) {
    PlaySession s("loop");
    s.frameTime = 0.1f;
    s.Press(Key::Right);
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.level().EggCount(), 1);
    s.Press(Key::Down);
    EXPECT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Win; }));
}

// The crash level: the same loop with 16 eggs on it, so the tail fills the loop by the time the
// leader is back at node 0.
TEST(Play, RunningIntoTheTailAtTheCrossingLoses) {
    PlaySession s("crash");
    s.Press(Key::Right);
    bool sawLosing = false;
    ASSERT_TRUE(s.RunUntil([&] {
        if (s.character().state() == Character::State::Losing && !sawLosing) {
            sawLosing = true;
            // The leader is sent on to 0.15 past the node's centre.
            EXPECT_NEAR(glm::distance(s.character().GetTrail().Last(), engine::Vec3(0.f, 0.f, -0.15f)), 0.f,
                        1e-5f);
        }
        return s.phase() != Gameplay::Phase::Play;
    }));
    EXPECT_EQ(s.phase(), Gameplay::Phase::Lose);
    EXPECT_TRUE(sawLosing);
    EXPECT_EQ(s.NodeIndex(), 0);
    EXPECT_EQ(s.character().AnimalCount(), 16);
    // At the crossing: between the waiting point 0.4 before the node and 0.15 past it.
    const engine::Vec3 leader = s.character().Position();
    EXPECT_LE(glm::distance(leader, engine::Vec3(0.f)), 0.4f + 1e-4f);
    EXPECT_GT(leader.z, -0.15f - 1e-4f);
    // After the crash nothing moves any more.
    s.Step(120);
    EXPECT_EQ(s.character().Position(), leader);
}

// Node 1 of the cross level is a dead end: the leader, which never turns back, is trapped there.
TEST(Play, ADeadEndLosesTheLevelInsteadOfWaitingForGood) {
    PlaySession s("cross");
    s.Press(Key::Right);
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() != Gameplay::Phase::Play; }));
    EXPECT_EQ(s.phase(), Gameplay::Phase::Lose);
    EXPECT_EQ(s.NodeIndex(), 1);
    EXPECT_EQ(s.character().AnimalCount(), 2);
}

TEST(Play, ABonusLevelPaysThreeCoinsPerEggAndCannotBeLost) {
    PlaySession s("crash",
                  [] { Statistics::Instance()->SetBonusCount(Config::Instance()->GamesForBonus()); });
    ASSERT_TRUE(s.gameplay().IsBonusLevel);
    EXPECT_EQ(s.gameplay().levelProgressUI->LevelText(), "Bonus");
    s.Press(Key::Right);
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.character().state(), Character::State::Waiting);  // no tail, no crash
    EXPECT_EQ(s.character().AnimalCount(), 0);
    EXPECT_EQ(s.gameplay().EarnedCoinCount, 16 * 3);
    EXPECT_FLOAT_EQ(s.gameplay().Percent(), 0.f);
    s.Press(Key::Right);  // a second lap over the same crossing
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);
    s.Press(Key::Down);
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Win; }));
    EXPECT_EQ(s.gameplay().EarnedCoinCount, 17 * 3);
    EXPECT_EQ(Profile::Instance()->Level(), 1);  // a bonus level does not advance
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 17 * 3);
    EXPECT_EQ(Statistics::Instance()->BonusCount(), 0);
}

TEST(Play, ASwipeWithNoOpenRoadOrBackwardsDoesNothing) {
    PlaySession s("loop");
    // At the start the leader faces node 0 from the spur below: right and up are open.
    const auto& arrows = s.character().presentation->arrows;
    EXPECT_FALSE(arrows[0]->ActiveSelf());  // left: no road
    EXPECT_TRUE(arrows[1]->ActiveSelf());
    EXPECT_TRUE(arrows[2]->ActiveSelf());
    EXPECT_FALSE(arrows[3]->ActiveSelf());  // down: the road it came by
    const engine::Vec3 start = s.character().Position();
    s.Press(Key::Left);
    s.Press(Key::Down);
    s.Step(60);
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
    EXPECT_EQ(s.character().Position(), start);
    // A lost swipe is not kept: nothing happens later either, until a swipe that fits.
    s.Press(Key::Up);
    EXPECT_EQ(s.character().state(), Character::State::Moving);
}

TEST(Play, TheRoadBehindIsNeverOffered) {
    PlaySession s("loop");
    s.Press(Key::Up);  // round the loop the other way: back at node 0 from the right
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.NodeIndex(), 0);
    const auto& arrows = s.character().presentation->arrows;
    EXPECT_FALSE(arrows[0]->ActiveSelf());  // left: no road
    EXPECT_FALSE(arrows[1]->ActiveSelf());  // right: where it came from
    EXPECT_TRUE(arrows[2]->ActiveSelf());
    EXPECT_TRUE(arrows[3]->ActiveSelf());
    s.Press(Key::Right);
    s.Step(30);
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
}

TEST(Play, AFingerDragSteersTheLeader) {
    PlaySession s("loop");
    s.Step(10);
    s.Drag({0.f, 200.f});  // up the screen: the level's +y road
    EXPECT_EQ(s.character().state(), Character::State::Moving);
    EXPECT_GT(s.character().Leader()->Direction().y, 0.9f);
}

TEST(Play, AReviveRestartsAtTheStartWithoutTailButKeepsEggsAndCoins) {
    PlaySession s("crash");
    s.Press(Key::Right);
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Lose; }));
    const int eggsLeft = s.level().EggCount();
    s.gameplay().Revive();
    s.Step();
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);
    EXPECT_EQ(s.character().AnimalCount(), 0);
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
    EXPECT_EQ(s.level().EggCount(), eggsLeft);
    EXPECT_FALSE(s.character().presentation->stunFx->ActiveSelf());
    EXPECT_EQ(s.gameplay().levelProgressUI->FillAmount(), 0.f);  // re-entering play empties the bar
    EXPECT_EQ(s.gameplay().levelProgressUI->ProgressText(), "16/17");
    s.Press(Key::Right);  // the loop is empty now: no tail grows
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
    s.Press(Key::Down);  // the spur's egg wins
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Win; }));
}

// The level's coins are paid on a loss and, after a revive, all of them again on the win: the coin
// counter shows the balance plus the level's coins on that understanding.
TEST(Play, ALostLevelsCoinsArePaidAndTheWinAfterARevivePaysTheWholeCountAgain) {
    PlaySession s("crash");
    s.gameplay().EarnedCoinCount = 10;
    s.gameplay().Lose();
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 10);
    s.gameplay().EarnedCoinCount = 13;
    s.gameplay().Revive();
    s.gameplay().Win();
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 23);
}

TEST(Play, EggsWaitAndBreakCoinsSpinAndJump) {
    PlaySession s("loop");
    Path& path = *s.level().StartChoice()->edge->path;
    ASSERT_EQ(path.eggs.size(), 1u);
    engine::SceneObject& egg = *path.eggs[0];
    ASSERT_NE(egg.GetComponent<Egg>(), nullptr);
    engine::SceneObject* look = egg.GetComponent<Egg>()->eggModel;
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->ActiveSelf());
    EXPECT_FALSE(egg.GetComponent<Egg>()->coinModel->ActiveSelf());
    float widest = 0.f;
    for (int i = 0; i < 300; ++i) {
        s.Step();
        widest = std::max(widest, std::abs(look->LocalPosition().x));
    }
    EXPECT_GT(widest, 0.f);
    EXPECT_LE(widest, 0.01f + 1e-6f);
    // Several coins at once each get their own clone; the pool grows past its five.
    for (int i = 0; i < 7; ++i) s.gameplay().EarnCoin({0.f, 0.5f, 0.f});
    EXPECT_EQ(s.gameplay().coinPool.InactiveCount(), 0u);
    s.Step(60);
    EXPECT_EQ(s.gameplay().coinPool.InactiveCount(), 7u);
    EXPECT_EQ(s.gameplay().EarnedCoinCount, 7);
}

TEST(Play, TailAnimalsWearTheThemesModelAndRunItsAnimations) {
    PlaySession s("loop");
    s.Press(Key::Right);
    ASSERT_TRUE(s.RunUntil([&] { return s.character().AnimalCount() >= 1; }));
    s.Step();
    for (Animal* animal : {s.character().Leader(), s.character().animals()[1]}) {
        ASSERT_GT(animal->Owner().ChildCount(), 0u) << "a model";
        EXPECT_GT(animal->Owner().GetChild(0).GetComponentsInChildren<engine::MeshRenderer>(true).size(), 0u);
        ASSERT_NE(animal->Owner().GetComponent<engine::Animator>(), nullptr);
        EXPECT_EQ(animal->Owner().GetComponent<engine::Animator>()->CurrentState(), "Run");
        EXPECT_EQ(animal->dust.Get(), s.character().presentation->runDust);
        EXPECT_FLOAT_EQ(animal->DustRate(), 10.f);
    }
    // One effect dusts the whole chain, where its animals run.
    ASSERT_NE(s.character().presentation->runDust, nullptr);
    s.Step(30);
    const engine::Vec3 last = s.character().animals().back()->Owner().Position();
    const auto& dust = s.character().presentation->runDust->Particles();
    EXPECT_TRUE(std::any_of(dust.begin(), dust.end(), [&](const engine::Particle& p) {
        return glm::distance(engine::Vec2(p.position.x, p.position.z), engine::Vec2(last.x, last.z)) < 0.3f;
    }));
}

TEST(Play, WithoutItsModelsTheLevelStillPlaysAndTheMissingFilesAreNamed) {
    ::test::TempFolder noAssets;
    LogCapture log;
    PlaySession s("loop", {}, noAssets.Path());
    ASSERT_EQ(s.phase(), Gameplay::Phase::Play);
    s.Press(Key::Right);
    ASSERT_TRUE(s.WaitForStop());
    EXPECT_EQ(s.level().EggCount(), 1);  // eggs are still taken; without animal models no tail grows
    EXPECT_EQ(s.character().AnimalCount(), 0);
    const std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
    for (const char* file : {"Models/hen", "Models/egg", "Models/road_straight"}) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(file) != std::string::npos;
        })) << file;
    }
}

TEST(Play, SpacePlaysTheCelebrationOnlyWhileTheTuningPanelIsOpenAndChangesNothingElse) {
    PlaySession s("loop");
    s.Press(Key::Space);
    s.Step(30);
    EXPECT_NE(s.character().Leader()->state, Animal::State::Other) << "a player's space bar does nothing";
    const std::vector<UITuning*> panels = s.engine.world.FindObjectsOfType<UITuning>();
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->OnValueChanged(true);
    s.Press(Key::Space);
    s.Step(30);
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);
    EXPECT_EQ(s.character().Leader()->state, Animal::State::Other);
}

}  // namespace
}  // namespace Orvo::test

namespace Orvo::test {
namespace {

TEST(Play, ARestartReloadsTheSceneWithAFreshController) {
    PlaySession s("loop");
    s.Press(engine::Key::Right);
    s.Step(30);
    engine::Weak<Gameplay> first = &s.gameplay();
    auto* screen = first->Owner().GetComponentInParent<GameplayScene>();
    ASSERT_NE(screen, nullptr);
    screen->Restart();
    ASSERT_TRUE(
        s.RunUntil([&] { return !first && Gameplay::Instance() && Gameplay::Instance()->Playing(); }, 30));
    EXPECT_EQ(s.character().AnimalCount(), 0);
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
    EXPECT_EQ(s.level().EggCount(), 6);
}

TEST(Play, TheLeaderIsTheSelectedSkinsCharacterElseTheDefaultWithOneWarning) {
    {
        PlaySession s("loop", [] { Profile::Instance()->SetCharacterSkinName("Fox"); });
        EXPECT_EQ(s.character().Leader()->Owner().Name(), "Characters/Fox");
        EXPECT_EQ(s.character().Leader()->Owner().GetChild(0).Name(), "Fox");
    }
    LogCapture log;
    PlaySession s("loop", [] { Profile::Instance()->SetCharacterSkinName("Ghost"); });
    EXPECT_EQ(s.character().Leader()->Owner().Name(), "Leader");
    s.gameplay().Owner().GetComponentInParent<GameplayScene>()->Restart();
    ASSERT_TRUE(s.RunUntil([&] { return Gameplay::Instance() && Gameplay::Instance()->Playing(); }, 30));
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "No leader 'Characters/Ghost' for the selected skin: the default leader runs"});
}

}  // namespace
}  // namespace Orvo::test
