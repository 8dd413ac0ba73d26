/*
 * Registers a scene with a single object, whose component draws nothing itself but tweens the
 * engine's clear colour.
 */
#include "app/PlaceholderScene.h"

#include "engine/Engine.h"

namespace app {

namespace {
class BackgroundPulse : public engine::Component {
public:
    // Starts from the clear colour as it stands; -1 loops with Yoyo swing there and back without
    // end, three seconds each way.
    void Start() override {
        engine::Engine& e = engine::Engine::Current();
        engine::TweenTo(
            *this, [&e] { return e.clearColor; }, [&e](engine::Color c) { e.clearColor = c; },
            engine::Color(0.98f, 0.85f, 0.55f, 1.f), 3.f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
};
}  // namespace

void RegisterPlaceholderScene(engine::World& world) {
    world.RegisterScene(kPlaceholderScene, [](engine::World& w, engine::Scene&) {
        w.CreateObject("Background").AddComponent<BackgroundPulse>();
    });
}

}  // namespace app
