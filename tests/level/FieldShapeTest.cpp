#include <gtest/gtest.h>

#include "level/FieldData.h"
#include "level/FieldShape.h"
#include "level/Triangulator.h"

namespace Orvo {
namespace {

const std::vector<engine::Vec2> kClockwise{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
const std::vector<engine::Vec2> kAnticlockwise{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

TEST(FieldShape, CornerRadiiFollowTheTurnAndTheNeighbour) {
    // The first vertex of a corner's arc lies R before it along the arrival. Block 1 of the
    // clockwise square is the corner at (0, 0), reached going -x; block 0 of the anticlockwise
    // one is the corner at (0, 4), reached going -x as well.
    struct Case {
        const std::vector<engine::Vec2>& points;
        std::vector<float> radius;
        size_t block;
        float R;
    };
    const Case cases[] = {
        {kClockwise, {}, 1, 0.2f},                // right turn beside a road
        {kClockwise, {0, 0, 0, 0}, 1, 0.2f},      //
        {kClockwise, {1, 0, 0, 0}, 1, 0.5f},      // right turn on the river bank
        {kClockwise, {1, 0, 0}, 1, 0.2f},         // a radius list of the wrong size counts as roads
        {kAnticlockwise, {}, 0, 0.6f},            // left turn beside a road
        {kAnticlockwise, {0, 0, 0, 1}, 0, 1.5f},  // left turn on the river bank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "block " << c.block << " R " << c.R);
        const FieldShape shape = FieldShape::Make(c.points, c.radius);
        ASSERT_EQ(shape.capVertices.size(), 40u);
        EXPECT_NEAR(shape.capVertices[10 * c.block].x, c.R, 1e-5f);
    }
}

TEST(FieldShape, TheBandRunsAlongTheFrontAndTheCapStaysOnePiece) {
    for (const auto* points : {&kClockwise, &kAnticlockwise}) {
        const FieldShape shape = FieldShape::Make(*points, {});
        const auto& side = shape.sideVertices;
        ASSERT_GE(side.size(), 4u);
        ASSERT_EQ(side.size() % 2, 0u);
        for (size_t i = 0; i < side.size(); i += 2) {
            EXPECT_EQ(side[i].x, side[i + 1].x);
            EXPECT_NEAR(side[i + 1].z - side[i].z, 0.15f, 1e-6f);
            // Listed clockwise, the stretches running towards -x are the front, at low y.
            if (points == &kClockwise) {
                EXPECT_LT(side[i].z, 0.5f);
            }
        }
        EXPECT_EQ(shape.sideTriangles.size(), 3 * (side.size() - 2));
        EXPECT_EQ(shape.sideTriangles[0], 0);
        EXPECT_EQ(shape.sideTriangles[1], 2);
        EXPECT_EQ(shape.sideTriangles[2], 1);
        // Moving the front vertices keeps the outline simple: 40 corners, 38 triangles.
        EXPECT_EQ(shape.capTriangles.size(), 3u * 38u);
    }
}

TEST(Triangulator, ClipsEarsInEitherOrientation) {
    EXPECT_EQ(Triangulator::Triangulate({{0, 0}, {1, 0}, {0, 1}}), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(Triangulator::Triangulate({{0, 0}, {0, 1}, {1, 0}}), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 0}}).empty());
    // An L shape, concave at (1, 1).
    std::vector<engine::Vec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_EQ(Triangulator::Triangulate(l).size(), 3u * 4u);
    std::reverse(l.begin(), l.end());
    EXPECT_EQ(Triangulator::Triangulate(l).size(), 3u * 4u);
    EXPECT_EQ(Triangulator::Area(kAnticlockwise), 16.f);
    EXPECT_EQ(Triangulator::Area(kClockwise), -16.f);
    EXPECT_EQ(Triangulator::Area({}), 0.f);
}

TEST(Triangulator, GivesUpOnASelfCrossingOutline) {
    // A bow tie has no ear to clip past its first; what was found is returned.
    const auto t = Triangulator::Triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 3}, {-1, 3}});
    EXPECT_EQ(t.size() % 3, 0u);
    EXPECT_LT(t.size(), 3u * 4u);
}

TEST(FieldData, InsideCountsCrossingsToTheLeft) {
    const FieldData square{kClockwise, {}};
    EXPECT_TRUE(square.Inside(2, 2));
    EXPECT_FALSE(square.Inside(5, 2));
    EXPECT_FALSE(square.Inside(2, 5));
    EXPECT_FALSE(square.Inside(-1, 2));
    EXPECT_FALSE(FieldData{}.Inside(0, 0));
}

}  // namespace
}  // namespace Orvo
