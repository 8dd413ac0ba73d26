/*
 * Checks the event bus that connects the game's parts. Annouce only queues an event; each engine
 * step then takes one from the queue and calls the handlers subscribed to its type. The listeners
 * write their name and the event to a shared log, so comparing the log checks both who was called
 * and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"

namespace Orvo {
namespace {

// Shared by all listeners and outlives each test, so SetUp empties it.
std::vector<std::string> g_log;

struct Listener : engine::Object {
    Listener(std::string n, EventManager* b) : name(std::move(n)), bus(b) {}
    std::string name;
    EventManager* bus;
    void OnCoins(void*) { g_log.push_back(name + ":coins"); }
    void OnSkin(void*) { g_log.push_back(name + ":skin"); }
    void OnceOnly(void*) {
        g_log.push_back(name + ":once");
        // Leaves the bus while the bus is calling it. The handler bound here is a new one, and
        // matches the subscribed one because both name the same method and object.
        bus->Unsubscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnceOnly>(this));
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // Members are built from top to bottom: the engine exists before the bus is asked for, and the
    // listeners come last. They are destroyed in reverse, so the listeners go while the bus is
    // still there.
    engine::Engine engine{{.seed = 1}};
    EventManager& bus = *EventManager::Instance();
    Listener a{"a", &bus}, b{"b", &bus};
};

// A subscription is identified by method and object together: the second one for `a` adds nothing,
// while the same method on `b` counts separately. Removing a pair that isn't there changes
// nothing.
TEST_F(EventManagerTest, TheSameMethodOfTheSameObjectSubscribesOnce) {
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(&a));
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(&a));
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(&b));
    bus.Unsubscribe(EventType::CoinAmountChanged,
                    EventHandler::Bind<&Listener::OnSkin>(&a));                            // never subscribed
    bus.Unsubscribe(EventType::BuyCharacter, EventHandler::Bind<&Listener::OnCoins>(&a));  // empty slot
    bus.Annouce(EventType::CoinAmountChanged);
    // A single step is enough, as only one event was announced; both listeners get it in the same
    // step.
    engine.Step(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:coins", "b:coins"}));
}

TEST_F(EventManagerTest, DeliversOneEventPerFrameInAnnouncementOrder) {
    bus.Annouce(EventType::CoinAmountChanged);
    bus.Annouce(EventType::CharacterSkinChanged);
    bus.Annouce(EventType::BuyCharacter);  // nobody listens: dropped in its turn
    // Subscribing after announcing but before the bus's next update still receives it.
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(&a));
    bus.Subscribe(EventType::CharacterSkinChanged, EventHandler::Bind<&Listener::OnSkin>(&a));
    EXPECT_TRUE(g_log.empty());  // announcing never calls a handler
    engine.Step(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:coins"}));
    engine.Step(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:coins", "a:skin"}));
    // The third event has no listener but still uses up a step: the queue is empty afterwards and
    // the log stays at two entries.
    engine.Step(0.1f);
    EXPECT_EQ(bus.QueuedCount(), 0u);
    EXPECT_EQ(g_log.size(), 2u);
}

// The first event reaches `a`, which leaves, and then `b`; the second reaches only `b`. That makes
// three entries, where a delivery upset by the removal would skip `b` the first time.
TEST_F(EventManagerTest, AHandlerLeavingDuringDeliveryDoesNotStopTheOthers) {
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnceOnly>(&a));
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(&b));
    bus.Annouce(EventType::CoinAmountChanged);
    bus.Annouce(EventType::CoinAmountChanged);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:once", "b:coins", "b:coins"}));
}

TEST_F(EventManagerTest, ASubscriberDestroyedWithoutUnsubscribingIsNeverCalled) {
    auto gone = std::make_unique<Listener>("gone", &bus);
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(gone.get()));
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(&a));
    bus.Annouce(EventType::CoinAmountChanged);
    // Destroyed while the event is still queued, so the delivery below meets a subscription whose
    // object is gone.
    gone.reset();
    // A new subscriber may take the freed one's address; it is not the old one.
    auto next = std::make_unique<Listener>("next", &bus);
    bus.Subscribe(EventType::CoinAmountChanged, EventHandler::Bind<&Listener::OnCoins>(next.get()));
    engine.Step(0.1f);
    // `next` comes after `a`, in the order of subscribing, and doesn't take over the earlier place
    // of `gone`.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:coins", "next:coins"}));
}

}  // namespace
}  // namespace Orvo
