/*
 * Tracks one Pointer record per finger and turns input into enter, exit, press, drag, click and
 * selection calls on UI components. Each frame, Update hit-tests a touch, then passes the target
 * through Hover and whichever of Press, Move and Release fits its phase; the mouse shares record 0
 * with finger 0. Press chooses the objects that later drag and release events go to, wherever the
 * finger has moved since. Records hold weak handles, because a handler may destroy objects between
 * events. Hit tests within a frame share one collected snapshot of the UI.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Calls `fn` on every component of `object` that implements H. Handlers may destroy things, so
// each is looked up through a weak handle when its turn comes.
template <typename H, typename Fn>
void Send(SceneObject* object, Fn fn) {
    if (!object) return;
    std::vector<Weak<Component>> targets;
    // The list is complete before the first call, so components that a handler adds do not receive
    // this event.
    for (Component* c : object->GetComponents<Component>()) {
        if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) targets.emplace_back(c);
    }
    for (auto& t : targets) {
        if (Component* c = t.Get()) fn(*dynamic_cast<H*>(c));
    }
}

// The touched object or its nearest ancestor with a handler of kind H.
template <typename H>
SceneObject* FindHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        for (Component* c : o->GetComponents<Component>()) {
            // Disabled handlers do not stop the climb, so a touch on a label reaches the enabled
            // button above it.
            if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

bool Contains(const std::vector<Weak<SceneObject>>& chain, const SceneObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const Weak<SceneObject>& w) { return w.Get() == o; });
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().world.FindObjectOfType<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Ensure(World& world) {
    if (auto* existing = world.FindObjectOfType<EventSystem>(true)) return *existing;
    SceneObject& object = world.CreateObject("EventSystem");
    auto& system = object.AddComponent<EventSystem>();
    world.DontDestroyOnLoad(object);
    return system;
}

SceneObject* EventSystem::Raycast(const World& world, Vec2 screen) {
    // Collects afresh, unlike Elements(), so it also sees changes made earlier in the same frame.
    UiElements elements;
    elements.Collect(world);
    return elements.HitTest(screen);
}

const UiElements& EventSystem::Elements() const {
    const long frame = Engine::Current().time.FrameCount();
    // The first caller in a frame pays for the collection; UI changes made after that show up in
    // hit tests from the next frame on.
    if (elementsFrame_ != frame) {
        elements_.Collect(GetWorld());
        elementsFrame_ = frame;
    }
    return elements_;
}

void EventSystem::OnEnable() {
    // The test captures this object, so OnDisable has to take it out again; the one it replaced is
    // kept to be put back then.
    previousTest_ =
        SetPointerOverControlTest([this](int fingerId) { return IsPointerOverControl(fingerId); });
}

void EventSystem::OnDisable() {
    SetPointerOverControlTest(std::move(previousTest_));
}

bool EventSystem::IsPointerOverControl(int fingerId) const {
    const Input& input = Engine::Current().input;
    for (const Touch& t : input.Touches()) {
        // A touch with this id takes precedence over the mouse, which is consulted for finger 0
        // only when no such touch exists.
        if (t.fingerId == fingerId) return Elements().HitTest(t.position) != nullptr;
    }
    if (fingerId == 0 && input.MousePresent()) return Elements().HitTest(input.MousePosition()) != nullptr;
    return false;
}

SceneObject* EventSystem::HoveredObject(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() || it->second.hovered.empty() ? nullptr : it->second.hovered.front().Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the handlers run, so one that asks for the selection already gets the new
    // object.
    selected_ = object;
    Send<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

float EventSystem::DragThreshold() const {
    // At 200 dpi this gives 12 pixels; at 50 dpi the computed 3 is raised to 4.
    return dragThreshold > 0.f ? dragThreshold : std::max(4.f, Engine::Current().input.Dpi() * 0.06f);
}

void EventSystem::Update() {
    const Input& input = Engine::Current().input;
    std::vector<int>& seen = seen_;
    seen.clear();
    for (const Touch& t : input.Touches()) {
        Pointer& p = pointers_[t.fingerId];
        // Press has not stored the position yet when a touch begins, so the event takes it from
        // the touch itself.
        const PointerEvent e{t.fingerId, t.position, t.deltaPosition,
                             t.phase == TouchPhase::Began ? t.position : p.pressPosition};
        SceneObject* target = Elements().HitTest(t.position);
        Hover(p, target, e);
        if (t.phase == TouchPhase::Began) Press(p, target, e);
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) Move(p, e);
        const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (lifted) Release(p, target, e, t.phase == TouchPhase::Canceled);
        // A lifted finger leaves everything; the mouse stays where it is and keeps hovering.
        if (lifted && !(t.fingerId == 0 && input.MousePresent())) {
            Hover(p, nullptr, e);
            pointers_.erase(t.fingerId);
        } else {
            seen.push_back(t.fingerId);
        }
    }
    // Skipped when a touch has already handled record 0 this frame, so the mouse does not hover a
    // second time.
    if (input.MousePresent() && std::find(seen.begin(), seen.end(), 0) == seen.end()) {
        const PointerEvent e{0, input.MousePosition(), Vec2(0.f), input.MousePosition()};
        Hover(pointers_[0], Elements().HitTest(input.MousePosition()), e);
        seen.push_back(0);
    }
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        const PointerEvent e{it->first};
        // The finger vanished without a lifting phase. Its press and drag are closed as cancelled,
        // with no click, and the hover exits follow before the record goes.
        Release(it->second, nullptr, e, true);
        Hover(it->second, nullptr, e);
        it = pointers_.erase(it);
    }
}

void EventSystem::Hover(Pointer& p, SceneObject* target, const PointerEvent& e) {
    // A pointer resting on the same thing (or on nothing) changes nothing, and makes no list.
    size_t same = 0;
    SceneObject* rest = target;
    // Walks the new ancestor chain beside the stored one. Nothing has changed only if both end
    // together; a destroyed entry reads as null and so counts as a difference.
    for (; rest && same < p.hovered.size() && p.hovered[same].Get() == rest; rest = rest->Parent()) ++same;
    if (!rest && same == p.hovered.size()) return;
    std::vector<Weak<SceneObject>> chain;
    for (SceneObject* o = target; o; o = o->Parent()) chain.emplace_back(o);
    const auto old = std::move(p.hovered);
    // Stored before any handler runs, so HoveredObject already answers with the new target from
    // inside one.
    p.hovered = chain;
    for (const auto& w : old) {
        // Shared ancestors get neither call: moving from a label to the button that holds it sends
        // an exit to the label alone.
        if (SceneObject* o = w.Get(); o && !Contains(chain, o)) {
            Send<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.OnPointerExit(e); });
        }
    }
    for (const auto& w : chain) {
        if (SceneObject* o = w.Get(); o && !Contains(old, o)) {
            Send<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.OnPointerEnter(e); });
        }
    }
}

void EventSystem::Press(Pointer& p, SceneObject* target, const PointerEvent& e) {
    p.pressPosition = e.position;
    p.press = FindHandler<PointerPressHandler>(target);
    p.drag = FindHandler<PointerDragHandler>(target);
    p.dragging = false;
    p.eligibleForClick = true;
    // Pressing where no ancestor handles selection passes null, which clears the current
    // selection.
    SetSelected(FindHandler<SelectHandler>(target));
    Send<PointerPressHandler>(p.press.Get(), [&](PointerPressHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(Pointer& p, const PointerEvent& e) {
    SceneObject* drag = p.drag.Get();
    if (!drag) return;
    // Measured from the press point, not per frame, so slow movement adds up: at a threshold of
    // 12, three steps of 4 pixels in one direction start the drag.
    if (!p.dragging && glm::length(e.position - p.pressPosition) >= DragThreshold()) {
        p.dragging = true;
        // Once a drag has begun, the release no longer clicks, even if the finger returns to where
        // it started.
        p.eligibleForClick = false;
        Send<PointerDragHandler>(drag, [&](PointerDragHandler& h) { h.OnBeginDrag(e); });
        // A drag of something else (a scroll view under a button) takes the press away.
        if (SceneObject* press = p.press.Get(); press && press != drag) {
            Send<PointerPressHandler>(press, [&](PointerPressHandler& h) { h.OnPointerUp(e); });
            p.press.Reset();
        }
    } else if (p.dragging && (e.delta.x != 0.f || e.delta.y != 0.f)) {
        Send<PointerDragHandler>(drag, [&](PointerDragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::Release(Pointer& p, SceneObject* target, const PointerEvent& e, bool canceled) {
    if (SceneObject* press = p.press.Get()) {
        Send<PointerPressHandler>(press, [&](PointerPressHandler& h) { h.OnPointerUp(e); });
        bool over = false;
        for (SceneObject* o = target; o; o = o->Parent()) over = over || o == press;
        // The press handle is read again because OnPointerUp may have destroyed the object. A
        // click also needs the finger to lift over the pressed object or a descendant of it.
        if (p.eligibleForClick && !canceled && over && p.press.Get()) {
            Send<PointerPressHandler>(press, [&](PointerPressHandler& h) { h.OnPointerClick(e); });
        }
    }
    // Runs for cancelled touches too, so a drag that began gets its end as long as the dragged
    // object still exists.
    if (p.dragging) {
        if (SceneObject* drag = p.drag.Get())
            Send<PointerDragHandler>(drag, [&](PointerDragHandler& h) { h.OnEndDrag(e); });
    }
    p.press.Reset();
    p.drag.Reset();
    p.dragging = false;
    p.eligibleForClick = false;
}

}  // namespace engine
