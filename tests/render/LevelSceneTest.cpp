/*
 * Renders one level in a real window with the summer theme forced, saves a frame as a PNG and
 * judges the picture by its pixels. The screenshot pass and the scene are set up before the engine
 * runs, and the file is read back afterwards. The checks are loose statistics, colour variety and
 * a share of road pixels, so small changes in drawing do not break them.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "TempFolder.h"
#include "app/LevelScene.h"
#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "level/LevelFile.h"
#include "level/WorldTemplates.h"
#include "platform/DesktopBackend.h"

namespace {

// Grey-blue asphalt of the summer theme (#6f7a8c) under any light: blue over green over red, by a
// little. Grass is green first and water far bluer, so neither passes.
bool LooksLikeRoad(const unsigned char* p) {
    const int r = p[0], g = p[1], b = p[2];
    // The theme's own colour is (111, 122, 140): green is over red, blue over green, and b - r =
    // 29 lies within 12 to 60.
    return r > 50 && g > r && b > g && b - r >= 12 && b - r <= 60;
}

TEST(LevelScene, ShowsTheLevelsRoadsInItsTheme) {
    test::TempFolder folder;
    engine::Engine engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
    std::unique_ptr<platform::DesktopBackend> backend;
    try {
        backend = std::make_unique<platform::DesktopBackend>(270, 480, "orvo test");
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no display: " << e.what();
    }
    engine::TextureCache textures;
    engine::RenderSystem renderer(engine, textures);
    const auto file = folder / "lv001.png";
    // The pass and the Run call below are both given 5; a run that ends before the pass's frame
    // would leave no file to load.
    engine::ScreenshotPass screenshot(engine, file, 5);
    Orvo::WorldTemplates::Register(engine.world);
    app::RegisterLevelScene(engine.world,
                            {Orvo::LevelFile::Load(ORVO_SOURCE_ASSETS "/Levels/lv001.json"), "summer"});
    engine.world.LoadSceneAsync(app::kLevelScene, engine::LoadMode::Single);
    engine.Run(*backend, 5);
    ASSERT_TRUE(screenshot.Saved());
    EXPECT_LT(renderer.LastFrame().drawCalls, 100);

    std::string error;
    const auto shot = engine::Bitmap::LoadFile(file, error);
    ASSERT_TRUE(shot) << error;
    const int w = shot->Width(), h = shot->Height();
    std::set<int> colours;
    int road = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = shot->Data() + 4 * i;
        colours.insert(p[0] >> 4 << 8 | p[1] >> 4 << 4 | p[2] >> 4);
        road += LooksLikeRoad(p);
    }
    EXPECT_GT(colours.size(), 20u) << "the picture is nearly blank";
    EXPECT_GT(road, w * h / 100) << "too few road pixels: " << road;
}

}  // namespace
