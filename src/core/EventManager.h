// The event bus: announcements are queued and delivered later, at most one per frame, to the
// handlers subscribed for their type. A handler is a method bound to an object; the same method of
// the same object subscribes only once. A handler carries its object's life token, so an object
// destroyed without unsubscribing is never called.
//
//   bus->Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&UICoin::OnCoinAmountChanged>(this));
//   bus->Annouce(EventType::CoinAmountChanged);
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/EventType.h"
#include "core/Singleton.h"
#include "engine/Object.h"

namespace Orvo {

class EventHandler {
public:
    // A handler calling `target->*Method(data)` while `target` lives; equal to any other made from
    // the same pair.
    template <auto Method, typename C>
    requires std::is_base_of_v<engine::Object, C>
    static EventHandler Bind(C* target) { return EventHandler(target, target->Life(), &Thunk<Method, C>); }

    // Calls the method unless its object has been destroyed.
    void operator()(void* data) const {
        if (Alive()) call_(target_, data);
    }
    bool Alive() const { return life_->alive; }
    // By the object's life, not its address: a new object at a freed one's address is another one.
    bool operator==(const EventHandler& other) const { return life_ == other.life_ && call_ == other.call_; }

private:
    using Call = void (*)(void* target, void* data);
    EventHandler(void* target, std::shared_ptr<engine::detail::LifeToken> life, Call call)
        : target_(target), life_(std::move(life)), call_(call) {}
    template <auto Method, typename C>
    static void Thunk(void* target, void* data) {
        (static_cast<C*>(target)->*Method)(data);
    }
    void* target_;
    std::shared_ptr<engine::detail::LifeToken> life_;
    Call call_;
};

class EventManager : public Singleton<EventManager> {
public:
    EventManager();

    void Subscribe(EventType type, EventHandler handler);
    void Unsubscribe(EventType type, EventHandler handler);
    // Queues the event; no handler runs inside this call.
    void Annouce(EventType type, void* data = nullptr);

    void Update() override { Dispatch(); }

    size_t QueuedCount() const { return events.size(); }

private:
    struct Event {
        EventType type;
        void* data;
    };
    using Chain = std::shared_ptr<const std::vector<EventHandler>>;

    // Delivers at most one queued event.
    void Dispatch();

    std::vector<Chain> actions;
    std::deque<Event> events;
};

}  // namespace Orvo
