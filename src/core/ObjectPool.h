// A stack of reusable clones of a template. `T` is the component on the template's root object.
// Spawn and Despawn leave activation to the caller.
//
//   ObjectPool<Coin> coins(coinTemplate, 5);
//   Coin* coin = coins.Spawn();
//   coin->Owner().SetActive(true);
//   ...
//   coin->Owner().SetActive(false);
//   coins.Despawn(coin);
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Orvo {

template <typename T>
class ObjectPool {
public:
    ObjectPool(engine::Template toClone, int capacity) : objectTemplate(std::move(toClone)) {
        inactive.reserve(size_t(std::max(capacity, 0)));
    }

    // The most recently despawned object still alive, else a fresh clone under `parent`; null
    // (logged) when the template cannot be built or its root lacks a T.
    T* Spawn(engine::SceneObject* parent = nullptr) {
        while (!inactive.empty()) {
            T* reused = inactive.back().Get();
            inactive.pop_back();
            if (reused) return reused;  // pooled objects die with their scene; skip those
        }
        engine::World& world = engine::Engine::Current().world;
        engine::SceneObject* object = world.Instantiate(objectTemplate, parent);
        if (!object) return nullptr;
        T* spawned = object->GetComponent<T>();
        if (!spawned) {
            engine::Log::Error(engine::Format("Template '{0}' has no pooled component", objectTemplate.name));
            world.Destroy(*object);
        }
        return spawned;
    }

    // Keeps `obj` for the next Spawn; null, or an object already in the pool, is ignored.
    void Despawn(T* obj) {
        if (!obj) return;
        if (std::any_of(inactive.begin(), inactive.end(),
                        [obj](const engine::Weak<T>& w) { return w == obj; }))
            return;
        inactive.emplace_back(obj);
    }

    // Objects ready for reuse, including any destroyed since they were despawned.
    size_t InactiveCount() const { return inactive.size(); }

private:
    std::vector<engine::Weak<T>> inactive;  // a stack: the back is spawned first
    engine::Template objectTemplate;        // cloned when the stack is empty
};

}  // namespace Orvo
