/*
 * Computes UI rectangles and matrices on demand by walking up the object tree; no result is
 * stored. A rectangle and its matrix must be used together: rectangles stay in unscaled, unrotated
 * layout units, while matrices gather scale and rotation on the way to pixels. The recursion
 * through the parents ends at the topmost canvas, which supplies the first rectangle and the
 * canvas scale, or at a full-screen element.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// A canvas below no other canvas lays out over the whole screen; nested ones are plain elements.
const Canvas* RootCanvasOn(const SceneObject& o) {
    const Canvas* canvas = o.GetComponent<Canvas>();
    if (!canvas) return nullptr;
    for (SceneObject* p = o.Parent(); p; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) return nullptr;
    }
    return canvas;
}
}  // namespace

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({position, Owner().LocalPosition().z});
}

void RectTransform::Stretch(float margin) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    // The size is added to the anchors' span, so it must be negative to inset: in a parent 400
    // wide, margin 10 leaves 380, centred when the pivot is 0.5.
    sizeDelta = Vec2(-2.f * margin);
    SetAnchoredPosition(Vec2(0.f));
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    SetAnchoredPosition(anchoredPosition);
}

// For a parent from 0 to 400 with both anchors and the pivot at 0.5, size 100 and position 20, the
// pivot lands at 220 and the element spans 170 to 270.
UiRect RectTransform::LayoutIn(const UiRect& parent) const {
    const Vec2 lo = parent.At(anchorMin), hi = parent.At(anchorMax);
    const Vec2 size = hi - lo + sizeDelta;
    const Vec2 pivotPoint = glm::mix(lo, hi, pivot) + AnchoredPosition();
    const Vec2 min = pivotPoint - size * pivot;
    return {min, min + size};
}

Mat3 RectTransform::LocalMatrix(const UiRect& layout) const {
    const Vec3 scale = Owner().LocalScale();
    const float angle = Owner().LocalEulerAngles().z;
    if (scale.x == 1.f && scale.y == 1.f && angle == 0.f) return Mat3(1.f);
    const Vec2 p = layout.At(pivot);
    // Read from right to left: the pivot moves to the origin, scale and rotation apply there, then
    // it moves back, so the pivot itself stays put.
    return Translate2D(p) * Rotate2D(angle) * Scale2D(Vec2(scale)) * Translate2D(-p);
}

UiRect RectTransform::ParentLayout(Mat3& parentMatrix) const {
    if (const Canvas* canvas = RootCanvasOn(Owner())) {
        parentMatrix = Scale2D(Vec2(canvas->ScaleFactor()));
        return canvas->RootRect();
    }
    // Ancestors without a RectTransform are passed over, so plain grouping objects do not affect
    // the layout.
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (const RectTransform* parent = o->GetComponent<RectTransform>()) {
            parentMatrix = parent->ScreenMatrix();
            return parent->LayoutRect();
        }
    }
    const Canvas* canvas = GetCanvas();
    parentMatrix = Scale2D(Vec2(canvas ? canvas->ScaleFactor() : 1.f));
    return canvas ? canvas->RootRect() : UiRect{};
}

UiRect RectTransform::LayoutRect() const {
    if (fullScreen) {
        const Canvas* canvas = GetCanvas();
        return canvas ? canvas->ScreenRect() : UiRect{};
    }
    Mat3 parentMatrix;
    const UiRect parent = ParentLayout(parentMatrix);
    // The topmost canvas takes the root rectangle as it is; its own anchors, size and position are
    // ignored.
    if (RootCanvasOn(Owner())) return parent;
    return LayoutIn(parent);
}

Mat3 RectTransform::ScreenMatrix() const {
    // Leaves out every ancestor's scale and rotation as well as the element's own, matching the
    // full-screen rectangle above.
    if (fullScreen) {
        const Canvas* canvas = GetCanvas();
        return Scale2D(Vec2(canvas ? canvas->ScaleFactor() : 1.f));
    }
    Mat3 parentMatrix;
    const UiRect parent = ParentLayout(parentMatrix);
    if (RootCanvasOn(Owner())) return parentMatrix;
    return parentMatrix * LocalMatrix(LayoutIn(parent));
}

UiRect RectTransform::ScreenRect() const {
    return TransformRect(ScreenMatrix(), LayoutRect());
}

UiRect RectTransform::CanvasRect() const {
    const Canvas* canvas = GetCanvas();
    const float s = canvas ? canvas->ScaleFactor() : 1.f;
    const UiRect r = ScreenRect();
    return {r.min / s, r.max / s};
}

Vec2 RectTransform::ScreenToLayout(Vec2 screen) const {
    return TransformPoint(glm::inverse(ScreenMatrix()), screen);
}

Canvas* RectTransform::GetCanvas() const {
    // The walk goes on past the first match, so the topmost canvas wins, the same one that
    // RootCanvasOn accepts.
    Canvas* found = nullptr;
    for (SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

}  // namespace engine
