// State that lives exactly as long as one Engine: run-long managers' bookkeeping, caches and the
// hooks that higher layers fill in. Entries are made on first use and destroyed in the reverse
// order of their making, so one made later may point into one made earlier.
//
//   struct SwitchHooks { std::function<bool()> sfxOn; };
//   engine.state.Get<SwitchHooks>().sfxOn = [] { return false; };
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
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
        index_.emplace(std::type_index(typeid(T)), entries_.size());
        entries_.push_back(std::move(made));
        return value;
    }

    // The entry of type T, or null while none was made.
    template <typename T>
    T* Find() {
        const auto found = index_.find(std::type_index(typeid(T)));
        return found == index_.end() ? nullptr : &static_cast<Holder<T>&>(*entries_[found->second]).value;
    }

    // Destroys every entry, newest first.
    void Clear() {
        index_.clear();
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
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::type_index, size_t> index_;
};

}  // namespace engine
