// The gameplay hud: the progress card at the top and the dim over the level until the first move.
#include <gtest/gtest.h>

#include "PlaySession.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/LevelProgressPanel.h"

namespace Orvo::test {
namespace {

using engine::Key;
using engine::RectTransform;

LevelProgressPanel& Panel(const PlaySession& s) {
    return *s.gameplay().levelProgressUI->Owner().GetComponent<LevelProgressPanel>();
}

// The part of the bar's track the fill covers, as laid out on the screen.
float BarShown(const PlaySession& s) {
    const RectTransform& fill = *Panel(s).fill.Get();
    return fill.Size().x / fill.Owner().Parent()->GetComponent<RectTransform>()->Size().x;
}

// The loop level: 5 eggs round the loop, the 6th on the start spur.
TEST(Hud, TheCardShowsTheLevelTheEggsTakenAndAnEmptiedBarOnReturningToPlay) {
    PlaySession s("loop");
    const LevelProgressPanel& panel = Panel(s);
    EXPECT_EQ(panel.levelText->GetText(), "Level 1");
    EXPECT_EQ(panel.progressText->GetText(), "0/6");
    EXPECT_FLOAT_EQ(BarShown(s), 0.f);

    s.Press(Key::Right);
    ASSERT_TRUE(s.WaitForStop());
    s.Step(20);
    EXPECT_EQ(panel.progressText->GetText(), "5/6");
    EXPECT_NEAR(BarShown(s), 5.f / 6.f, 1e-4f);

    s.gameplay().Pause();
    s.gameplay().Resume();
    EXPECT_FLOAT_EQ(BarShown(s), 0.f);
    EXPECT_EQ(panel.progressText->GetText(), "5/6");

    s.Press(Key::Down);
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Win; }));
    s.Step(20);
    EXPECT_EQ(panel.progressText->GetText(), "6/6");
    EXPECT_NEAR(BarShown(s), 1.f, 1e-4f);
}

TEST(Hud, TheDimLetsTheLevelAndTouchesThroughAndLiftsOnTheFirstMove) {
    PlaySession s("loop");
    engine::Image& dim = *s.character().presentation->blackOverlay;
    EXPECT_TRUE(dim.Owner().ActiveInHierarchy());
    EXPECT_GT(dim.Alpha(), 0.f);
    EXPECT_LT(dim.Alpha(), 0.5f);  // the roads read through it before the first swipe

    // Starting on the card, over the dim, the drag still steers.
    const RectTransform& card = *Panel(s).Owner().GetComponent<RectTransform>();
    s.Drag({200.f, 0.f}, card.ScreenRect().Center());
    EXPECT_EQ(s.character().state(), Character::State::Moving);
    s.Step(20);  // the 0.3 s fade has run out
    EXPECT_FLOAT_EQ(dim.Alpha(), 0.f);
    EXPECT_FALSE(dim.Owner().ActiveSelf());
}

}  // namespace
}  // namespace Orvo::test
