// Shows or hides a screen's part held weakly: nothing happens once it is gone.
#pragma once

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Orvo {

inline void SetShown(const engine::Weak<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Weak<T>& component, bool shown) {
    if (T* c = component.Get()) c->Owner().SetActive(shown);
}

}  // namespace Orvo
