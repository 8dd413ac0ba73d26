// A headless engine with a canvas on a 1080 x 1920 screen, and a mouse that acts as finger 0.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The canvas has the same size as the screen, so its scale is 1 and tests can use canvas positions
// directly as touch positions.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine.input.SetScreen({1080.f, 1920.f}, 160.f);
        canvasObject.AddComponent<engine::Canvas>();
    }

    // An element with an image (which takes touches), centred at `center` on the canvas.
    engine::SceneObject& Panel(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                               engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = engine.world.CreateObject(name, parent ? parent : &canvasObject);
        auto& rt = o.AddComponent<engine::RectTransform>();
        // With both anchors on the parent's lower-left corner, sizeDelta is the full size and a
        // nested panel's centre counts from that corner, not from the canvas's.
        rt.anchorMin = rt.anchorMax = {0.f, 0.f};
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(center);
        o.AddComponent<engine::Image>();
        return o;
    }

    void Step() { engine.Step(1.f / 60.f); }
    void MoveTo(engine::Vec2 p) {
        engine.input.OnMouseMove(p);
        Step();
    }
    void Press(engine::Vec2 p) {
        engine.input.OnMouseMove(p);
        engine.input.OnMouseButton(engine::MouseButton::Left, true);
        Step();
    }
    void Release(engine::Vec2 p) {
        engine.input.OnMouseMove(p);
        engine.input.OnMouseButton(engine::MouseButton::Left, false);
        Step();
    }
    void Tap(engine::Vec2 p) {
        // Two frames, so the button is seen down before it is seen up.
        Press(p);
        Release(p);
    }
    bool OverControl(engine::Vec2 p) {
        engine.input.OnMouseMove(p);
        // The event system has to process the move before it can answer for the new position.
        Step();
        return engine::EventSystem::Current()->IsPointerOverControl(0);
    }

    // Must precede canvasObject, which is created in its world. Members of derived fixtures are
    // destroyed before it.
    engine::Engine engine{{.seed = 1}};
    engine::SceneObject& canvasObject = engine.world.CreateObject("Canvas");
};
