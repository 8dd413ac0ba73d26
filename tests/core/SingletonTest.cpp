#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/Singleton.h"

namespace Orvo {
namespace {

class Manager : public Singleton<Manager> {
public:
    void Awake() override { awoken = true; }
    bool awoken = false;
};

TEST(Singleton, CreatesOneSurvivingObjectNamedAfterTheType) {
    engine::Engine engine({.seed = 1});
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->awoken);  // its creation hook ran before Instance returned
    EXPECT_EQ(first->Owner().Name(), "Orvo.(anonymous namespace).Manager (Singleton)");
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(engine.world.FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(first->Owner().GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(QualifiedTypeName(typeid(engine::SceneObject)), "engine.SceneObject");
}

TEST(Singleton, ReusesAnInstanceFoundInAScene) {
    engine::Engine engine({.seed = 1});
    Manager& placed = engine.world.CreateObject("Placed").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    EXPECT_EQ(engine.world.FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(placed.Owner().GetScene()->Name(), "Main");  // found, so not moved
}

TEST(Singleton, AfterItsDestructionInstanceWarnsAndYieldsNull) {
    engine::Engine engine({.seed = 1});
    engine.world.Destroy(Manager::Instance()->Owner());
    engine.Step(0.1f);
    LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    const auto warnings = log.Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "[Singleton] Instance 'Orvo.(anonymous namespace).Manager' already destroyed. Returning null.");
    EXPECT_EQ(engine.world.FindObjectOfType<Manager>(), nullptr);  // no new object either
}

TEST(Singleton, QuittingShutsItDown) {
    engine::Engine engine({.seed = 1});
    Manager::Instance();
    engine.world.BroadcastApplicationQuit();
    LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace Orvo
