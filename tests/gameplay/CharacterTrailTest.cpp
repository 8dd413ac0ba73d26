// The trail and the tail laid out on it, on a character built by hand (no level needed).
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/Config.h"
#include "data/Profile.h"
#include "engine/Engine.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"
#include "gameplay/TemplateNames.h"

namespace Orvo {
namespace {

using engine::Vec3;

class CharacterTrail : public ::testing::Test {
protected:
    CharacterTrail() : engine({.dataFolder = dir.Path(), .seed = 1}) {
        // The members are the selected skin's own follower: a bare rig with its model as child 0.
        engine.world.RegisterTemplate(
            TemplateName::FollowerPrefix + Profile::Instance()->CharacterSkinName(),
            [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& a = w.CreateObject("Animal", parent);
                w.CreateObject("Model", &a);
                return a;
            });
        character = &engine.world.CreateObject("Character").AddComponent<Character>();
        Chain(4);
    }
    // Puts down `laid` with a chain of `animals` members, the leader at `leader` and the others at
    // the origin, all heading along +x.
    void Lay(std::vector<Vec3> laid, Trail::Index heading, Vec3 leader, size_t animals) {
        Character::Snapshot s;
        s.trail = std::move(laid);
        s.point = int32_t(heading);
        s.positions.assign(animals, Vec3(0.f));
        s.positions[0] = leader;
        s.headings.assign(animals, engine::Vec2(1.f, 0.f));
        character->Restore(s);
    }
    void Chain(size_t animals) { Lay({}, Trail::None, Vec3(0.f), animals); }
    // A straight trail along +x from 0 to `length`, one point per unit, the leader on its end
    // heading for the point at x = `heading` (the end when not given).
    void StraightTrail(int length, int heading = -1) {
        std::vector<Vec3> trail;
        for (int x = 0; x <= length; ++x) trail.push_back({float(x), 0.f, 0.f});
        Lay(trail, Trail::Index(heading < 0 ? length : heading), {float(length), 0.f, 0.f},
            character->animals().size());
    }

    ::test::TempFolder dir;
    engine::Engine engine;
    Character* character = nullptr;
};

TEST_F(CharacterTrail, AddPointMergesPointsWithinOneHundredth) {
    character->AddPoint({0.f, 0.f, 0.f});
    character->AddPoint({0.01f, 0.f, 0.f});  // exactly 0.01: merged
    character->AddPoint({0.02f, 0.f, 0.f});
    EXPECT_EQ(character->GetTrail().Size(), 2u);
}

TEST_F(CharacterTrail, NextAnimalPositionStepsBackOneSpacingOrReportsTheEnd) {
    StraightTrail(1);  // 1 unit long; spacing 0.6
    std::vector<Vec3> placed;
    auto record = [&](Vec3 p, Vec3) { placed.push_back(p); };
    const Trail::Index oldest = character->GetTrail().Oldest();
    Trail::Index prev = character->NextAnimalPosition({1.f, 0.f, 0.f}, oldest, record);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].x, 0.4f, 1e-5f);
    EXPECT_EQ(prev, oldest);
    // From 0.4 only 0.4 of trail is left: the trail ran out, nothing is placed.
    EXPECT_EQ(character->NextAnimalPosition(placed[0], prev, record), Trail::None);
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_EQ(character->NextAnimalPosition(placed[0], Trail::None, record), Trail::None);
}

TEST_F(CharacterTrail, TheTailKeepsItsSpacingAndAnimalsOffTheTrailStay) {
    StraightTrail(1);
    character->animals()[3]->Chase({-7.f, 0.f, 0.f});
    character->MoveTail();
    EXPECT_NEAR(character->animals()[1]->Owner().LocalPosition().x, 0.4f, 1e-5f);
    EXPECT_EQ(character->animals()[2]->Owner().LocalPosition(), Vec3(0.f));  // never placed
    EXPECT_EQ(character->animals()[3]->Owner().LocalPosition(), Vec3(-7.f, 0.f, 0.f));
}

