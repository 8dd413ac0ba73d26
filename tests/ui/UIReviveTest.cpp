/*
 * Opens the revive screen on a stepped engine and follows its countdown to each of its ends:
 * running out, a watched video, a refused video and closing by hand. The recorded ad calls tell
 * the ends apart, as leaving for a reload asks for an interstitial and reviving does not. Tests
 * wait well past the countdown's five seconds to show that nothing fires late. The last one opens
 * the screen again to check that no state is left over.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "ui/UIRevive.h"

namespace Orvo::test {
namespace {

TEST(UIRevive, ThePercentShownNeverReaches100) {
    // 0.999 would round to 100 but is held at 99, and values below zero show 0.
    const std::pair<float, int> cases[] = {{1.f, 99}, {0.999f, 99}, {0.5f, 50}, {0.f, 0}, {-0.2f, 0}};
    for (auto [percent, shown] : cases) EXPECT_EQ(UIRevive::PercentShown(percent), shown) << percent;
}

struct ReviveScreen : ScreenFixture {
    UIRevive& Open() {
        Manager().OpenScene(SceneID::Revive);
        Step(3);
        return Screen<UIRevive>(SceneID::Revive);
    }
    // Steps frame by frame and keeps a text only when it differs from the last one kept, so a
    // number that came back later would be listed again.
    std::vector<std::string> CountsOver(UIRevive& revive, float seconds) {
        std::vector<std::string> shown;
        for (int i = 0; i < int(seconds * 60.f); ++i) {
            Step();
            const std::string n = revive.countText->GetText();
            if (shown.empty() || shown.back() != n) shown.push_back(n);
        }
        return shown;
    }
};

TEST(UIRevive, AFiveSecondCountdownShowsFourToZeroThenReloadsTheLevel) {
    ReviveScreen s;
    UIRevive& revive = s.Open();
    // Open has already stepped three frames, so about 4.95 s are left and the whole part shown is
    // 4, not 5.
    EXPECT_EQ(s.CountsOver(revive, 5.2f), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_TRUE(revive.tapToRestart->ActiveSelf());
    s.Seconds(1.f);
    EXPECT_EQ(s.interstitials, 1);  // the way out asks for one
    EXPECT_FALSE(s.Visible(SceneID::Revive));
}

// The screen once started a second countdown of its own on its first frame; the orphan could send a
// revived player to a reload.
TEST(UIRevive, AWatchedVideoRevivesAndNoCountdownReloadsTheLevelLater) {
    ReviveScreen s;
    s.videoAnswer = RewardedVideoState::Watched;
    UIRevive& revive = s.Open();
    s.Seconds(1.f);
    revive.Revive();
    // Twice the countdown's length, so a countdown still running would have reached its reload.
    s.Seconds(10.f);
    EXPECT_EQ(s.videos, std::vector<std::string>{"revive"});
    EXPECT_EQ(s.interstitials, 0);
    EXPECT_FALSE(s.Visible(SceneID::Revive));
}

TEST(UIRevive, ARefusedVideoResumesTheCountdownWhereItWas) {
    ReviveScreen s;
    UIRevive& revive = s.Open();
    s.Seconds(1.5f);
    revive.Revive();
    // About 3.45 s are left, shown as 3. The video is refused by default, and one second later
    // 2.45 s show 2; a restarted countdown would show 4.
    EXPECT_EQ(revive.countText->GetText(), "3");
    s.Seconds(1.f);
    EXPECT_EQ(revive.countText->GetText(), "2");
}

TEST(UIRevive, ClosingByHandReloadsOnceAndTheCountdownNeverEnds) {
    ReviveScreen s;
    UIRevive& revive = s.Open();
    s.Seconds(1.f);
    revive.Close();
    revive.Close();  // a second press while the screen goes
    s.Seconds(10.f);
    EXPECT_EQ(s.interstitials, 1);
    EXPECT_FALSE(revive.tapToRestart->ActiveSelf());
}

TEST(UIRevive, ASecondOpeningStartsAFreshCountdownInFullView) {
    ReviveScreen s;
    UIRevive& revive = s.Open();
    s.Seconds(8.f);  // ran out: the ring shrank away and the level was to reload
    ASSERT_FALSE(s.Visible(SceneID::Revive));
    // The result is dropped because revive still refers to the screen, which is kept between
    // openings.
    s.Open();
    EXPECT_TRUE(revive.countdown->ActiveSelf());
    EXPECT_EQ(revive.countdown->LocalScale(), engine::Vec3(1.f));
    EXPECT_FALSE(revive.tapToRestart->ActiveSelf());
    EXPECT_EQ(s.CountsOver(revive, 1.1f), (std::vector<std::string>{"4", "3"}));
}

}  // namespace
}  // namespace Orvo::test
