// The objects whose lives bound a tween, a delayed call or a routine: the object it works on and
// every object its callbacks call into. It stops, without calling back, once any of them is gone,
// so a callback never reaches a receiver that died before the object it was started on.
//
//   DelayedCall(effect, 1.f, [effect] { effect->Hide(); });           // one owner
//   DelayedCall({effect, *this}, 1.f, [this, effect] { pool.Despawn(effect); });  // and a receiver
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Owners {
public:
    Owners(const Object& owner) : lives_{owner.Life()} {}
    Owners(std::initializer_list<std::reference_wrapper<const Object>> owners) {
        for (const Object& owner : owners) Add(owner);
    }

    void Add(const Object& owner) { lives_.push_back(owner.Life()); }
    // True while every owner lives.
    bool Alive() const {
        for (auto& life : lives_) {
            if (!life->alive) return false;
        }
        return true;
    }

private:
    std::vector<std::shared_ptr<detail::LifeToken>> lives_;
};

}  // namespace engine
