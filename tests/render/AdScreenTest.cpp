// The desktop ad network's full-screen ad and a toast, drawn in a real GL context over a screen of
// the game.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "render/GlFixture.h"

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPass.h"
#include "sdk/Sdks.h"

using namespace engine;

namespace {

TEST(AdScreen, AnInterstitialCoversTheGameAndATimedOutCountdownShowsTheCloseButton) {
    AudioDevice::Get().SetEnabled(false);
    Engine engine({.seed = 1});
    std::unique_ptr<platform::DesktopBackend> backend;
    ORVO_OPEN_TEST_WINDOW(backend, 540, 960);
    // A bright green screen of the game, on a high canvas of its own.
    SceneObject& screen = engine.world.CreateObject("GameScreen");
    // The high order makes the test strict: the ad and the toast have to appear above even this
    // canvas.
    screen.AddComponent<Canvas>().sortingOrder = 1000;
    screen.AddComponent<RectTransform>();
    CreatePanel(engine.world, screen, "Cover", Color{0.2f, 0.9f, 0.3f, 1.f}, false)
        .Owner()
        .GetComponent<RectTransform>()
        ->Stretch();

    sdk::Sdks& sdks = *sdk::Sdks::Current();
    // At 60 frames a second the countdown of 0.1 s lasts six frames, so it is over well before the
    // 20 frames run below end.
    sdks.settings.interstitial = {.loadSeconds = 0.f, .adSeconds = 0.1f};
    sdk::AdNetwork& network = sdks.Ads();
    network.Init("k");
    network.LoadInterstitial();
    // Even with a load time of zero, the ad is given two steps to become ready before it is shown.
    engine.Step(1.f / 60.f);
    engine.Step(1.f / 60.f);
    ASSERT_TRUE(network.IsInterstitialReady());
    network.ShowInterstitial("FS60");
    sdks.ToastMessages().Show("No video available at the moment. Try again later", 2.f);

    TextureCache textures;
    UiPass pass(textures);
    Color backdrop{0.f}, card{0.f}, close{0.f}, toast{0.f};
    // Every frame overwrites the four samples, so after Run they hold the last frame, when the
    // close button should be showing.
    Connection draw = engine.drawPasses.Connect([&](Vec2 size) {
        pass.Draw(engine.world, size);
        // Half the reference size: canvas units / 2 are pixels, y up.
        backdrop = PixelAt(10, 480);
        card = PixelAt(270, 480);
        // Pixel (432, 850) is canvas point (864, 1700), near the top right.
        close = PixelAt(432, 850);
        toast = PixelAt(60, 120);
    });
    std::unique_ptr<ScreenshotPass> shot;
    if (const char* file = std::getenv("ORVO_AD_SCREENSHOT"))
        shot = std::make_unique<ScreenshotPass>(engine, file, 20);
    engine.Run(*backend, 20);
    // The cover's green is 0.9, so a value below 0.3 shows that it has been darkened.
    EXPECT_LT(backdrop.g, 0.3f) << "the game's screen is dimmed";
    EXPECT_GT(card.r, 0.9f);
    EXPECT_GT(card.g, 0.9f);
    EXPECT_GT(close.r, 0.8f);
    EXPECT_LT(close.g, 0.5f);
    EXPECT_LT(toast.r, 0.3f) << "the toast's dark panel, over the ad";
}

}  // namespace
