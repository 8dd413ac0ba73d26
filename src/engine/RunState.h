// State that lives exactly as long as one Engine: run-long managers' bookkeeping, caches and the
// hooks that higher layers fill in. Entries are made on first use and destroyed in the reverse
// order of their making, so one made later may point into one made earlier.
//
//   struct SwitchHooks { std::function<bool()> sfxOn; };
//   engine.state.Get<SwitchHooks>().sfxOn = [] { return false; };
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState() { Clear(); }

    // The entry of type T, default-made on first use.
    template <typename T>
    T& Get() {
        if (T* existing = Find<T>()) return *existing;
        auto made = std::make_unique<Holder<T>>();
        T& value = made->value;
        const size_t slot = Slot<T>();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = made.get();
        entries_.push_back(std::move(made));
        return value;
    }

    // The entry of type T, or null while none was made.
    template <typename T>
    T* Find() {
        const size_t slot = Slot<T>();
        Entry* entry = slot < bySlot_.size() ? bySlot_[slot] : nullptr;
        return entry ? &static_cast<Holder<T>*>(entry)->value : nullptr;
    }

    // Destroys every entry, newest first.
    void Clear() {
        bySlot_.clear();
        while (!entries_.empty()) entries_.pop_back();
    }

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <typename T>
    struct Holder final : Entry {
        T value{};
    };

    // Each type's place in bySlot_, the same in every RunState: play asks for its tunables and
    // controllers many times a frame, too often to hash a type's name each time.
    template <typename T>
    static size_t Slot() {
        static const size_t slot = nextSlot_.fetch_add(1, std::memory_order_relaxed);
        return slot;
    }
    static inline std::atomic<size_t> nextSlot_{0};

    std::vector<std::unique_ptr<Entry>> entries_;  // in the order of their making
    std::vector<Entry*> bySlot_;
};

}  // namespace engine
