/*
 * Keeps inactive clones on a stack: the constructor fills it, Spawn takes from the back and
 * Despawn puts objects back there. When the stack runs out, Spawn makes a new clone.
 */
#include "core/ObjectPool.h"

namespace Orvo {

ObjectPool::ObjectPool(engine::World& world, engine::Template what, engine::SceneObject* parent, int capacity)
    : world_(&world), template_(std::move(what)), parent_(parent) {
    for (int i = 0; i < capacity; ++i) {
        if (engine::SceneObject* clone = Create()) free_.emplace_back(clone);
    }
}

engine::SceneObject* ObjectPool::Create() {
    if (!world_ || !template_) return nullptr;
    engine::SceneObject* clone = world_->Instantiate(template_, parent_.Get());
    if (!clone) return nullptr;
    // Clones start inactive and Spawn hands them out that way, so the caller activates them.
    clone->SetActive(false);
    ++created_;
    return clone;
}

engine::SceneObject* ObjectPool::Spawn() {
    while (!free_.empty()) {
        engine::Weak<engine::SceneObject> top = free_.back();
        free_.pop_back();
        // A pooled object may have been destroyed meanwhile; such entries are dropped and the next
        // one is tried.
        if (engine::SceneObject* object = top.Get(); object && !object->IsDestroying()) return object;
    }
    return Create();
}

void ObjectPool::Despawn(engine::SceneObject& object) {
    object.SetActive(false);
    free_.emplace_back(&object);
}

}  // namespace Orvo
