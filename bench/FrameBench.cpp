// One frame of a busy world: 10,000 active objects with an updating component, 5,000 tweens.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

// Times Engine::Step alone: the world is filled once before the loop, so making the objects and
// tweens stays out of the figure. Spinner turns its owner one degree further on each Update.
class Spinner : public engine::Component {
public:
    void Update() override { Owner().SetLocalEulerAngles({0.f, angle_ += 1.f, 0.f}); }

private:
    float angle_ = 0.f;
};

void BM_FrameWith10kObjects5kTweens(benchmark::State& state) {
    engine::Engine engine({.seed = 1});
    engine::SceneObject& root = engine.world.CreateObject("Root");
    for (int i = 0; i < 10000; ++i) {
        engine::SceneObject& o = engine.world.CreateObject("Object", &root);
        o.AddComponent<Spinner>();
        // Even indices get a tween, half of the 10,000. Targets form a grid 100 wide: i = 1234
        // goes to (34, 0, 12).
        if (i % 2 == 0) {
            engine::TweenLocalPosition(o, {float(i % 100), 0.f, float(i / 100)}, 2.f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    for (auto _ : state) engine.Step(1.f / 60.f);
    state.counters["objects"] = 10000;
    state.counters["tweens"] = double(engine.tweens.Count());
}
BENCHMARK(BM_FrameWith10kObjects5kTweens)->Unit(benchmark::kMillisecond);

}  // namespace
