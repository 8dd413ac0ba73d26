// The objects whose lives bound a tween, a delayed call or a routine: the object it works on and
// every object its callbacks call into. It stops, without calling back, once any of them is gone,
// so a callback never reaches a receiver that died before the object it was started on.
//
//   DelayedCall(effect, 1.f, [effect] { effect->Hide(); });           // one owner
//   DelayedCall({effect, *this}, 1.f, [this, effect] { pool.Despawn(effect); });  // and a receiver
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Owners {
public:
    Owners(const Object& owner) { Add(owner); }
    Owners(std::initializer_list<std::reference_wrapper<const Object>> owners) {
        for (const Object& owner : owners) Add(owner);
    }

    void Add(const Object& owner) {
        if (count_ < kKept) {
            kept_[count_++] = owner.Life();
        } else {
            more_.push_back(owner.Life());
        }
    }
    // True while every owner lives.
    bool Alive() const {
        for (size_t i = 0; i < count_; ++i) {
            if (!kept_[i]->alive) return false;
        }
        for (auto& life : more_) {
            if (!life->alive) return false;
        }
        return true;
    }

private:
    // Nearly every tween or routine has one to three owners: those take no allocation of their own.
    static constexpr size_t kKept = 3;
    std::array<std::shared_ptr<detail::LifeToken>, kKept> kept_;
    size_t count_ = 0;
    std::vector<std::shared_ptr<detail::LifeToken>> more_;
};

}  // namespace engine
