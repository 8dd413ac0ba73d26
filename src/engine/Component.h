// Behaviour attached to a scene object. Hooks run in this order over a component's life:
// Awake (once, when its object is first active), OnEnable, Start (before its first Update),
// Update and LateUpdate each frame, OnDisable, OnDestroy (at the end of the frame it is destroyed in).
#pragma once

#include "engine/Object.h"

namespace engine {

class SceneObject;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The object this component is attached to.
    SceneObject& Owner() const { return *owner_; }
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True when enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // True from the Destroy request on, although the component stays usable until the frame ends.
    bool IsDestroying() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world stops calling a component whose Update or LateUpdate is left as it is here:
    // overrides must not call these.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    size_t updateSlot_ = 0;   // in the world's list of every live component
    size_t updaterSlot_ = 0;  // in its lists of the components that may have an Update, a LateUpdate
    size_t lateUpdaterSlot_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool destroying_ = false;
    bool awaitingBuild_ = false;  // Awake is due when the template or scene being built is wired
    bool tornDown_ = false;
};

}  // namespace engine
