/*
 * Registers a scene builder that puts a stretched backdrop and the tuning panel on one canvas. The
 * panel is built first because its toggle is handed to a small helper component, which switches it
 * on from the first update rather than while the scene is being built.
 */
#include "app/TuningScene.h"

#include "data/TuningPanelBuilder.h"
#include "data/UITuning.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace app {

using namespace engine;

namespace {

const Color kBackdrop{0.42f, 0.7f, 1.f, 1.f};

// Taps the toggle once the panel has hidden itself on its first frame.
class OpenTuning : public Component {
public:
    Weak<Toggle> toggle;

    void Update() override {
        if (Toggle* t = toggle.Get()) t->SetIsOn(true);
        // Runs once only; left enabled, it would turn the toggle back on every frame and the panel
        // could not be closed.
        SetEnabled(false);
    }
};

}  // namespace

void RegisterTuningScene(World& world) {
    world.RegisterScene(kTuningScene, [](World& w, Scene&) {
        Engine::Current().clearColor = kBackdrop;
        SceneObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        CreatePanel(w, canvas, "Background", kBackdrop, false)
            .Owner()
            .GetComponent<RectTransform>()
            ->Stretch();
        Orvo::UITuning& tuning = Orvo::BuildTuningPanel(w, canvas);
        canvas.AddComponent<OpenTuning>().toggle = tuning.toggleHide;
    });
}

}  // namespace app
