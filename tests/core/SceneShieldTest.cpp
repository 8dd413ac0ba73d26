/*
 * Checks the fading shields, first on their own and then as the scene manager raises them behind
 * popups. Each shield comes from a template, after which the tests step frames of 0.1 s and read
 * the image's alpha, the active state and whether the callbacks ran. Several checks depend on
 * catching a fade halfway, so the frame counts matter.
 */
#include <gtest/gtest.h>

#include "core/SceneManager.h"
#include "core/SceneShield.h"

namespace Orvo {
namespace {

class SceneShieldTest : public ::testing::Test {
protected:
    // Built as a template, so the images are wired before the shield's Awake.
    template <typename T>
    T& MakeShield(const char* name) {
        engine.world.RegisterTemplate(
            name, [name](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& object = w.CreateObject(name, parent);
                T& shield = object.AddComponent<T>();
                shield.image = &object.AddComponent<engine::Image>();
                // Resolved at compile time, so a shield type without an icon member still
                // compiles.
                if constexpr (std::is_same_v<T, LoadingShield>) {
                    shield.icon = &w.CreateObject("Icon", &object).AddComponent<engine::Image>();
                }
                return object;
            });
        return *engine.world.Instantiate(engine.world.FindTemplate(name))->GetComponent<T>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }
    engine::Engine engine{{.seed = 1}};
};

TEST_F(SceneShieldTest, HideRightAfterShowFadesOutFromWhereItWasAndSkipsTheShowCallback) {
    SceneShield& shield = MakeShield<SceneShield>("Shield");
    engine::Image& image = *shield.image;
    bool shown = false;
    shield.Show(0.7f, [&] { shown = true; });
    Frames(2);
    // The fade must still be under way here, hence the strict bounds on both sides; otherwise the
    // test would not show an interrupted Show.
    const float reached = image.Alpha();
    EXPECT_GT(reached, 0.f);
    EXPECT_LT(reached, 0.7f);
    shield.Hide();
    Frames(1);
    EXPECT_LT(image.Alpha(), reached);
    Frames(10);
    // Enough time has passed for the callback to have fired had Hide not cancelled it.
    EXPECT_FALSE(shown);
    EXPECT_EQ(image.Alpha(), 0.f);
    EXPECT_FALSE(shield.Owner().ActiveSelf());
}

TEST_F(SceneShieldTest, LoadingShieldWithoutAnimationShowsNoSpinner) {
    LoadingShield& shield = MakeShield<LoadingShield>("Loading");
    bool up = false;
    shield.Show(false, 1.f, [&] { up = true; });
    Frames(6);
    EXPECT_TRUE(up);
    EXPECT_FALSE(shield.icon->Owner().ActiveSelf());
    EXPECT_EQ(shield.image->Alpha(), 1.f);

    // The same shield is shown again, now with the animation and without a callback, so the
    // spinner must be switched on by this call.
    shield.Show(true, 0.7f);
    Frames(3);
    EXPECT_TRUE(shield.icon->Owner().ActiveSelf());
    EXPECT_GT(shield.icon->Owner().LocalEulerAngles().z, 0.f);  // spinning
}

TEST_F(SceneShieldTest, PopupShieldStaysUpWhilePopupsStackAndGoesAsTheLastOneLeaves) {
    SceneShield& shield = MakeShield<SceneShield>("PopupShield");
    for (const char* name : {"Rate", "Exit"}) {
        engine.world.RegisterScene(name, [](engine::World& w, engine::Scene&) {
            w.CreateObject("Popup").AddComponent<PopupTemplate>();
        });
    }
    SceneManager& manager = *SceneManager::Instance();
    manager.popupShield = &shield;
    manager.OpenPopup(SceneID::Exit);
    Frames(10);
    EXPECT_NEAR(shield.image->Alpha(), 0.7f, 1e-5f);
    manager.OpenPopup(SceneID::Rate);
    // Open and close are queued together, and once both are done Exit is still open. The shield
    // must therefore remain at 0.7 instead of fading with Rate.
    manager.ClosePopup();
    Frames(10);
    EXPECT_NEAR(shield.image->Alpha(), 0.7f, 1e-5f);
    manager.ClosePopup();
    Frames(1);  // the popup's out-animation is instant; the shield starts fading at once
    EXPECT_LT(shield.image->Alpha(), 0.7f);
    Frames(10);
    EXPECT_FALSE(shield.Owner().ActiveSelf());
}

TEST_F(SceneShieldTest, ShowLoadingWithoutAShieldStillRunsItsCallback) {
    bool called = false;
    // No loading shield is assigned and no frame is stepped, so the callback has to run inside
    // this call or the caller would wait forever.
    SceneManager::Instance()->ShowLoading(false, 1.f, [&] { called = true; });
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace Orvo