// The tail walks back along the trail in one go, carrying each piece's heading from animal to
// animal; round corners, over pieces shorter than a spacing and over a repeated point, every
// animal stands where stepping back from the one before it would put it, facing the same way.
TEST_F(CharacterTrail, TheTailStandsWhereSteppingBackAnimalByAnimalPutsIt) {
    // Laid as a whole: AddPoint would merge the repeated point.
    const std::vector<Vec3> trail{Vec3(0, 0, 0),       Vec3(3, 0, 0),       Vec3(3, 0, 2.5f),
                                  Vec3(3.2f, 0, 2.5f), Vec3(3.2f, 0, 2.5f), Vec3(3.2f, 0, 2.7f),
                                  Vec3(5, 0, 4.1f),    Vec3(5.3f, 0, 8)};
    Lay(trail, trail.size() - 1, {5.2f, 0, 6.7f}, 16);
    character->MoveTail();

    Vec3 pos = character->Position();
    Trail::Index prev = character->GetTrail().Previous(character->Point());
    size_t placed = 1;
    for (; placed < character->animals().size() && prev != Trail::None; ++placed) {
        Vec3 expected, heading;
        prev = character->NextAnimalPosition(pos, prev, [&](Vec3 p, Vec3 u) {
            expected = p;
            heading = u;
        });
        if (prev == Trail::None) break;
        const Animal& animal = *character->animals()[placed];
        EXPECT_LT(glm::distance(animal.Owner().LocalPosition(), expected), 1e-4f) << placed;
        EXPECT_GT(glm::dot(animal.Direction(), engine::Vec2(heading.x, heading.z)), 0.99999f) << placed;
        pos = expected;
    }
    EXPECT_GT(placed, 12u) << "the trail should hold most of the tail";
}

TEST_F(CharacterTrail, TrimmingKeepsAboutFiveSpacingsBehindTheLastAnimal) {
    StraightTrail(40);
    character->MoveTail();
    // Three animals reach 1.8 behind the leader, at x = 38.2; five spacings (3) behind that
    // is x = 35.2, so the oldest point kept is x = 35.
    EXPECT_NEAR(character->animals()[3]->Owner().LocalPosition().x, 38.2f, 1e-4f);
    EXPECT_FLOAT_EQ(character->GetTrail().Points().front().x, 35.f);
    // The tail stays where it was after trimming.
    character->MoveTail();
    EXPECT_NEAR(character->animals()[3]->Owner().LocalPosition().x, 38.2f, 1e-4f);
}

TEST_F(CharacterTrail, ABigFrameCarriesTheLeaderThroughSeveralPoints) {
    StraightTrail(10, 1);
    character->animals()[0]->Chase({0.f, 0.f, 0.f});
    // The smoothed frame time is the average of recent frames: ten frames of 0.5 s.
    for (int i = 0; i < 10; ++i) engine.Step(0.5f);
    EXPECT_FALSE(character->MoveLeader());  // 2.5 units in one frame
    EXPECT_NEAR(character->Position().x, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(character->GetTrail()[character->Point()].x, 3.f);
    EXPECT_FLOAT_EQ(character->Leader()->Direction().x, 1.f);
    for (int i = 0; i < 3; ++i) character->MoveLeader();
    EXPECT_TRUE(character->MoveLeader());  // past the end: stops on the last point
    EXPECT_FLOAT_EQ(character->Position().x, 10.f);
}

TEST_F(CharacterTrail, RestoreCutsOrGrowsTheTailAndPutsTheChainBackAsSaved) {
    StraightTrail(5, 4);
    character->MoveTail();
    const Character::Snapshot saved = character->Save();
    Chain(2);
    ASSERT_EQ(character->animals().size(), 2u);
    EXPECT_EQ(character->Point(), Trail::None);
    character->Restore(saved);
    const Character::Snapshot again = character->Save();
    EXPECT_EQ(again.trail, saved.trail);
    EXPECT_EQ(again.point, 4);
    EXPECT_EQ(again.positions, saved.positions);
    EXPECT_EQ(again.headings, saved.headings);
    EXPECT_EQ(character->AnimalCount(), 3);
}

TEST(AnimalTurn, FacesItsHeading) {
    const std::pair<engine::Vec2, float> cases[] = {
        {{1, 0}, 180.f}, {{-1, 0}, 0.f}, {{0, 1}, 90.f}, {{0, -1}, -90.f}};
    for (auto [direction, yaw] : cases) EXPECT_NEAR(Animal::Yaw(direction), yaw, 1e-4f);
}

}  // namespace
}  // namespace Orvo
