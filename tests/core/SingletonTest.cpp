/*
 * Checks the life of managers that are created on first request: reuse of one already in a scene,
 * null after destruction or quitting, and a fresh start under each new engine. Instance is static
 * while the objects belong to an engine, so each test builds its own Engine before asking. One
 * test also has two managers request each other while being created, and records the order in
 * which they shut down.
 */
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
    // The name comes from the C++ type, with dots in place of the double colons and the anonymous
    // namespace spelled out.
    EXPECT_EQ(first->Owner().Name(), "Orvo.(anonymous namespace).Manager (Singleton)");
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(engine.world.FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(first->Owner().GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(QualifiedTypeName(typeid(engine::SceneObject)), "engine.SceneObject");
}

TEST(Singleton, ReusesAnInstanceFoundInAScene) {
    engine::Engine engine({.seed = 1});
    // Added by hand before the first request, so Instance has to search the world before it
    // creates anything.
    Manager& placed = engine.world.CreateObject("Placed").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    EXPECT_EQ(engine.world.FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(placed.Owner().GetScene()->Name(), "Main");  // found, so not moved
}

TEST(Singleton, AfterItsDestructionInstanceWarnsAndYieldsNull) {
    engine::Engine engine({.seed = 1});
    engine.world.Destroy(Manager::Instance()->Owner());
    // Lets the destruction take effect before the capture starts, so the only warning counted
    // below is the one from Instance.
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
    // Nothing is destroyed by the test here; the quit message alone has to make Instance return
    // null.
    engine.world.BroadcastApplicationQuit();
    LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
}

// Two managers whose creation hooks ask for each other, and that record the order they go in.
std::vector<std::string>* g_shutdowns = nullptr;
// Wallet needs only a pointer to it, so a forward declaration is enough at this point.
class Catalogue;
class Wallet : public Singleton<Wallet> {
public:
    // Defined below Catalogue, because asking for its instance requires the complete type.
    void Awake() override;
    void OnShutdown() override { g_shutdowns->push_back("Wallet"); }
    Catalogue* catalogue = nullptr;
};
class Catalogue : public Singleton<Catalogue> {
public:
    // Runs while Wallet's own Awake is still in progress. Instance must already know that wallet,
    // or the two hooks would keep creating each other.
    void Awake() override { wallet = Wallet::Instance(); }
    void OnShutdown() override { g_shutdowns->push_back("Catalogue"); }
    Wallet* wallet = nullptr;
};
void Wallet::Awake() {
    catalogue = Catalogue::Instance();
}

TEST(Singleton, AskedForWhileASceneIsBuiltItIsAwakeAtOnceAndHooksMayAskForEachOther) {
    std::vector<std::string> shutdowns;
    // The shutdown hooks write through this pointer when the engine is destroyed at the end of the
    // inner block, so the vector is declared outside it.
    g_shutdowns = &shutdowns;
    {
        engine::Engine engine({.seed = 1});
        // Starts false, so the check after the step also fails if the builder never runs.
        bool awakeInBuild = false;
        engine.world.RegisterScene("Screen", [&](engine::World& w, engine::Scene&) {
            w.CreateObject("Screen");
            awakeInBuild = Manager::Instance()->awoken;
            Wallet* wallet = Wallet::Instance();
            EXPECT_EQ(wallet->catalogue, Catalogue::Instance());
            EXPECT_EQ(wallet->catalogue->wallet, wallet);
        });
        engine.world.LoadSceneAsync("Screen");
        engine.Step(0.1f);
        EXPECT_TRUE(awakeInBuild);
    }
    // The catalogue was made during the wallet's creation hook, so it goes first.
    EXPECT_EQ(shutdowns, (std::vector<std::string>{"Catalogue", "Wallet"}));
    // The vector is about to go out of scope, so the global must not keep pointing at it.
    g_shutdowns = nullptr;
}

TEST(Singleton, EveryEngineStartsWithFreshManagers) {
    // The second pass shows that neither the first engine's manager nor its shut-down state
    // carries over.
    for (int run = 0; run < 2; ++run) {
        engine::Engine engine({.seed = 1});
        EXPECT_EQ(engine.world.FindObjectOfType<Manager>(), nullptr);
        ASSERT_NE(Manager::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace Orvo
