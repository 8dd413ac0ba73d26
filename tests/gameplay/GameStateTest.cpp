// The controller's state machine, the rating request, the progress panel and Percent.
#include <gtest/gtest.h>

#include "PlaySession.h"
#include "data/Statistics.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/LevelProgressUI.h"

namespace Orvo::test {
namespace {

// Both states append to one vector held by reference, so the log gives the order of calls across
// states. The vector must outlive them.
struct LoggedState : GameState {
    LoggedState(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void Enter() override { log.push_back("enter " + name); }
    void Exit() override { log.push_back("exit " + name); }
    void Execute() override { log.push_back("run " + name); }
    std::string name;
    std::vector<std::string>& log;
};

TEST(GameStateManager, ChangesExitTheOldStateAndEnterTheNewOnce) {
    std::vector<std::string> log;
    LoggedState a("a", log), b("b", log);
    GameStateManager m;
    // No state is set yet, so this must do nothing: the expected log opens with "enter a".
    m.Update();
    m.ChangeState(&a);
    m.ChangeState(&a);  // ignored
    m.Update();
    m.ChangeState(&b);
    // Leaving for no state still exits the current one, hence "exit b" with no enter after it.
    m.ChangeState(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "run a", "exit a", "enter b", "exit b"}));
}

// Keeps event names in the order they are logged. The test holds its own shared pointer, so it can
// read them after passing the service to the session.
struct Events : AnalyticsService {
    std::vector<std::string> names;
    void LogEvent(const std::string& name) override { names.push_back(name); }
};

TEST(GameplayStates, FollowTheLevelFromInitThroughPauseToLose) {
    auto events = std::make_shared<Events>();
    // The play count is set in the callback, which runs once the engine exists but before the
    // scene is built, because the first entry into play already looks at it.
    PlaySession s("crash",
                  [&] { Statistics::Instance()->SetPlayCount(Config::Instance()->GamesForRating()); }, {},
                  {.analytics = events});
    // First frame: init, then play at once; the rating request comes with the first play.
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);
    EXPECT_TRUE(Statistics::Instance()->RatingRequestShown());
    s.gameplay().Pause();
    EXPECT_EQ(s.phase(), Gameplay::Phase::Pause);
    s.Press(engine::Key::Right);  // nothing moves while paused
    EXPECT_EQ(s.character().state(), Character::State::Waiting);
    s.gameplay().Resume();
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);
    s.Press(engine::Key::Right);
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Lose; }));
    EXPECT_FLOAT_EQ(s.gameplay().Percent(), 16.f / 17.f);
    // The whole list is compared, so it also shows that entering play again after the pause logs
    // neither the start nor the rating dialog a second time.
    EXPECT_EQ(events->names,
              (std::vector<std::string>{"level_1_start", "rate_show_dialog", "level_1_failed"}));
}

TEST(LevelProgressUI, ShowsTakenOverTotalAndTweensTheBar) {
    PlaySession s("loop");
    LevelProgressUI& panel = *s.gameplay().levelProgressUI;
    EXPECT_EQ(panel.ProgressText(), "0/6");
    EXPECT_FLOAT_EQ(panel.FillAmount(), 0.f);
    panel.UpdateProgress(3, 6);
    EXPECT_EQ(panel.ProgressText(), "3/6");
    // Six frames are a third of the tween, so the bar must have left 0 without yet reaching its
    // target, 3 / 6 = 0.5.
    s.Step(6);  // 0.1 s of 0.3
    EXPECT_GT(panel.FillAmount(), 0.f);
    EXPECT_LT(panel.FillAmount(), 0.5f);
    // 26 frames in all, about 0.43 s, is past the end of the tween, so the exact target can be
    // expected.
    s.Step(20);
    EXPECT_FLOAT_EQ(panel.FillAmount(), 0.5f);
    panel.UpdateLevel();  // play entered again: the bar empties, the text stays
    EXPECT_FLOAT_EQ(panel.FillAmount(), 0.f);
    EXPECT_EQ(panel.ProgressText(), "3/6");
    panel.UpdateProgress(0, 0);  // a level without eggs shows an empty bar
    s.Step(30);
    EXPECT_EQ(panel.ProgressText(), "0/0");
    // A plain 0 / 0 in floats gives NaN, which would fail this comparison.
    EXPECT_FLOAT_EQ(panel.FillAmount(), 0.f);
}

}  // namespace
}  // namespace Orvo::test
