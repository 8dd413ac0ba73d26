// An engine run beside another is current only while it is made, destroyed or scoped; the
// newest live engine stays current otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Engine;

// Writes down whether its own engine is current when its object goes.
class CurrentAtDestroy : public engine::Component {
public:
    CurrentAtDestroy(const Engine& own, std::vector<bool>& seen) : own_(own), seen_(seen) {}
    void OnDestroy() override { seen_.push_back(&Engine::Current() == &own_); }

private:
    const Engine& own_;
    std::vector<bool>& seen_;
};

TEST(EngineScope, AnEngineBesideAnotherIsCurrentOnlyInsideItsScopes) {
    Engine main({.seed = 1});
    ASSERT_EQ(&Engine::Current(), &main);
    std::vector<bool> seen;
    {
        Engine beside({.seed = 2, .current = false});
        EXPECT_EQ(&Engine::Current(), &main);
        {
            Engine::Scope in(beside);
            EXPECT_EQ(&Engine::Current(), &beside);
            beside.world.CreateObject("o").AddComponent<CurrentAtDestroy>(beside, seen);
            {
                Engine::Scope back(main);
                EXPECT_EQ(&Engine::Current(), &main);
                {
                    Engine::Scope again(beside);
                    EXPECT_EQ(&Engine::Current(), &beside);
                }
                EXPECT_EQ(&Engine::Current(), &main);
            }
            EXPECT_EQ(&Engine::Current(), &beside);
        }
        EXPECT_EQ(&Engine::Current(), &main);
    }
    // Its objects went with it current, and then the main engine was current again.
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(&Engine::Current(), &main);
}

TEST(EngineScope, TheNewestLiveEngineIsCurrentAndTheOneBeforeItComesBack) {
    Engine first({.seed = 1});
    auto second = std::make_unique<Engine>(engine::EngineConfig{.seed = 2});
    EXPECT_EQ(&Engine::Current(), second.get());
    {
        Engine::Scope in(first);
        EXPECT_EQ(&Engine::Current(), &first);
    }
    EXPECT_EQ(&Engine::Current(), second.get());
    second.reset();
    EXPECT_EQ(&Engine::Current(), &first);
}

}  // namespace
