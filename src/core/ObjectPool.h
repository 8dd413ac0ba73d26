// A stack of reusable clones of one template. Spawn takes a free clone (cloning a new one when
// none is free); Despawn gives it back. Clones belong to the parent given at construction, so
// they die with it; the pool only holds weak handles.
//
//   ObjectPool pool(world, breakTemplate, &gameplayObject, 5);
//   SceneObject* fx = pool.Spawn();
//   ...
//   pool.Despawn(*fx);
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/World.h"

namespace Orvo {

class ObjectPool {
public:
    ObjectPool() = default;
    // Clones `capacity` inactive objects under `parent` up front.
    ObjectPool(engine::World& world, engine::Template what, engine::SceneObject* parent, int capacity);

    // A clone, still inactive; null when the template cannot be built.
    engine::SceneObject* Spawn();
    void Despawn(engine::SceneObject& object);
    size_t FreeCount() const { return free_.size(); }
    size_t CreatedCount() const { return created_; }

private:
    engine::SceneObject* Create();

    engine::World* world_ = nullptr;
    engine::Template template_;
    engine::Weak<engine::SceneObject> parent_;
    std::vector<engine::Weak<engine::SceneObject>> free_;
    size_t created_ = 0;
};

}  // namespace Orvo
