// A scroll view: the content moves inside the viewport when dragged, glides on with inertia
// after release and springs back when pulled past its ends. The normalised position is 0 at the
// left / bottom end and 1 at the right / top end of each axis that can scroll.
//
//   scroll.content = contentRect;
//   scroll.viewport = viewportRect;   // give the viewport a RectMask to clip the content
//   scroll.vertical = false;
//   onScroll = scroll.onValueChanged.Connect([this](Vec2 p) { OnScroll(p); });
#pragma once

#include "engine/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Elastic, Clamped, Unrestricted };

class ScrollRect : public Component, public PointerDragHandler {
public:
    Weak<RectTransform> content;
    Weak<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    // Raised with the normalised position each time the scroll view moves its content.
    Signal<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    Vec2 Velocity() const { return velocity_; }  // canvas units per second
    void StopMovement() { velocity_ = Vec2(0.f); }

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override { dragging_ = false; }
    void LateUpdate() override;

private:
    const RectTransform* View() const;
    // The viewport's and the content's rectangles in the viewport's layout space.
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;
    // How far the content must move to be back inside its limits after moving by `delta`.
    Vec2 Offset(Vec2 delta) const;
    Vec2 AxisMask() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    void SetContentPosition(Vec2 position);

    bool dragging_ = false;
    Vec2 pointerStart_{0.f};
    Vec2 contentStart_{0.f};
    Vec2 velocity_{0.f};
    Vec2 previousPosition_{0.f};
};

}  // namespace engine
