#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    Engine engine{{.seed = 3}};
    ParticleSystem& Make() {
        SceneObject& o = engine.world.CreateObject("Fx");
        o.SetLocalPosition({2, 1, 3});
        auto& p = o.AddComponent<ParticleSystem>();
        p.playOnAwake = false;
        // Longer than any time simulated here, so particles die only in the test that sets a
        // shorter lifetime.
        p.startLifetime = {10.f, 10.f};
        return p;
    }
};

TEST_F(ParticleSystemTest, RateOverTimeAndBurstsEmitOnSchedule) {
    ParticleSystem& p = Make();
    p.rateOverTime = 10.f;
    p.duration = 1.f;
    p.bursts = {{0.f, 5}, {0.5f, 20}};
    p.Play();
    p.Simulate(0.25f);
    EXPECT_EQ(p.ParticleCount(), 5u + 2u);  // first burst + 2.5 particles of rate, whole ones only
    p.Simulate(0.25f);
    // After 0.5 s the rate has given 5 in total: the half particle left over from the first step
    // is carried on. The burst at 0.5 is due at exactly this time.
    EXPECT_EQ(p.ParticleCount(), 5u + 5u + 20u);
    p.Simulate(0.6f);  // into the second cycle: its first burst fires again
    // At 1.1 s the rate has given 11. The second cycle began at 1.0, so its burst at 0.5 is not
    // due before 1.5.
    EXPECT_EQ(p.ParticleCount(), 5u + 11u + 20u + 5u);
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAndEndsWhenItsParticlesDie) {
    ParticleSystem& p = Make();
    p.loop = false;
    p.rateOverTime = 0.f;
    p.bursts = {{0.f, 8}};
    p.startLifetime = {0.5f, 0.5f};
    p.duration = 0.3f;
    p.Play();
    p.Simulate(0.1f);
    EXPECT_EQ(p.ParticleCount(), 8u);
    // At 0.4 s the duration of 0.3 is over, but the particles live until 0.5: emission has ended
    // while the system still plays.
    p.Simulate(0.3f);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsPlaying());
    p.Simulate(0.2f);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
    ParticleSystem& p = Make();
    p.maxParticles = 12;
    // The maximum cuts off the direct emission at 12, and since none of these die within the
    // second, the rate can add nothing.
    p.Emit(50);
    p.rateOverTime = 1000.f;
    p.Play();
    p.Simulate(1.f);
    EXPECT_EQ(p.ParticleCount(), 12u);
}

// A particle that dies before an older one is gone at once, from the count, the drawing and the
// room under the maximum, although it is kept until the older one dies.
TEST_F(ParticleSystemTest, AParticleDyingBeforeAnOlderOneLeavesAtOnce) {
    ParticleSystem& p = Make();
    p.Stop();  // no emission but ours
    p.maxParticles = 4;
    auto emit = [&](float lifetime, int count) {
        p.startLifetime = {lifetime, lifetime};
        p.Emit(count);
    };
    emit(0.5f, 1);
    emit(10.f, 2);
    emit(0.5f, 1);
    p.Simulate(1.f);
    EXPECT_EQ(p.ParticleCount(), 2u);
    ASSERT_EQ(p.Particles().size(), 2u);
    for (const Particle& particle : p.Particles()) EXPECT_FLOAT_EQ(particle.lifetime, 10.f);
    Camera& camera = engine.world.CreateObject("Camera").AddComponent<Camera>();
    Mat4 model;
    auto mesh = p.MeshFor(camera, model);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 8u);
    emit(10.f, 1);
    EXPECT_EQ(p.ParticleCount(), 3u);
    emit(10.f, 5);
    EXPECT_EQ(p.ParticleCount(), 4u);
    p.Simulate(10.f);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(p.MeshFor(camera, model));
}

TEST_F(ParticleSystemTest, ParticlesStartAtTheObjectAndFallWithGravity) {
    ParticleSystem& p = Make();
    p.shape = ParticleShape::Point;
    p.startSpeed = {0.f, 0.f};
    p.gravity = 2.f;
    p.Emit(1);
    // Particle positions are in world space: the object's own position, with no offset from a
    // point shape.
    EXPECT_EQ(p.Particles()[0].position, Vec3(2, 1, 3));
    p.Simulate(0.5f);
    // Half a second at a gravity of 2 gives a speed of 1 downwards.
    EXPECT_NEAR(p.Particles()[0].velocity.y, -1.f, 1e-5f);
    EXPECT_LT(p.Particles()[0].position.y, 1.f);
}

// Where a particle is follows from its age alone: one long frame or many short ones put it in the
// same place, drag slowing it towards the speed gravity leaves it.
TEST_F(ParticleSystemTest, AParticleIsWhereItsAgePutsItHoweverTheFramesFell) {
    auto fly = [&](int frames) {
        ParticleSystem& p = Make();
        p.shape = ParticleShape::Point;
        p.startSpeed = {2.f, 2.f};
        p.drag = 4.f;
        p.gravity = 1.f;
        p.Emit(1);
        for (int i = 0; i < frames; ++i) p.Simulate(0.5f / float(frames));
        return p.Particles()[0];
    };
    const Particle once = fly(1), often = fly(30);
    EXPECT_NEAR(once.position.y, often.position.y, 1e-5f);
    EXPECT_NEAR(once.velocity.y, often.velocity.y, 1e-5f);
    // Up at 2, drag 4 a second, pulled down at 1: it tends to -0.25 and has come most of the way.
    EXPECT_NEAR(once.velocity.y, -0.25f + 2.25f * std::exp(-2.f), 1e-4f);
    EXPECT_GT(once.position.y, 1.f);
    EXPECT_LT(once.position.y, 1.f + 2.f * 0.5f);
}

TEST_F(ParticleSystemTest, DrawsOneCameraFacingQuadPerParticle) {
    ParticleSystem& p = Make();
    p.startSize = {0.5f, 0.5f};
    p.Emit(3);
    SceneObject& eye = engine.world.CreateObject("Camera");
    eye.SetLocalEulerAngles({30, 20, 0});
    Camera& cam = eye.AddComponent<Camera>();
    Mat4 model;
    auto mesh = p.MeshFor(cam, model);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 12u);
    // Four vertices and two triangles, or six indices, for each of the three particles.
    EXPECT_EQ(mesh->indices.size(), 18u);
    const Vec3 facing =
        glm::cross(mesh->positions[1] - mesh->positions[0], mesh->positions[2] - mesh->positions[0]);
    EXPECT_NEAR(glm::dot(glm::normalize(facing), eye.Forward()), -1.f,
                1e-4f);  // front face towards the camera
}

}  // namespace
}  // namespace engine
