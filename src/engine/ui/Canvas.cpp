/*
 * Keeps the world's list of enabled canvases up to date and derives a canvas's scale and size from
 * the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::vector<Canvas*>& Canvas::Enabled(const World& world) {
    return world.canvases_;
}

void Canvas::OnEnable() {
    GetWorld().canvases_.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetWorld().canvases_, this);
}

void Canvas::Awake() {
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    EventSystem::Ensure(GetWorld());
}

Vec2 Canvas::ScreenSize() const {
    return Engine::HasCurrent() ? Engine::Current().input.ScreenSize() : referenceResolution;
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = ScreenSize();
    // The tighter axis decides: a 1080 x 2400 window gives min(1, 1.25) = 1, so Size() is 1080 x
    // 2400.
    const float s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // A window of zero size must not make Size() divide by zero.
    return s > 0.f ? s : 1.f;
}

Vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

}  // namespace engine
