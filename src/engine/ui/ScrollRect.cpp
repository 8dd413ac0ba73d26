/*
 * Scrolls by writing the content's anchored position, measuring in the viewport's layout space.
 * OnBeginDrag records the start of finger and content, OnDrag places the content from those, and
 * LateUpdate samples its speed during a drag and moves it afterwards. Offset measures how far the
 * limits are broken, and SetContentPosition applies the axis locks and emits the change.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Pulling past an end moves the content less and less, up to at most one view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // Pulling 100 past the end of a 500 view gives (1 - 1/1.11) * 500, about 50 units of visible
    // overshoot.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target`, as camera and UI code use for smooth follow.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x with a polynomial. It stays between 0 and 1 for any positive step, so a
    // long frame does not make the spring blow up.
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has reached or crossed the target from either side; stopping there
    // prevents oscillation.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

}  // namespace

const RectTransform* ScrollRect::View() const {
    if (const RectTransform* v = viewport.Get()) return v;
    return Owner().GetComponent<RectTransform>();
}

UiRect ScrollRect::ViewBounds() const {
    const RectTransform* v = View();
    if (!v) return {};
    // The content lays out in the viewport's space, so the two rectangles compare directly.
    return v->LayoutRect();
}

UiRect ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    if (!c) return ViewBounds();
    UiRect r = c->LayoutRect();
    // Content smaller than the view behaves as if it filled it from the top left.
    const UiRect view = ViewBounds();
    // Growing only right and down keeps the left and top edges fixed, so small content rests
    // against them.
    r.max.x = std::max(r.max.x, r.min.x + view.Size().x);
    r.min.y = std::min(r.min.y, r.max.y - view.Size().y);
    return r;
}

Vec2 ScrollRect::NormalizedPosition() const {
    const UiRect view = ViewBounds(), bounds = ContentBounds();
    const Vec2 hidden = bounds.Size() - view.Size();
    Vec2 n{0.f};
    for (int axis = 0; axis < 2; ++axis) {
        // With the view at 0 to 500 and content at -200 to 800, 500 units are hidden and the
        // result is 200/500 = 0.4. An axis with nothing hidden stays 0.
        if (hidden[axis] > 0.001f) n[axis] = (view.min[axis] - bounds.min[axis]) / hidden[axis];
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiRect view = ViewBounds(), bounds = ContentBounds();
    const Vec2 hidden = bounds.Size() - view.Size();
    Vec2 anchored = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (hidden[axis] <= 0.001f) continue;
        // Inverts NormalizedPosition: 1 puts the content's minimum a full hidden length before the
        // view's, so their maximum edges meet.
        const float wantedMin = view.min[axis] - position[axis] * hidden[axis];
        anchored[axis] += wantedMin - bounds.min[axis];
    }
    SetContentPosition(anchored);
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset{0.f};
    if (movementType == MovementType::Unrestricted) return offset;
    const UiRect view = ViewBounds(), bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float min = bounds.min[axis] + delta[axis], max = bounds.max[axis] + delta[axis];
        // ContentBounds is at least as large as the view, so a gap can open at only one end. A
        // left edge at 30 in a view starting at 0 gives -30.
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset * AxisMask();
}

void ScrollRect::SetContentPosition(Vec2 position) {
    if (RectTransform* c = content.Get()) {
        const Vec2 mask = AxisMask();
        const Vec2 old = c->AnchoredPosition();
        // A locked axis keeps its old value, and a move that changes nothing emits nothing.
        const Vec2 next = position * mask + old * (Vec2(1.f) - mask);
        if (next == old) return;
        c->SetAnchoredPosition(next);
        onValueChanged.Emit(NormalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    const RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    dragging_ = true;
    velocity_ = Vec2(0.f);
    pointerStart_ = v->ScreenToLayout(e.position);
    contentStart_ = c->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!dragging_ || !v || !c) return;
    // Measured from the start of the drag rather than the last frame, so resistance does not build
    // up on itself. The viewport's space serves as reference because the content's own rectangle
    // moves.
    Vec2 position = contentStart_ + (v->ScreenToLayout(e.position) - pointerStart_);
    const Vec2 offset = Offset(position - c->AnchoredPosition());
    if (movementType != MovementType::Unrestricted) position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past an end, the content follows the finger less and less.
        const Vec2 viewSize = ViewBounds().Size();
        // The offset has already brought the position back to the limit; this lets part of the
        // pull through. Pulled 100 too far right, offset is -100 and subtracting about -50 leaves
        // the content 50 past the end.
        for (int axis = 0; axis < 2; ++axis) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Engine::Current().time.DeltaTime();
    const Vec2 position = c->AnchoredPosition();
    if (!dragging_ && dt > 0.f) {
        const Vec2 offset = Offset(Vec2(0.f));
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.f) {
                float speed = velocity_[axis];
                // The spring takes over the release speed, so a fling past the end carries on
                // smoothly before returning.
                next[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < 1.f ? 0.f : speed;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of frame rate.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
                next[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.f;
            }
        }
        // Trims the planned step before it is applied, so clamped content stops exactly at its
        // limit.
        if (movementType == MovementType::Clamped) next += Offset(next - position);
        if (next != position) SetContentPosition(next);
    }
    if (dragging_ && inertia && dt > 0.f) {
        // Speed comes from how far the content really moved, resistance included. Blending in
        // about 17% per frame at 60 frames a second smooths uneven finger movement.
        const Vec2 speed = (c->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = glm::mix(velocity_, speed, std::min(1.f, dt * 10.f));
    }
    // Stored outside drags too, so a new drag does not count earlier movement as speed.
    previousPosition_ = c->AnchoredPosition();
}

}  // namespace engine
