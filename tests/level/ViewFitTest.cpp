#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/LevelData.h"
#include "level/ViewFit.h"

namespace Orvo {
namespace {

struct Shape {
    const char* name;
    engine::Vec2 window;
    PixelRect playArea;
};

const Shape kShapes[] = {
    {"9:19.5 phone", {600.f, 1300.f}, {0.f, 211.f, 600.f, 1089.f}},
    {"9:16 phone", {720.f, 1280.f}, {0.f, 253.f, 720.f, 1027.f}},
    {"3:4 tablet", {720.f, 960.f}, {0.f, 253.f, 720.f, 707.f}},
    {"desktop", {1280.f, 720.f}, {0.f, 140.f, 1280.f, 580.f}},
    {"play area low, insets", {390.f, 844.f}, {0.f, 120.f, 390.f, 690.f}},
};

void ExpectInside(const PixelRect& a, engine::Vec2 p, const std::string& what) {
    const float slack = 0.5f;  // pixels
    EXPECT_GE(p.x, a.x - slack) << what;
    EXPECT_LE(p.x, a.x + a.w + slack) << what;
    EXPECT_GE(p.y, a.y - slack) << what;
    EXPECT_LE(p.y, a.y + a.h + slack) << what;
}

// Shown whole, every corner of the ground is inside the play area and the ground touches two of
// its sides: nothing hidden, no more room wasted than the level's shape leaves.
TEST(ViewFit, TheWholeGroundFillsThePlayAreaOnEveryShape) {
    const GroundRect grounds[] = {{-1, -1, 13, 25}, {-1, -1, 9, 9}, {-1, -1, 5, 31}, {-3, 2, 17, 12}};
    for (const Shape& shape : kShapes) {
        const ViewFrame frame{.window = shape.window, .playArea = shape.playArea};
        for (const GroundRect& g : grounds) {
            const std::string what = std::string(shape.name) + " ground " + std::to_string(g.Width()) +
                                     " x " + std::to_string(g.Depth());
            const ViewPlacement p = PlaceWhole(g, frame);
            ASSERT_TRUE(p.whole) << what;
            const engine::Vec2 look{0.5f * (g.minX + g.maxX), p.minLookZ};
            const engine::Vec2 nearLeft = ProjectGround(frame, look, p.distance, {g.minX, g.minZ});
            const engine::Vec2 nearRight = ProjectGround(frame, look, p.distance, {g.maxX, g.minZ});
            const engine::Vec2 farLeft = ProjectGround(frame, look, p.distance, {g.minX, g.maxZ});
            for (engine::Vec2 corner : {nearLeft, nearRight, farLeft})
                ExpectInside(shape.playArea, corner, what);
            // Centred: as much room above the ground as below it.
            const float above = farLeft.y - shape.playArea.y;
            const float below = shape.playArea.y + shape.playArea.h - nearLeft.y;
            EXPECT_NEAR(above, below, 1.f) << what;
            const bool fillsWidth = nearRight.x - nearLeft.x > shape.playArea.w - 2.f;
            const bool fillsDepth = above < 1.f;
            EXPECT_TRUE(fillsWidth || fillsDepth) << what;
        }
    }
}

// Too deep to read whole, the view keeps the full width at its widest row and scrolls: at either
// end of its range the visible ground ends exactly at the level's near or far edge.
TEST(ViewFit, ADeepLevelScrollsWithItsVisibleGroundOnTheLevel) {
    const GroundRect g{-1, -1, 13, 41};
    for (const Shape& shape : kShapes) {
        const ViewFrame frame{.window = shape.window, .playArea = shape.playArea};
        const ViewPlacement p = PlaceReadable(g, frame);
        SCOPED_TRACE(shape.name);
        ASSERT_FALSE(p.whole);
        EXPECT_LT(p.minLookZ, p.maxLookZ);
        const PixelRect& a = shape.playArea;
        const engine::Vec2 low{6.f, p.minLookZ}, high{6.f, p.maxLookZ};
        EXPECT_NEAR(ProjectGround(frame, low, p.distance, {g.minX, g.minZ}).y, a.y + a.h, 0.5f);
        EXPECT_NEAR(ProjectGround(frame, high, p.distance, {g.minX, g.maxZ}).y, a.y, 0.5f);
        // The widest row shown (the play area's bottom one) fits across.
        const engine::Vec2 left = ProjectGround(frame, low, p.distance, {g.minX, g.minZ});
        const engine::Vec2 right = ProjectGround(frame, low, p.distance, {g.maxX, g.minZ});
        EXPECT_LE(right.x - left.x, a.w + 0.5f);
        EXPECT_NEAR(p.maxLookZ - p.minLookZ, g.Depth() - VisibleDepth(frame, p.distance), 0.01f);
        // A stretch that must be seen at once widens the view as far as needed.
        const ViewPlacement kept = PlaceReadable(g, frame, 30.f);
        EXPECT_GE(VisibleDepth(frame, kept.distance), std::min(30.f, g.Depth()) - 0.01f);
    }
}

TEST(ViewFit, PhonesHoldReadableLevelsWholeAndRefuseOversizedOnes) {
    auto level = [](float w, float d) {
        LevelData data;
        data.nodes = {{{0.f, 0.f}}, {{w, d}}};
        return data;
    };
    EXPECT_TRUE(FitsPhoneView(level(12, 24)));
    EXPECT_TRUE(FitsPhoneView(level(8, 24)));
    EXPECT_FALSE(FitsPhoneView(level(12, 60)));
    EXPECT_FALSE(FitsPhoneView(level(40, 8)));
}

}  // namespace
}  // namespace Orvo
