#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "level/River.h"

namespace Orvo {
namespace {

// Each run here sits at the midpoint of its two points, with an x scale two less than its length:
// 4 gives 2 and 6 gives 4.
TEST(River, RunsAndCornersAlongTheGrid) {
    const auto pieces = River::Layout({{0, 0}, {0, 4}, {6, 4}});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FALSE(pieces[0].corner);
    EXPECT_EQ(pieces[0].position, engine::Vec3(0, 0, 2));
    EXPECT_EQ(pieces[0].scale, engine::Vec3(2, 1, 1));
    EXPECT_EQ(pieces[0].yaw, 90.f);
    EXPECT_FALSE(pieces[1].corner);
    EXPECT_EQ(pieces[1].position, engine::Vec3(3, 0, 4));
    EXPECT_EQ(pieces[1].scale, engine::Vec3(4, 1, 1));
    EXPECT_EQ(pieces[1].yaw, 0.f);
    EXPECT_TRUE(pieces[2].corner);
    EXPECT_EQ(pieces[2].position, engine::Vec3(0, 0, 4));
    // This needs an empty optional; a yaw of 0 would count as set and fail.
    EXPECT_FALSE(pieces[2].yaw);  // leaves +x and -y: the corner's own turn
}

TEST(River, CornerYawsFollowTheDirectionsLeavingTheCorner) {
    // Corner at (4, 4); the river arrives from `from` and leaves to `to`.
    struct Case {
        engine::Vec2i from, to;
        std::optional<float> yaw;
    };
    const Case cases[] = {
        {{8, 4}, {4, 0}, {}},     // leaves +x and -y
        {{0, 4}, {4, 0}, 90.f},   // -x and -y
        {{0, 4}, {4, 8}, 180.f},  // -x and +y
        {{8, 4}, {4, 8}, -90.f},  // +x and +y
        {{4, 8}, {0, 4}, 180.f},  // the same corner walked the other way
    };
    for (const Case& c : cases) {
        const auto pieces = River::Layout({c.from, {4, 4}, c.to});
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_EQ(pieces[2].yaw, c.yaw) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

// Runs are measured in floats: in 32-bit integers this first run's length would wrap and turn
// the river back on itself at the corner.
TEST(River, FarApartPointsDoNotOverflowTheRunsLength) {
    const auto pieces = River::Layout({{-2'000'000'000, 0}, {2'000'000'000, 0}, {2'000'000'000, 8}});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FLOAT_EQ(pieces[0].scale.x, 4e9f);
    EXPECT_EQ(pieces[2].yaw, 180.f);  // arrives along +x, leaves to +y
}

TEST(River, MakeReplacesTheOldRiverAndOnePointBuildsNothing) {
    engine::Engine e({.seed = 1});
    for (const char* name : {"RiverStraight", "RiverCorner"}) {
        e.world.RegisterTemplate(
            name, [name](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                return w.CreateObject(name, parent);
            });
    }
    River& river = e.world.CreateObject("River").AddComponent<River>();
    river.straightTemplate = e.world.FindTemplate("RiverStraight");
    river.cornerTemplate = e.world.FindTemplate("RiverCorner");
    river.Make({{0, 0}, {0, 4}, {6, 4}});
    e.Step(1.f / 60.f);
    ASSERT_EQ(river.Owner().ChildCount(), 3u);
    EXPECT_EQ(river.Owner().GetChild(2).Name(), "RiverCorner");
    EXPECT_NEAR(river.Owner().GetChild(0).LocalEulerAngles().y, 90.f, 1e-4f);
    river.Make({{0, 0}});
    // The children are counted after a step, so removal that takes effect only during the frame
    // passes too.
    e.Step(1.f / 60.f);
    EXPECT_EQ(river.Owner().ChildCount(), 0u);
}

}  // namespace
}  // namespace Orvo
