// A list of callbacks and the move-only tokens that keep them connected.
//
//   Connection c = world.sceneLoaded.Connect([](Scene& s) { ... });  // disconnects when c dies
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps one subscription alive; destroying or resetting it disconnects.
class Connection {
public:
    Connection() = default;
    // `disconnect` ends the subscription; `connected` tells whether it still stands (its signal
    // may be gone first).
    Connection(std::function<void()> disconnect, std::function<bool()> connected)
        : disconnect_(std::move(disconnect)), connected_(std::move(connected)) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, {});
            connected_ = std::exchange(other.connected_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    void Reset() {
        connected_ = {};
        if (disconnect_) std::exchange(disconnect_, {})();
    }
    // False once reset, or once the signal it was connected to is gone.
    bool Connected() const { return connected_ && connected_(); }

private:
    std::function<void()> disconnect_;
    std::function<bool()> connected_;
};

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    // Connects `slot`; it stays connected as long as the returned token lives.
    [[nodiscard]] Connection Connect(Slot slot) {
        auto entry = std::make_shared<Entry>(Entry{std::move(slot), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> state = state_;
        return Connection(
            [state, entry] {
                entry->connected = false;
                if (auto s = state.lock()) std::erase(s->entries, entry);
            },
            [state, entry] { return entry->connected && !state.expired(); });
    }

    // Calls every slot connected when the emit starts and still connected when its turn comes.
    void Emit(Args... args) {
        auto snapshot = state_->entries;
        for (auto& entry : snapshot) {
            if (entry->connected) entry->slot(args...);
        }
    }

    size_t Count() const { return state_->entries.size(); }

private:
    struct Entry {
        Slot slot;
        bool connected;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
