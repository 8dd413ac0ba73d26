// Where a UI element sits inside its parent's rectangle. Anchors (0..1 of the parent) give a
// reference area; the size adds `sizeDelta` to the anchors' span; the pivot is the point of the
// element that the anchored position places. The anchored position is the object's local
// position (x, y), so position tweens move UI elements too; local scale and the z rotation apply
// about the pivot.
//
//   auto& rt = button.AddComponent<RectTransform>();
//   rt.anchorMin = rt.anchorMax = {0.5f, 0.f};   // bottom centre of the parent
//   rt.sizeDelta = {600, 160};
//   rt.SetAnchoredPosition({0, 240});
#pragma once

#include "engine/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100.f};  // canvas units
    // Spans the whole screen, under the safe-area insets too, wherever it sits: backdrops and dims.
    bool fullScreen = false;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Anchors spanning the whole parent, inset by `margin` on every side.
    void Stretch(float margin = 0.f);
    // Anchors and pivot at one point of the parent (0..1), with a fixed size.
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = Vec2(0.f));

    // --- computed layout (canvas units unless named otherwise)
    // The rectangle in the parent's layout space; children anchor to it.
    UiRect LayoutRect() const;
    Vec2 Size() const { return LayoutRect().Size(); }
    // Maps this element's layout space (with its own scale and rotation) to screen pixels.
    Mat3 ScreenMatrix() const;
    // Bounds of the element on the screen, in pixels (y up), and on the canvas.
    UiRect ScreenRect() const;
    UiRect CanvasRect() const;
    // A screen pixel in this element's layout space (the space of LayoutRect).
    Vec2 ScreenToLayout(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return LayoutRect().Contains(ScreenToLayout(screen)); }
    Canvas* GetCanvas() const;

    // The rectangle an element with these settings gets inside `parent`.
    UiRect LayoutIn(const UiRect& parent) const;
    // The element's own transform about its pivot, applied after the parent's matrix.
    Mat3 LocalMatrix(const UiRect& layout) const;

private:
    // The nearest ancestor's rectangle, or the canvas's; sets `parentMatrix` to match.
    UiRect ParentLayout(Mat3& parentMatrix) const;
};

}  // namespace engine
