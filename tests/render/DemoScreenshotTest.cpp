/*
 * Renders the demo scene to a picture file, loads it back and judges it by counting pixels.
 * Colours are compared with each other and with a patch of open grass, not with a stored picture,
 * so small changes in shading do not break the test.
 */
#include <filesystem>
#include <set>

#include "app/DemoScene.h"
#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "render/GlFixture.h"

namespace {

using DemoScreenshot = GlFixture;

TEST_F(DemoScreenshot, ShowsGrassRiverShadowsAndShadedModels) {
    const auto file = std::filesystem::temp_directory_path() / "orvo_demo_test.png";
    // A picture left by an earlier run must not pass for this one.
    std::filesystem::remove(file);
    {
        engine::Engine engine({.seed = 1});
        app::RegisterDemoScene(engine.world);
        engine.world.LoadSceneAsync(app::kDemoScene, engine::LoadMode::Single);
        engine::TextureCache textures;
        engine::RenderSystem renderer(engine, textures);
        // The picture is taken on frame 10, so Run must go on for at least that many frames.
        engine::ScreenshotPass shot(engine, file, 10);
        engine.Run(*backend, 10);
        ASSERT_TRUE(shot.Saved());
        EXPECT_GT(renderer.LastFrame().drawCalls, 10);
    }
    std::string error;
    const auto shot = engine::Bitmap::LoadFile(file, error);
    ASSERT_TRUE(shot) << error;
    const int w = shot->Width(), h = shot->Height();
    ASSERT_EQ(w, 270);
    ASSERT_EQ(h, 480);
    auto at = [&](int x, int y) {  // y counts down from the top
        const uint8_t* p = shot->Pixel(x, h - 1 - y);
        return engine::Vec3(p[0], p[1], p[2]);
    };
    const engine::Vec3 corner = at(2, 2);  // top left: open grass
    EXPECT_GT(corner.g, corner.r + 20);
    EXPECT_GT(corner.g, corner.b + 60);
    std::set<int> colours;
    int water = 0, shadowed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Vec3 c = at(x, y);
            colours.insert(int(c.r) << 16 | int(c.g) << 8 | int(c.b));
            if (c.b > c.r + 60 && c.b > c.g) ++water;
            // Shadowed grass is still mostly green but below 85% of the open grass: with a corner
            // green of 200, below 170.
            if (c.g > c.r && c.g > c.b && c.g < corner.g * 0.85f) ++shadowed;
        }
    }
    EXPECT_GT(colours.size(), 200u);  // lit faces, not flat fills
    // For a width of 270 this is 2700 pixels, as many as ten full rows.
    EXPECT_GT(water, w * 10);         // the river crosses the view
    EXPECT_GT(shadowed, 500);         // trees and houses cast shadows on the grass
    std::filesystem::remove(file);
}

}  // namespace
