/*
 * Drives the scene manager inside a live engine and checks the order in which it opens, closes,
 * hides and reloads screens. The test screens append their callbacks to one shared list, g_calls,
 * which the fixture empties in SetUp and the tests read as a timeline. A test queues requests on
 * the manager, steps the engine until the manager is idle, then compares positions in the list or
 * looks at the visible scenes and popups. The name lookups at the end need no engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "core/SceneNames.h"

namespace Orvo {
namespace {

// Entries read "Home.In", or "Gameplay.Init:level 4" when a text payload came along. The list is
// global because the screens are created inside the engine's scene factories, where a test cannot
// hand them a list of its own.
std::vector<std::string> g_calls;

// Screens that take 0.5 s to animate, or report at once.
template <typename Base>
class TestScreen : public Base {
public:
    TestScreen(std::string name, bool animated, bool alive) : name_(std::move(name)), animated_(animated) {
        // The "this->" is required: the base is a template parameter, so a bare member name would
        // not be looked up in it.
        this->aliveAfterClose = alive;
    }
    void Init(const SceneData& data) override {
        // The pointer form of any_cast gives null for an empty or differently typed payload, so
        // such an Init is recorded without a suffix instead of throwing.
        const auto* text = std::any_cast<std::string>(&data);
        g_calls.push_back(name_ + ".Init" + (text ? ":" + *text : ""));
    }
    void OnBackButtonPressed() override { g_calls.push_back(name_ + ".Back"); }
    void AnimateIn() override {
        g_calls.push_back(name_ + ".In");
        if (!animated_) return Base::AnimateIn();
        // The entry is written before the manager is told, so whatever the manager starts in
        // response lands later in the list. At 0.1 s a frame the delay spans about five frames.
        engine::DelayedCall(*this, 0.5f, [this] {
            g_calls.push_back(name_ + ".InDone");
            SceneManager::Instance()->OnSceneAnimatedIn(this);
        });
    }
    void AnimateOut() override {
        g_calls.push_back(name_ + ".Out");
        if (!animated_) return Base::AnimateOut();
        engine::DelayedCall(*this, 0.5f, [this] {
            g_calls.push_back(name_ + ".OutDone");
            SceneManager::Instance()->OnSceneAnimatedOut(this);
        });
    }

private:
    std::string name_;
    bool animated_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Home and Shop stay loaded after closing. Gameplay does not, which is what makes its
        // reload create a new object.
        AddScreen<Scene>("Home", true, true);
        AddScreen<Scene>("Shop", true, true);
        AddScreen<Scene>("Gameplay", false, false);
        AddScreen<Popup>("Rate", true, true);
        AddScreen<Popup>("Exit", true, true);
        // This asset loads but holds no screen component, so the manager finds nothing in it to
        // show.
        engine.world.RegisterScene("Revive",
                                   [](engine::World& w, engine::Scene&) { w.CreateObject("Empty"); });
        manager = SceneManager::Instance();
    }
    template <typename Base>
    void AddScreen(const std::string& name, bool animated, bool alive) {
        // Capturing by copy matters: the factory runs when the scene is loaded, long after the
        // name passed in here has gone.
        engine.world.RegisterScene(name, [=](engine::World& w, engine::Scene&) {
            engine::SceneObject& canvas = w.CreateObject("Canvas");
            w.CreateObject("Screen", &canvas).AddComponent<TestScreen<Base>>(name, animated, alive);
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }
    void UntilIdle() {
        // The limit of 200 frames, 20 s of game time, turns a stuck manager into a failed
        // assertion instead of an endless loop. Looking at the queue as well keeps the loop going
        // when one action has ended and the next has not begun.
        for (int i = 0; i < 200 && (manager->Busy() || manager->QueuedCount() > 0); ++i) engine.Step(0.1f);
        ASSERT_FALSE(manager->Busy());
    }
    size_t IndexOf(const std::string& entry, size_t from = 0) {
        for (size_t i = from; i < g_calls.size(); ++i) {
            if (g_calls[i] == entry) return i;
        }
        // The failure is recorded here because SIZE_MAX alone would let a missing entry pass as
        // the right side of EXPECT_LT.
        ADD_FAILURE() << entry << " never happened";
        return SIZE_MAX;
    }
    engine::Engine engine{{.seed = 1}};
    SceneManager* manager = nullptr;
};

TEST_F(SceneManagerTest, ACloseQueuedBehindAnOpenWaitsForItsInAnimation) {
    manager->OpenScene(SceneID::Home);
    UntilIdle();
    manager->OpenScene(SceneID::Shop);
    // Queued while Shop has yet to arrive, so Home must stay until Shop's in-animation has
    // reported.
    manager->CloseScene(SceneID::Home);
    UntilIdle();
    EXPECT_LT(IndexOf("Shop.InDone"), IndexOf("Home.Out"));
    ASSERT_EQ(manager->VisibleScenes().size(), 1u);
    EXPECT_EQ(manager->VisibleScenes()[0]->Id(), SceneID::Shop);
    SceneBase* home = manager->GetLoadedScene(SceneID::Home);
    ASSERT_NE(home, nullptr);  // parked, not destroyed
    EXPECT_FALSE(home->Owner().ActiveSelf());
    // The factory calls its objects "Canvas" and "Screen", so the scene's name has been given to
    // the owner after loading.
    EXPECT_EQ(home->Owner().Name(), "Home");
}

TEST_F(SceneManagerTest, PopupOverPopupAndBack) {
    manager->OpenPopup(SceneID::Exit);
    UntilIdle();
    manager->OpenPopup(SceneID::Rate);
    UntilIdle();
    SceneBase* exit = manager->GetLoadedScene(SceneID::Exit);
    ASSERT_EQ(manager->VisiblePopups().size(), 2u);
    EXPECT_FALSE(exit->Owner().ActiveSelf());  // hidden beneath the new one
    // The lower popup finishes leaving before the new one is even initialised.
    EXPECT_LT(IndexOf("Exit.OutDone"), IndexOf("Rate.Init"));

    g_calls.clear();
    manager->ClosePopup();
    UntilIdle();
    // The whole list is compared, so it also shows that Exit gets no second Init: it stayed loaded
    // while hidden and is only animated in again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Rate.Out", "Rate.OutDone", "Exit.In", "Exit.InDone"}));
    ASSERT_EQ(manager->VisiblePopups().size(), 1u);
    EXPECT_TRUE(exit->Owner().ActiveSelf());
}

TEST_F(SceneManagerTest, ReloadScenesQueuesAnOpenPerVisibleScreenBehindTheQueue) {
    manager->OpenScene(SceneID::Home);
    manager->OpenScene(SceneID::Shop);
    UntilIdle();
    g_calls.clear();
    manager->ReloadScenes();
    // Requested after the reload, yet Rate is initialised first: the reload puts its opens at the
    // end of the queue when its own turn comes, and Rate is already waiting there.
    manager->OpenPopup(SceneID::Rate);
    UntilIdle();
    EXPECT_LT(IndexOf("Rate.Init"), IndexOf("Home.Init"));
    EXPECT_LT(IndexOf("Home.Init"), IndexOf("Shop.Init"));
    EXPECT_EQ(manager->VisibleScenes().size(), 2u);
}

TEST_F(SceneManagerTest, ReloadingAScreenThatDoesNotSurviveGivesAFreshCopyInItsPlace) {
    manager->OpenScene(SceneID::Gameplay);
    manager->OpenScene(SceneID::Home);
    UntilIdle();
    SceneBase* before = manager->GetLoadedScene(SceneID::Gameplay);
    // A weak reference turns false once its object is destroyed. Comparing raw pointers would
    // prove nothing, as the fresh copy may get the same address.
    engine::Weak<SceneBase> old = before;
    manager->ReloadScene(SceneID::Gameplay);
    UntilIdle();
    EXPECT_FALSE(old);
    ASSERT_EQ(manager->VisibleScenes().size(), 2u);
    // The fresh copy takes index 0 again, ahead of Home, instead of being appended as a newly
    // opened scene.
    EXPECT_EQ(manager->VisibleScenes()[0]->Id(), SceneID::Gameplay);
    EXPECT_EQ(manager->VisibleScenes()[0].Get(), manager->GetLoadedScene(SceneID::Gameplay));
    EXPECT_EQ(manager->VisibleScenes()[1]->Id(), SceneID::Home);
}

TEST_F(SceneManagerTest, NothingToCloseOrNothingToLoadLetsTheQueueGoOn) {
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& m) {
        if (level == engine::LogLevel::Error) errors.push_back(m);
    });
    manager->CloseScene();
    manager->OpenScene(SceneID::LevelEditor);  // no such asset
    manager->OpenScene(SceneID::Revive);       // an asset without a screen
    manager->OpenScene(SceneID::Home);
    UntilIdle();
    // The sink writes to a local vector, so it is taken out before the first ASSERT that could
    // leave the test early.
    engine::Log::SetSink(previous);
    ASSERT_EQ(manager->VisibleScenes().size(), 1u);
    EXPECT_EQ(manager->VisibleScenes()[0]->Id(), SceneID::Home);
    // The close with nothing open adds no error, the unknown asset adds two and the screenless one
    // adds one.
    EXPECT_EQ(errors.size(), 3u);  // unknown asset (engine + manager), screenless asset
    EXPECT_EQ(engine.world.GetSceneByName("Revive"), nullptr);
}

TEST_F(SceneManagerTest, TheBackButtonReachesTheTopmostPopupFirst) {
    manager->OpenScene(SceneID::Home);
    manager->OpenPopup(SceneID::Exit);
    UntilIdle();
    engine.input.OnKey(engine::Key::Escape, true);
    // The key is handed to the screens during a step, and one frame is enough.
    Frames(1);
    EXPECT_EQ(g_calls.back(), "Exit.Back");
}

TEST_F(SceneManagerTest, OpeningAShowingScreenCompletesWithoutInitAgain) {
    manager->OpenScene(SceneID::Home);
    UntilIdle();
    g_calls.clear();
    manager->OpenScene(SceneID::Home);
    UntilIdle();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SceneManagerTest, RepeatedReloadsLeaveNoLoadPendingAndHandTheirPayload) {
    manager->OpenScene(SceneID::Gameplay);
    UntilIdle();
    for (int i = 0; i < 5; ++i) {
        // The payload is built as a std::string because the screen's any_cast accepts exactly that
        // type; a plain literal would be recorded as no payload.
        manager->ReloadScene(SceneID::Gameplay, std::string("level ") + std::to_string(i));
        Frames(1);  // the reload has destroyed the screen and waits for the fresh copy
        EXPECT_EQ(manager->ActionInProgress(), SceneManager::ActionType::ReloadScene);
        EXPECT_EQ(manager->PendingLoadCount(), 1u);
        UntilIdle();
        EXPECT_EQ(manager->PendingLoadCount(), 0u) << "after reload " << i;
    }
    // Gameplay is not animated, so "Gameplay.In" is the last entry with no "InDone" after it, and
    // Init is the one before.
    EXPECT_EQ(g_calls.end()[-2], "Gameplay.Init:level 4");  // then its in-animation
    EXPECT_EQ(manager->ActionInProgress(), std::nullopt);
}

TEST(SceneNames, LookupsBothWays) {
    EXPECT_EQ(SceneNames::GetSceneID("Shop"), SceneID::Shop);
    EXPECT_EQ(SceneNames::GetSceneID("Nope"), SceneID::END);
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::END), "InvalidScene");
    // An id can exist without a scene name, and then gives the same text as END.
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::GameManager), "InvalidScene");
    EXPECT_EQ(ExtentionHelpers::GetName(SceneID::LevelEditor), "LevelEditor");
}

}  // namespace
}  // namespace Orvo
