/*
 * Checks when component hooks run and how objects are wired, moved, searched and destroyed.
 * Recorders append their tag and hook name to the shared list g_calls, which tests compare with
 * the expected order. Awake and OnEnable run as soon as a component is added to an active object,
 * or on first activation; Start, Update and LateUpdate run inside Step. Destroy marks its target,
 * which stays usable until the frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::SceneObject;

// Global so that it outlives the engines: components still write to it while an engine is being
// destroyed.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Also drops what the previous test's engine recorded on its way out, after that test's body
    // had ended.
    void SetUp() override { g_calls.clear(); }
    Engine engine{{.seed = 1}};
};

TEST_F(LifecycleTest, HooksRunInTheUsualOrder) {
    SceneObject& o = engine.world.CreateObject("o");
    o.AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(0.1f);
    engine.Step(0.1f);
    // The third Step records no further Update: an object marked for destruction gets just
    // OnDisable and OnDestroy.
    engine.world.Destroy(o);
    engine.Step(0.1f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                        "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndSkipUpdates) {
    SceneObject& parent = engine.world.CreateObject("parent");
    SceneObject& child = engine.world.CreateObject("child", &parent);
    // Switched off before the component is added, so Awake has to wait. The child's own flag stays
    // on; it is inactive through its parent alone.
    parent.SetActive(false);
    child.AddComponent<Recorder>("c");
    engine.Step(0.1f);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    // Awake runs once per component; later activations repeat OnEnable.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdates) {
    SceneObject& o = engine.world.CreateObject("o");
    auto& r = o.AddComponent<Recorder>("a");
    // Disabled before its first frame, so Start is held back along with the updates.
    r.SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

// The frame passes skip what has no hook of that pass, but what has one, or gains one, still runs.
TEST_F(LifecycleTest, OnlyTheHooksAComponentHasAreLeftOutOfTheFrame) {
    struct StartOnly : Component {
        void Start() override { g_calls.push_back("s.Start"); }
    };
    struct LateOnly : Component {
        void LateUpdate() override { g_calls.push_back("l.LateUpdate"); }
    };
    // Adds a recorder to its object from its first Update: that one runs from the next frame on.
    struct Adder : Component {
        bool added = false;
        void Update() override {
            g_calls.push_back("adder.Update");
            // exchange returns the old flag, so the recorder is added in the first Update and not
            // again.
            if (!std::exchange(added, true)) Owner().AddComponent<Recorder>("late");
        }
    };
    SceneObject& o = engine.world.CreateObject("o");
    o.AddComponent<StartOnly>();
    o.AddComponent<LateOnly>();
    o.AddComponent<Adder>();
    engine.Step(0.1f);
    // The recorder arrives in the middle of the Update pass. It wakes at once, but its Start,
    // Update and even this frame's LateUpdate are left for later.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Start", "adder.Update", "late.Awake", "late.OnEnable",
                                                 "l.LateUpdate"}));
    g_calls.clear();
    engine.Step(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder.Update", "late.Start", "late.Update", "l.LateUpdate",
                                                 "late.LateUpdate"}));
    // Skipped ones stay found, and destroying them leaves the passes whole.
    EXPECT_NE(engine.world.FindObjectOfType<StartOnly>(), nullptr);
    // Destroys the component alone, not its object. The next Step carries that out, and the frame
    // after it is the one compared.
    engine.world.Destroy(*o.GetComponent<LateOnly>());
    engine.Step(0.1f);
    g_calls.clear();
    engine.Step(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplatesAreWiredBeforeAwake) {
    struct Wired : Component {
        SceneObject* target = nullptr;
        bool sawTarget = false;
        // Notes whether the link was already there when Awake ran.
        void Awake() override { sawTarget = target != nullptr; }
    };
    engine.world.RegisterTemplate("pair", [](engine::World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& root = w.CreateObject("pair", parent);
        auto& wired = root.AddComponent<Wired>();
        // Set after AddComponent returns. If Awake ran inside AddComponent, as it does for objects
        // made outside a template, it would still see null; Instantiate therefore holds Awake
        // until the builder is done.
        wired.target = &w.CreateObject("target", &root);
        return root;
    });
    SceneObject* made = engine.world.Instantiate(engine.world.FindTemplate("pair"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<Wired>()->sawTarget);
    EXPECT_EQ(made->Find("target"), made->GetComponent<Wired>()->target);
}

TEST_F(LifecycleTest, UnknownTemplateGivesNullNotACrash) {
    // Looking up an unknown name does not fail by itself; its result goes into Instantiate, which
    // answers null.
    EXPECT_EQ(engine.world.Instantiate(engine.world.FindTemplate("nope")), nullptr);
}

TEST_F(LifecycleTest, DestroyedObjectIsUsableUntilTheFrameEnds) {
    // Destroys another object from its own Update and reads it straight afterwards, within the
    // same frame.
    struct Killer : Component {
        SceneObject* victim = nullptr;
        bool victimReadable = false;
        void Update() override {
            if (!victim) return;
            GetWorld().Destroy(*victim);
            victimReadable = victim->Name() == "victim" && victim->IsDestroying();
            // Cleared so that a later Update does not touch an object that is gone by then.
            victim = nullptr;
        }
    };
    SceneObject& victim = engine.world.CreateObject("victim");
    victim.AddComponent<Recorder>("v");
    // Empties itself when the object goes, while the plain reference must not be used after the
    // Step.
    engine::Weak<SceneObject> weak = victim;
    auto& killer = engine.world.CreateObject("killer").AddComponent<Killer>();
    killer.victim = &victim;
    engine.Step(0.1f);
    EXPECT_TRUE(killer.victimReadable);
    EXPECT_FALSE(weak);
    EXPECT_EQ(engine.world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(g_calls.back(), "v.OnDestroy");
}

TEST_F(LifecycleTest, ReparentingKeepsLocalPlacementUnlessAskedOtherwise) {
    SceneObject& a = engine.world.CreateObject("a");
    a.SetLocalPosition({10, 0, 0});
    SceneObject& b = engine.world.CreateObject("b");
    b.SetLocalPosition({1, 2, 3});
    b.SetParent(&a);
    EXPECT_EQ(b.LocalPosition(), engine::Vec3(1, 2, 3));
    // The local (1, 2, 3) is kept and now counts from the parent at x = 10, which gives 11.
    EXPECT_EQ(b.Position(), engine::Vec3(11, 2, 3));
    // With true the world position is kept instead, so the local one becomes (11, 2, 3).
    b.SetParent(nullptr, true);
    EXPECT_EQ(b.Position(), engine::Vec3(11, 2, 3));
    a.SetParent(&b);
    // A cycle is misuse: it asserts, and a release build refuses it.
    EXPECT_DEBUG_DEATH(b.SetParent(&a), "its own descendant");
    // Holds in both builds: a debug build runs the failing call in a child process, and a release
    // build runs it here and refuses it.
    EXPECT_EQ(b.Parent(), nullptr);
}

// World placements are kept between reads: every way of moving an object or one above it shows.
TEST_F(LifecycleTest, WorldPlacementFollowsEveryMoveAbove) {
    SceneObject& a = engine.world.CreateObject("a");
    SceneObject& b = engine.world.CreateObject("b", &a);
    SceneObject& c = engine.world.CreateObject("c", &b);
    c.SetLocalPosition({1, 0, 0});
    // This read makes the world store a placement, which the next move above has to invalidate;
    // the later reads do the same for the moves after them.
    EXPECT_EQ(c.Position(), engine::Vec3(1, 0, 0));
    a.SetLocalPosition({0, 5, 0});
    EXPECT_EQ(c.Position(), engine::Vec3(1, 5, 0));
    b.SetLocalScale({2, 2, 2});
    // The point is at 1 + 1 = 2 within b, doubled by b's scale to 4, and a adds 5 on y.
    EXPECT_EQ(c.TransformPoint({1, 0, 0}), engine::Vec3(4, 5, 0));
    a.SetLocalEulerAngles({0, 90, 0});
    // The scale puts c 2 along x from a, and the yaw of 90 turns that into z = -2.
    EXPECT_NEAR(c.Position().z, -2.f, 1e-5f);
    EXPECT_NEAR(glm::angle(c.Rotation()), glm::radians(90.f), 1e-5f);
    // The first number is w, so this is no rotation.
    a.SetLocalRotation({1, 0, 0, 0});
    EXPECT_EQ(c.Rotation(), engine::Quat(1, 0, 0, 0));
    a.SetPosition({0, 1, 0});
    EXPECT_EQ(c.Position(), engine::Vec3(2, 1, 0));
    SceneObject& d = engine.world.CreateObject("d");
    d.SetLocalPosition({10, 0, 0});
    // Matrices are stored by column, and the fourth column holds the translation.
    EXPECT_EQ(d.LocalToWorldMatrix()[3], engine::Vec4(10, 0, 0, 1));
    b.SetParent(&d);
    // b keeps its local placement and scale under d: 10 + 2 = 12.
    EXPECT_EQ(c.Position(), engine::Vec3(12, 0, 0));
    c.SetParent(&a, true);
    EXPECT_EQ(c.Position(), engine::Vec3(12, 0, 0));
    // c has left this branch, so moving d must no longer reach it.
    d.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(c.Position(), engine::Vec3(12, 0, 0));
    EXPECT_EQ(engine.world.CreateObject("e", &c).Position(), engine::Vec3(12, 0, 0));
}

TEST_F(LifecycleTest, SiblingOrderAndSearch) {
    SceneObject& root = engine.world.CreateObject("root");
    SceneObject& first = engine.world.CreateObject("first", &root);
    SceneObject& second = engine.world.CreateObject("second", &root);
    engine.world.CreateObject("deep", &second).AddComponent<Recorder>("d");
    second.SetAsFirstSibling();
    EXPECT_EQ(second.SiblingIndex(), 0u);
    EXPECT_EQ(first.SiblingIndex(), 1u);
    // The path lists child names from the root down, separated by slashes.
    EXPECT_NE(root.Find("second/deep"), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(), nullptr);
    second.SetActive(false);
    // The object "deep" is active itself, but an inactive ancestor hides it from searches that do
    // not ask for inactive objects.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(engine.world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine.world.FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, WorldRotationsComposeAndEulerAnglesKeepWhatWasSet) {
    SceneObject& parent = engine.world.CreateObject("parent");
    parent.SetLocalEulerAngles({0, 90, 0});
    SceneObject& child = engine.world.CreateObject("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    const engine::Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 0.f, 1e-5f);
    EXPECT_NEAR(p.z, -1.f, 1e-5f);  // a yaw of +90 turns +x into -z
    child.SetLocalEulerAngles({0, 360, 0});
    // The angles are kept as given; a rotation alone could not tell 360 from 0.
    EXPECT_EQ(child.LocalEulerAngles(), engine::Vec3(0, 360, 0));
    const engine::Vec3 e = engine::EulerFromQuat(engine::QuatFromEuler({30, 40, 50}));
    EXPECT_NEAR(e.x, 30.f, 1e-3f);
    EXPECT_NEAR(e.y, 40.f, 1e-3f);
    EXPECT_NEAR(e.z, 50.f, 1e-3f);
}

}  // namespace

namespace {

TEST(WorldTeardown, ObjectsMadeByOnDestroyAtShutdownAreTornDownToo) {
    // Makes a new object while the world is being torn down, so the teardown has to go on until
    // nothing is left rather than visit just the objects it began with.
    struct LateMaker : engine::Component {
        void OnDestroy() override {
            engine::SceneObject& late = GetWorld().CreateObject("late");
            late.AddComponent<Recorder>("late");
        }
    };
    // Cleared by hand, as this test does not use the fixture.
    g_calls.clear();
    {
        // The inner block destroys the engine before the calls are counted: twenty makers, so
        // twenty late objects.
        engine::Engine engine({.seed = 1});
        for (int i = 0; i < 20; ++i) engine.world.CreateObject("maker").AddComponent<LateMaker>();
    }
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.OnDestroy"), 20);
}

}  // namespace
