/*
 * Checks that tweens, delayed calls and routines tied to several objects end as soon as one of
 * them is destroyed, even while the object they run on lives on. Each case starts the same work
 * twice on one owner, for a receiver that stays and for one destroyed midway. The first shows that
 * the work does fire, the second that its callback goes silent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"

namespace {

using engine::Engine;
using engine::SceneObject;

// What a callback calls into: a component on an object other than the one the work runs on.
struct Receiver : engine::Component {
    explicit Receiver(int& c) : calls(c) {}
    void Hit() { ++calls; }
    // Resumes inside this component after the wait, so a routine outliving its receiver would call
    // Hit on a freed object.
    engine::Routine HitAfter(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        Hit();
    }
    int& calls;
};

TEST(Owners, AReceiverDestroyedBeforeTheOwnerIsNeverCalled) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& owner, Receiver& receiver)> start;
    } cases[] = {
        {"tween completion",
         [](SceneObject& owner, Receiver& r) {
             engine::TweenLocalPosition(owner, {1, 0, 0}, 0.5f).LinkTo(r).OnComplete([&r] { r.Hit(); });
         }},
        {"value tween setter",
         [](SceneObject& owner, Receiver& r) {
             engine::TweenFloat({owner, r}, 0.f, 1.f, 0.5f, [&r](float) { r.Hit(); });
         }},
        {"delayed call",
         [](SceneObject& owner, Receiver& r) {
             engine::DelayedCall({owner, r}, 0.5f, [&r] { r.Hit(); });
         }},
        {"delayed call with the receiver as its fourth owner",
         [](SceneObject& owner, Receiver& r) {
             // The repeated owner fills the first three places, so only the last one can end the
             // call.
             engine::DelayedCall({owner, owner, owner, r}, 0.5f, [&r] { r.Hit(); });
         }},
        {"member routine",
         [](SceneObject& owner, Receiver& r) {
             engine::StartRoutine({owner, r}, r.HitAfter(0.5f));
         }},
    };
    for (const Case& c : cases) {
        Engine engine({.seed = 1});
        SceneObject& owner = engine.world.CreateObject("owner");
        int keptCalls = 0, goneCalls = 0;
        Receiver& kept = engine.world.CreateObject("kept").AddComponent<Receiver>(keptCalls);
        Receiver& gone = engine.world.CreateObject("gone").AddComponent<Receiver>(goneCalls);
        c.start(owner, kept);
        c.start(owner, gone);
        engine.Step(0.1f);
        // The value tween's setter may already have run during the first step, so the count is
        // compared with this and not with zero.
        const int callsBefore = goneCalls;
        engine.world.Destroy(gone.Owner());
        engine.world.FlushDestroyed();  // freed now, not at the end of the next frame
        // Takes the clock to about 1.1 s, well past the 0.5 s every case waits or runs for.
        for (int i = 0; i < 10; ++i) engine.Step(0.1f);
        EXPECT_GT(keptCalls, 0) << c.what << ": a living receiver is called";
        EXPECT_EQ(goneCalls, callsBefore) << c.what;
        EXPECT_EQ(engine.tweens.Count() + engine.routines.Count(), 0u) << c.what << ": nothing left running";
    }
}

}  // namespace
