/*
 * Keeps the world's list of enabled canvases and converts screen pixels to canvas units. The
 * rectangles share one scale factor, taken from the safe area, so the safe and the whole-screen
 * one lie in the same coordinates. Without a running engine, the reference resolution stands in
 * for the window.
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

UiRect SafeScreenArea() {
    const Input& input = Engine::Current().input;
    const Vec2 screen = input.ScreenSize();
    const Vec4 inset = input.SafeAreaInsets();  // left, top, right, bottom
    // Insets larger than the window give an empty rectangle, not an inverted one.
    const Vec2 min{std::min(inset.x, screen.x), std::min(inset.w, screen.y)};
    return {min, glm::max(min, Vec2(screen.x - inset.z, screen.y - inset.y))};
}

UiRect Canvas::RootRect() const {
    const float s = ScaleFactor();
    const UiRect safe = Engine::HasCurrent() ? SafeScreenArea() : UiRect{Vec2(0.f), referenceResolution};
    return {safe.min / s, safe.max / s};
}

UiRect Canvas::ScreenRect() const {
    return {Vec2(0.f), ScreenSize() / ScaleFactor()};
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = Engine::HasCurrent() ? SafeScreenArea().Size() : referenceResolution;
    // The tighter axis decides: a 540 x 1200 safe area gives min(0.5, 0.625) = 0.5, hence 1080 x
    // 2400 units.
    const float s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // An empty area scales by 1, because callers divide by the result.
    return s > 0.f ? s : 1.f;
}

Vec2 Canvas::Size() const {
    return RootRect().Size();
}

}  // namespace engine
