/*
 * Exercises a pool that hands out components of objects cloned from a template. The fixture's
 * template counts how often its builder runs, so a test can tell a fresh clone from a reused
 * object. Components go back through Despawn, and Spawn takes the latest one returned before it
 * clones anything.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/ObjectPool.h"

namespace Orvo {
namespace {

struct Coin : engine::Component {};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        engine.world.RegisterTemplate(
            "Coin", [this](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                ++built;
                engine::SceneObject& o = w.CreateObject("Coin", parent);
                o.AddComponent<Coin>();
                return o;
            });
    }
    engine::Engine engine{{.seed = 1}};
    int built = 0;
};

TEST_F(ObjectPoolTest, ClonesWhenEmptyAndHandsBackTheLastDespawned) {
    // The 5 does not make the pool build ahead: after two spawns built is 2, not 5.
    ObjectPool<Coin> pool(engine.world.FindTemplate("Coin"), 5);
    Coin* a = pool.Spawn();
    Coin* b = pool.Spawn();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(built, 2);

    // Switched off by hand, so that the check on ActiveSelf below shows Spawn does not switch it
    // back on.
    a->Owner().SetActive(false);
    pool.Despawn(a);
    pool.Despawn(b);
    EXPECT_EQ(pool.Spawn(), b);  // a stack
    Coin* again = pool.Spawn();
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->Owner().ActiveSelf());  // returned unchanged
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, NullAndRepeatedDespawnsLeaveThePoolAsItWas) {
    ObjectPool<Coin> pool(engine.world.FindTemplate("Coin"), 5);
    Coin* a = pool.Spawn();
    pool.Despawn(nullptr);
    EXPECT_EQ(pool.InactiveCount(), 0u);
    pool.Despawn(a);
    pool.Despawn(a);
    EXPECT_EQ(pool.InactiveCount(), 1u);
    EXPECT_EQ(pool.Spawn(), a);
    // The pool is empty again here, so this Spawn has to clone.
    EXPECT_NE(pool.Spawn(), a);  // not handed out twice
}

TEST_F(ObjectPoolTest, AnObjectDestroyedWhilePooledIsNeverHandedOut) {
    ObjectPool<Coin> pool(engine.world.FindTemplate("Coin"), 5);
    Coin* a = pool.Spawn();
    pool.Despawn(a);
    engine.world.Destroy(a->Owner());
    engine.Step(0.1f);
    Coin* fresh = pool.Spawn();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroying());
    // One build for the first coin and one for its replacement: the destroyed entry was passed
    // over.
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, ATemplateWithoutThePooledComponentSpawnsNullAndLogs) {
    engine.world.RegisterTemplate("Plain",
                                  [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                                      return w.CreateObject("Plain", parent);
                                  });
    LogCapture log;
    ObjectPool<Coin> plain(engine.world.FindTemplate("Plain"), 5);
    EXPECT_EQ(plain.Spawn(), nullptr);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              std::vector<std::string>{"Template 'Plain' has no pooled component"});
    // A default-constructed template yields null as well, without a crash.
    ObjectPool<Coin> empty(engine::Template{}, 5);
    EXPECT_EQ(empty.Spawn(), nullptr);
}

}  // namespace
}  // namespace Orvo
