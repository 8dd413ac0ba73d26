#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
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
    const float s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    return s > 0.f ? s : 1.f;
}

Vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

}  // namespace engine
