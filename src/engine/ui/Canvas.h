// The root of a UI tree. Screens are laid out for a 1080 x 1920 portrait reference; the canvas
// scales it uniformly so the whole reference area fits the window, and the spare room on the
// longer side widens (or heightens) the canvas, where anchored elements spread out.
// Canvases draw and take touches in `sortingOrder`, then in the order they were (last) enabled, so
// a screen shown again comes out on top of its equals. A canvas below another is part of it,
// unless it overrides the sorting: then it and all below it draw by its own order, as a root.
//
//   SceneObject& root = world.CreateObject("HomeCanvas");
//   root.AddComponent<Canvas>().sortingOrder = 10;
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas final : public Component {
public:
    Vec2 referenceResolution{1080.f, 1920.f};
    int sortingOrder = 0;
    bool overrideSorting = false;  // below another canvas: drawn by this one's sortingOrder

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in canvas units: the reference size, grown on one axis to the safe area's shape.
    Vec2 Size() const;
    Vec2 ScreenSize() const;
    // Where the canvas lies on the screen, in canvas units: inside the safe-area insets, so no
    // control sits under a notch.
    UiRect RootRect() const;
    // The whole screen in canvas units, insets and all: where backdrops and dims reach.
    UiRect ScreenRect() const;

    // Every enabled canvas on an active object of `world`, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled(const World& world);
};

// The screen less the safe-area insets, in pixels (y up).
UiRect SafeScreenArea();

}  // namespace engine
