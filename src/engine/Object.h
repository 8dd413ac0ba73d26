// Base of everything the engine owns and may destroy, and the weak handle that outlives it.
//
//   Weak<Egg> egg = *eggComponent;   // reads as empty once the egg is destroyed
//   if (Egg* e = egg.Get()) e->Hide();
#pragma once

#include <memory>

namespace engine {

class Object;

namespace detail {
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    // The token weak handles hold; it reports `alive == false` from the moment this object is freed.
    const std::shared_ptr<detail::LifeToken>& Life() const { return life_; }

private:
    std::shared_ptr<detail::LifeToken> life_ = std::make_shared<detail::LifeToken>();
};

// A reference that reads as empty once its target has been destroyed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
    Weak(T& target) : Weak(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    // The target; only for a handle known to be alive.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<detail::LifeToken> life_;
};

}  // namespace engine
