/*
 * Keeps one read-only handler list per event type and replaces the whole list on each change, so
 * Dispatch can walk the list it took while handlers subscribe or unsubscribe. A null list stands
 * for a type without handlers; an empty one is never stored. Annouce appends to a queue, and
 * Dispatch takes from its front.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>

namespace Orvo {

EventManager::EventManager() {
    actions.reserve(kEventTypeSlots);
    // The slots cover numbers 0 to 16; 0 and 10 name no event and stay null.
    actions.resize(kEventTypeSlots);
}

void EventManager::Subscribe(EventType type, EventHandler handler) {
    Chain& slot = actions.at(size_t(type));
    if (!slot) {
        slot = std::make_shared<const std::vector<EventHandler>>(1, handler);
        return;
    }
    if (std::find(slot->begin(), slot->end(), handler) != slot->end()) return;
    // Handlers of subscribers that died without unsubscribing are dropped here, so a slot never grows
    // with them.
    auto grown = std::make_shared<std::vector<EventHandler>>();
    std::copy_if(slot->begin(), slot->end(), std::back_inserter(*grown), std::mem_fn(&EventHandler::Alive));
    grown->push_back(handler);
    slot = std::move(grown);
}

void EventManager::Unsubscribe(EventType type, EventHandler handler) {
    Chain& slot = actions.at(size_t(type));
    if (!slot) return;
    auto last = std::find(slot->rbegin(), slot->rend(), handler);
    if (last == slot->rend()) return;
    auto shrunk = std::make_shared<std::vector<EventHandler>>(*slot);
    // A reverse iterator's distance to rend() is one more than its index: a match at index 2 gives
    // 3, and 3 - 1 is 2.
    shrunk->erase(shrunk->begin() + (std::distance(last, slot->rend()) - 1));
    slot = shrunk->empty() ? nullptr : Chain(std::move(shrunk));
}

void EventManager::Annouce(EventType type, void* data) {
    events.push_back({type, data});
}

void EventManager::Dispatch() {
    if (events.empty()) return;
    // Copied and removed before a handler runs, so an event announced by a handler waits for a
    // later call.
    const Event event = events.front();
    events.pop_front();
    const Chain chain = actions.at(size_t(event.type));  // read once: changes apply to later events
    if (!chain) return;
    try {
        for (const EventHandler& handler : *chain) handler(event.data);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("An event handler failed: {0}", e.what()));
    }
}

}  // namespace Orvo
