// What the event system tells the components under a pointer. A component takes part by also
// deriving from one of these interfaces; the event system finds them on the touched object and
// its ancestors.
//
//   class LevelList : public Component, public PointerHoverHandler {
//       void OnPointerEnter(const PointerEvent&) override { hovered = true; }
//       void OnPointerExit(const PointerEvent&) override { hovered = false; }
//   };
#pragma once

#include "engine/Math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0.f};       // screen pixels, y up
    Vec2 delta{0.f};          // pixels moved since the last frame
    Vec2 pressPosition{0.f};  // where the finger went down
};

// Enter and exit reach the object under the pointer and each of its ancestors.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) {}
    virtual void OnPointerExit(const PointerEvent& e) {}
};

// Down, up and click reach the nearest object (the touched one or an ancestor) with this handler.
// Click follows up when the finger lifts over the same object and no drag took the press over.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
};

// Drags reach the nearest object with this handler once the finger moved past the threshold.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnEndDrag(const PointerEvent& e) {}
};

// The selected object (the last one pressed, if it has this handler) hears when it gains or loses
// the selection; input fields edit while selected.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
