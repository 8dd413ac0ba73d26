/*
 * Runs the asset loader on a real folder, covering lookup by name without extension, repeated
 * loads, refused names and the dropping of unheld entries. The fixture writes its files anew for
 * each test and diverts the log into a list. Loads return pointers, null on failure, and holding
 * one decides what an unload may drop.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/AssetLoader.h"
#include "engine/Log.h"

namespace {

class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "Levels");
        std::ofstream(dir.Path() / "LevelList.csv") << "Level\nlv001\n";
        std::ofstream(dir.Path() / "Levels" / "lv001.json") << R"({"theme": 2})";
        std::ofstream(dir.Path() / "Levels" / "bad.json") << "{";
        // Exists one level above the loader's root, so "../outside" is refused for leaving the
        // root, not for want of a file.
        std::ofstream(dir.Path().parent_path() / "outside.json") << "{}";
        quiet = engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logged.push_back(m); });
    }
    void TearDown() override { engine::Log::SetSink(quiet); }
    test::TempFolder dir;
    // Built from dir, so it must stay declared after it: members initialise in declaration order.
    engine::AssetLoader assets{dir.Path()};
    std::vector<std::string> logged;
    engine::Log::Sink quiet;
};

TEST_F(AssetLoaderTest, FindsAssetsByNameAndCachesThem) {
    auto list = assets.LoadText("LevelList");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, "Level\nlv001\n");
    auto level = assets.LoadJson("Levels/lv001");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["theme"], 2);
    EXPECT_EQ(assets.LoadJson("Levels/lv001"), level);
}

TEST_F(AssetLoaderTest, MissingMalformedOrEscapingNamesGiveNothing) {
    EXPECT_EQ(assets.LoadText("Levels/lv999"), nullptr);
    EXPECT_EQ(assets.LoadJson("Levels/bad"), nullptr);
    EXPECT_EQ(assets.LoadText("../outside"), nullptr);
    EXPECT_EQ(assets.LoadText("/etc/passwd"), nullptr);
    // One line per failed load, in call order, so index 1 is the malformed JSON.
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_NE(logged[1].find("Levels/bad"), std::string::npos);
}

TEST_F(AssetLoaderTest, UnloadUnusedKeepsWhatIsStillHeld) {
    auto held = assets.LoadText("LevelList");
    assets.LoadJson("Levels/lv001");
    EXPECT_EQ(assets.UnloadUnused(), 2u);  // the JSON and the text it was parsed from
    EXPECT_EQ(assets.CachedCount(), 1u);
    held.reset();
    EXPECT_EQ(assets.UnloadUnused(), 1u);
}

}  // namespace
