/*
 * Links a component's enabled flag and default frame hooks to its owner's world. enableCalled_
 * pairs the hooks, so disabling a component that never had OnEnable does not call OnDisable.
 */
#include "engine/Component.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        if (owner_->ActiveInHierarchy()) owner_->GetWorld().Activate(*this);
    } else if (enableCalled_) {
        // Cleared before the hook, so a SetEnabled(false) reached from inside OnDisable can not
        // run it twice.
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::Update() {
    if (owner_) owner_->GetWorld().DropUpdater(*this);
}

void Component::LateUpdate() {
    if (owner_) owner_->GetWorld().DropLateUpdater(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_->ActiveInHierarchy();
}

}  // namespace engine
