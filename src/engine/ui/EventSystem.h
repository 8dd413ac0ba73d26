// Turns this frame's touches (and the hovering mouse) into pointer events for the topmost UI
// element under each finger, and answers whether a finger is over a control. Every canvas makes
// sure one exists; it runs in its own Update, which does not depend on the order of other updates
// because IsPointerOverControl tests the finger's current position.
//
//   if (auto* es = EventSystem::Current(); es && es->IsPointerOverControl(touch.fingerId)) return;
#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerOverUi.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

class World;

class EventSystem : public Component {
public:
    float dragThreshold = 0.f;  // pixels a finger moves before a drag starts; 0: 0.06 inch

    // The event system of the running engine's world; null if there is none.
    static EventSystem* Current();
    // Creates one (kept across scene loads) unless the world has one already.
    static EventSystem& Ensure(World& world);
    // The topmost object under a screen point whose graphic takes touches, as the UI is now; null
    // if none.
    static SceneObject* Raycast(const World& world, Vec2 screen);

    // True when the finger (or, for finger 0, the mouse while no finger is down) is over a control.
    bool IsPointerOverControl(int fingerId) const;
    // The object under the finger, as this frame's events saw it.
    SceneObject* HoveredObject(int fingerId) const;

    SceneObject* Selected() const { return selected_.Get(); }
    void SetSelected(SceneObject* object);

    // While enabled, this event system answers engine::IsPointerOverControl.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        std::vector<Weak<SceneObject>> hovered;  // the object under the pointer, then its ancestors
        Weak<SceneObject> press;
        Weak<SceneObject> drag;
        Vec2 pressPosition{0.f};
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void Hover(Pointer& p, SceneObject* target, const PointerEvent& e);
    void Press(Pointer& p, SceneObject* target, const PointerEvent& e);
    void Move(Pointer& p, const PointerEvent& e);
    void Release(Pointer& p, SceneObject* target, const PointerEvent& e, bool canceled);
    float DragThreshold() const;
    // The UI as this frame's first hit test found it: every later one in the frame reads the same.
    const UiElements& Elements() const;

    std::map<int, Pointer> pointers_;
    std::vector<int> seen_;  // the fingers of this frame's Update, kept for its room
    PointerOverControlTest previousTest_;
    Weak<SceneObject> selected_;
    mutable UiElements elements_;
    mutable long elementsFrame_ = -1;
};

}  // namespace engine
