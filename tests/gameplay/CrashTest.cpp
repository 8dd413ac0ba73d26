// Which tail animals count for a crash, on a hand-laid trail in a running level.
#include <gtest/gtest.h>

#include "PlaySession.h"
#include "gameplay/Billboard.h"
#include "gameplay/CameraController.h"

namespace Orvo::test {
namespace {

using engine::Vec3;

// A tight U: the leader stands on its end, the first tail animal lies across the bend from it.
void LayU(Character& c) {
    Character::Snapshot u = c.Save();
    u.trail = {{0.f, 0.f, 0.3f}, {0.f, 0.f, 0.f}, {0.1f, 0.f, 0.f}, {0.1f, 0.f, 0.3f}};
    u.point = 3;
    u.positions[0] = u.trail[3];
    u.state = Character::State::Losing;
    c.Restore(u);
}

TEST(Crash, TheFirstTailAnimalNeverCountsTheSecondDoes) {
    PlaySession s("loop");
    Character& c = s.character();
    c.AddAnimal();
    c.AddAnimal();
    LayU(c);
    c.animals()[2]->Chase({5.f, 0.f, 5.f});  // off the end of the trail: it stays there
    c.DoLosing();
    EXPECT_LT(glm::distance(c.animals()[1]->Owner().LocalPosition(), c.Position()), 0.6f);
    EXPECT_EQ(s.phase(), Gameplay::Phase::Play);

    c.animals()[2]->Chase(c.Position() + Vec3(0.3f, 0.f, 0.f));
    c.DoLosing();
    EXPECT_EQ(s.phase(), Gameplay::Phase::Lose);
    s.Step(40);  // the stun marker shows half a second after the crash
    EXPECT_TRUE(c.presentation->stunFx->ActiveSelf());
    EXPECT_TRUE(c.presentation->hitFx->ActiveSelf());
}

TEST(Billboard, TurnsTowardsTheViewCamera) {
    PlaySession s("loop");
    engine::SceneObject& board = s.engine.world.CreateObject("Board");
    board.AddComponent<Billboard>();
    s.Step();
    const Vec3 towards =
        glm::normalize(s.gameplay().cameraController->Camera()->Owner().Position() - board.Position());
    EXPECT_NEAR(glm::dot(board.Forward(), towards), 1.f, 1e-4f);
}

}  // namespace
}  // namespace Orvo::test
