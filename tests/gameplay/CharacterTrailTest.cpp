// The trail and the tail laid out on it, on a character built by hand (no level needed).
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"

namespace Orvo {
namespace {

using engine::Vec3;

class CharacterTrail : public ::testing::Test {
protected:
    CharacterTrail() : engine({.dataFolder = dir.Path(), .seed = 1}) {
        engine::SceneObject& object = engine.world.CreateObject("Character");
        character = &object.AddComponent<Character>();
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& a = engine.world.CreateObject("Animal", &object);
            engine.world.CreateObject("Model", &a);
            character->animals.push_back(&a.AddComponent<Animal>());
        }
    }
    // A straight trail along +x from 0 to `length`, one point per unit, the leader on its end.
    void StraightTrail(int length) {
        character->points.clear();
        for (int x = 0; x <= length; ++x) character->AddPoint({float(x), 0.f, 0.f});
        character->point = std::prev(character->points.end());
        character->animals[0]->Chase({float(length), 0.f, 0.f});
    }

    ::test::TempFolder dir;
    engine::Engine engine;
    Character* character = nullptr;
};

TEST_F(CharacterTrail, AddPointMergesPointsWithinOneHundredth) {
    character->AddPoint({0.f, 0.f, 0.f});
    character->AddPoint({0.01f, 0.f, 0.f});  // exactly 0.01: merged
    character->AddPoint({0.02f, 0.f, 0.f});
    EXPECT_EQ(character->points.size(), 2u);
}

TEST_F(CharacterTrail, NextAnimalPositionStepsBackOneSpacingOrReportsTheEnd) {
    StraightTrail(1);  // 1 unit long; spacing 0.6
    std::vector<Vec3> placed;
    auto record = [&](Vec3 p, Vec3) { placed.push_back(p); };
    Character::TrailNode prev =
        character->NextAnimalPosition({1.f, 0.f, 0.f}, character->points.begin(), record);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].x, 0.4f, 1e-5f);
    EXPECT_EQ(prev, character->points.begin());
    // From 0.4 only 0.4 of trail is left: the trail ran out, nothing is placed.
    EXPECT_EQ(character->NextAnimalPosition(placed[0], prev, record), character->points.end());
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_EQ(character->NextAnimalPosition(placed[0], character->points.end(), record),
              character->points.end());
}

TEST_F(CharacterTrail, TheTailKeepsItsSpacingAndAnimalsOffTheTrailStay) {
    StraightTrail(1);
    character->animals[3]->Chase({-7.f, 0.f, 0.f});
    character->MoveTail();
    EXPECT_NEAR(character->animals[1]->Owner().LocalPosition().x, 0.4f, 1e-5f);
    EXPECT_EQ(character->animals[2]->Owner().LocalPosition(), Vec3(0.f));  // never placed
    EXPECT_EQ(character->animals[3]->Owner().LocalPosition(), Vec3(-7.f, 0.f, 0.f));
}

TEST_F(CharacterTrail, TrimmingKeepsAboutFiveSpacingsBehindTheLastAnimal) {
    StraightTrail(40);
    character->MoveTail();
    // Three animals reach 1.8 behind the leader, at x = 38.2; five spacings (3) behind that
    // is x = 35.2, so the oldest point kept is x = 35.
    EXPECT_NEAR(character->animals[3]->Owner().LocalPosition().x, 38.2f, 1e-4f);
    EXPECT_FLOAT_EQ(character->points.front().x, 35.f);
    // The tail stays where it was after trimming.
    character->MoveTail();
    EXPECT_NEAR(character->animals[3]->Owner().LocalPosition().x, 38.2f, 1e-4f);
}

TEST_F(CharacterTrail, ABigFrameCarriesTheLeaderThroughSeveralPoints) {
    StraightTrail(10);
    character->animals[0]->Chase({0.f, 0.f, 0.f});
    character->point = std::next(character->points.begin());
    // The smoothed frame time is the average of recent frames: ten frames of 0.5 s.
    for (int i = 0; i < 10; ++i) engine.Step(0.5f);
    EXPECT_FALSE(character->MoveLeader());  // 2.5 units in one frame
    EXPECT_NEAR(character->Position().x, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(character->point->x, 3.f);
    EXPECT_FLOAT_EQ(character->Leader()->Direction().x, 1.f);
    for (int i = 0; i < 3; ++i) character->MoveLeader();
    EXPECT_TRUE(character->MoveLeader());  // past the end: stops on the last point
    EXPECT_FLOAT_EQ(character->Position().x, 10.f);
}

TEST(AnimalTurn, FacesItsHeading) {
    const std::pair<engine::Vec2, float> cases[] = {
        {{1, 0}, 180.f}, {{-1, 0}, 0.f}, {{0, 1}, 90.f}, {{0, -1}, -90.f}};
    for (auto [direction, yaw] : cases) EXPECT_NEAR(Animal::Yaw(direction), yaw, 1e-4f);
}

}  // namespace
}  // namespace Orvo
