/*
 * Checks theme loading from JSON and placing of a theme's models in a scene. The fixture builds a
 * temporary assets folder with a few real models and one theme text, points an engine at it and
 * collects log output in a string, so tests can assert on both the loaded theme and the messages.
 * Tests that place trees or buildings load the theme, set its level object and then look at the
 * children that appear there. The plain ThemeFile tests need no engine: they feed edited JSON or
 * colour strings straight to the parser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "level/AssetManager.h"
#include "level/Theme.h"

namespace Orvo {
namespace {

// The text is valid as a theme file, but missing_tree and missing_river name models the fixture
// does not copy, so loading meets absent models while parsing succeeds. The parser tests use it as
// their good starting point.
const char* kTheme = R"({
  "backgroundColor": "#102030",
  "nodeMaterials": [{"name": "Road", "color": "#808080"}, {"name": "Curb", "color": "#ffffff"}],
  "edgeMaterials": [{"name": "Road", "color": "#808080"}],
  "arrowMaterials": [{"name": "Marker", "color": "#ffff00"}],
  "fieldLight": {"name": "Light", "color": "#00ff00"},
  "fieldDark": {"name": "Dark", "color": "#008000"},
  "trees": ["tree", "missing_tree"],
  "buildings": ["building"],
  "animals": ["chick", "hen"],
  "river": "missing_river",
  "riverCorner": "river_corner",
  "modelColors": {"Leaf": "#ff8000"}
})";

// An assets folder of its own with a few shipped models; the log is read, not printed.
class ThemeTest : public ::testing::Test {
protected:
    ThemeTest() {
        std::filesystem::create_directories(folder / "Models");
        std::filesystem::create_directories(folder / "Themes");
        for (const char* model : {"tree", "building", "chick", "hen", "river_straight", "river_corner"}) {
            std::filesystem::copy_file(
                std::filesystem::path(ORVO_SOURCE_ASSETS) / "Models" / (model + std::string(".glb")),
                folder / "Models" / (model + std::string(".glb")));
        }
        Write("Themes/test.json", kTheme);
        // SetSink hands back the sink it replaces, which the destructor needs. The lambda holds
        // this, so it must not stay installed once the fixture is gone.
        previous =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logged += m + "\n"; });
    }
    // The destructor body runs before the members are destroyed, so the sink stops writing to
    // logged while that string still exists, and messages from the engine's teardown go to the
    // earlier sink.
    ~ThemeTest() override { engine::Log::SetSink(previous); }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it. A name already written is overwritten, and the subfolder must exist.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    Theme& Load(const std::string& name) { return Theme::Load(e.world, e.assets, name); }

    // Declaration order matters: the engine takes its assets root from folder, and level is
    // created in the engine's world. Destruction runs in reverse, so the folder outlives the
    // engine.
    test::TempFolder folder;
    engine::Engine e{{.assetsRoot = folder.Path(), .seed = 3}};
    engine::SceneObject& level = e.world.CreateObject("Level");
    engine::Log::Sink previous;
    std::string logged;
};

TEST_F(ThemeTest, LoadsColoursMaterialSetsAndCollectionsLeavingOutMissingModels) {
    Theme& theme = Load("test");
    EXPECT_NEAR(theme.backgroundColor.b, 0x30 / 255.f, 1e-6f);
    ASSERT_EQ(theme.nodeMaterials.size(), 2u);
    EXPECT_EQ(theme.nodeMaterials[1]->name, "Curb");
    EXPECT_EQ(theme.fieldDark->color, engine::Color(0.f, 128 / 255.f, 0.f, 1.f));
    // Two trees are listed and one has no model, which leaves one; the log message gives the
    // missing one's index in the file's list.
    EXPECT_EQ(theme.trees.size(), 1u);
    EXPECT_EQ(theme.animals.size(), 2u);
    EXPECT_NE(logged.find("Themes/test: trees[1] names the model Models/missing_tree"), std::string::npos)
        << logged;
    // A river piece that can not be loaded is replaced by the plain one rather than lost.
    EXPECT_NE(logged.find("Models/missing_river"), std::string::npos);
    EXPECT_TRUE(theme.river);
    EXPECT_TRUE(theme.riverCorner);
}

TEST_F(ThemeTest, AMissingOrMalformedThemeFallsBackToThePlainLookNamingTheFile) {
    Write("Themes/broken.json", R"({"backgroundColor": "green"})");
    for (const char* name : {"nowhere", "broken"}) {
        // Clearing on each pass ties a message to its own load. After the loop only the messages
        // for "broken" remain, which the last check relies on, so "broken" has to come last.
        logged.clear();
        Theme& theme = Load(name);
        EXPECT_NE(logged.find(std::string("Themes/") + name), std::string::npos) << logged;
        EXPECT_EQ(theme.backgroundColor, ThemeFile::Plain().backgroundColor);
        EXPECT_FALSE(theme.trees.empty());
        EXPECT_FALSE(theme.animals.empty());
    }
    EXPECT_NE(logged.find("backgroundColor = \"green\" is not a #rrggbb colour"), std::string::npos)
        << logged;
}

TEST_F(ThemeTest, TheCatalogueHandsOutAListedThemeOrThePlainOneWithoutAList) {
    AssetManager catalogue(e.assets);
    engine::Random random(4);
    EXPECT_EQ(catalogue.GetTheme(0, random, e.world).backgroundColor, ThemeFile::Plain().backgroundColor);
    EXPECT_NE(logged.find("ThemeData"), std::string::npos) << logged;

    Write("ThemeData.json", R"({"strings": ["test"]})");
    AssetManager listed(e.assets);
    // Index 7 is past the end of the one-entry list, yet a listed theme must still come back.
    Theme& theme = listed.GetTheme(7, random, e.world);
    EXPECT_EQ(theme.name, "test");
    EXPECT_NEAR(theme.backgroundColor.r, 0x10 / 255.f, 1e-6f);
}

TEST(ThemeFile, NamesTheFileAndFieldOfEveryFault) {
    const auto base = nlohmann::json::parse(kTheme);
    const std::vector<std::pair<std::function<void(nlohmann::json&)>, std::string>> cases = {
        {[](auto& j) { j.erase("river"); }, "river is missing"},
        {[](auto& j) { j["nodeMaterials"] = nlohmann::json::array(); }, "nodeMaterials is empty"},
        {[](auto& j) { j["edgeMaterials"][0]["color"] = "#12345"; }, "edgeMaterials[0].color"},
        {[](auto& j) { j["arrowMaterials"] = "Marker"; }, "arrowMaterials is a string, expected an array"},
        {[](auto& j) { j["fieldLight"].erase("name"); }, "fieldLight.name is missing"},
        {[](auto& j) { j["trees"][1] = 7; }, "trees[1] is a number, expected a string"},
        {[](auto& j) { j["animals"] = nlohmann::json::array(); }, "animals is empty"},
        {[](auto& j) { j["treeMaxSize"] = "big"; }, "treeMaxSize is a string, expected a number"},
        {[](auto& j) { j["modelColors"]["Roof"] = 3; }, "modelColors.Roof is a number, expected a string"},
    };
    for (const auto& [change, message] : cases) {
        // Each case changes a fresh copy, so exactly one thing is wrong and the message can be
        // matched to it.
        nlohmann::json j = base;
        change(j);
        try {
            ThemeFile::FromJson(j, "Themes/x");
            // Reached only when the parser did not throw.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ThemeFileError& e) {
            EXPECT_NE(std::string(e.what()).find("Themes/x: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // Optional parts may be left out.
    nlohmann::json j = base;
    // The two size keys are not in the base text; erasing an absent key does nothing, so the list
    // can name every optional part.
    for (const char* key : {"trees", "buildings", "treeMinSize", "treeMaxSize", "modelColors"}) j.erase(key);
    const ThemeRecord r = ThemeFile::FromJson(j, "Themes/x");
    EXPECT_TRUE(r.trees.empty());
    EXPECT_EQ(r.treeMinSize, 1.f);
}

TEST_F(ThemeTest, PlacedModelsFaceADiagonalAndTreesSinkAndScaleWithinTheRange) {
    Theme& theme = Load("test");
    theme.level = level;
    // The first range has equal ends and pins the scale to exactly 1; the second lets it vary.
    for (auto [lo, hi] : {std::pair{1.f, 1.f}, std::pair{0.8f, 1.2f}}) {
        theme.treeMinSize = lo;
        theme.treeMaxSize = hi;
        std::set<int> yaws;
        for (int i = 0; i < 40; ++i) {
            theme.CreateTree({2.f, 5.f});
            // The newest child is the last one, so this is the tree just created.
            engine::SceneObject& tree = level.GetChild(level.ChildCount() - 1);
            EXPECT_EQ(tree.LocalPosition(), engine::Vec3(2.f, -0.21f, 5.f));
            const engine::Vec3 s = tree.LocalScale();
            EXPECT_TRUE(s.x >= lo && s.x <= hi && s.x == s.y && s.y == s.z) << s.x;
            const engine::Vec3 euler = tree.LocalEulerAngles();
            // The same turn may read as -90 or 270. Adding 360 and taking the remainder gives 270
            // for both: -90 becomes 270, and 270 becomes 630, then 270.
            EXPECT_NEAR(std::fmod(euler.x + 360.f, 360.f), 270.f, 1e-3f);
            // Rounding and wrapping give one whole number per direction: -45 becomes 315, and 45
            // becomes 405, then 45.
            yaws.insert(int(std::lround(euler.y + 360.f)) % 360);
        }
        EXPECT_EQ(yaws, (std::set<int>{45, 135, 225, 315}));
    }
    const size_t before = level.ChildCount();
    theme.CreateBuilding({-1.f, 3.f});
    ASSERT_EQ(level.ChildCount(), before + 1);
    // The tree range is still 0.8 to 1.2 here, so this also shows that buildings ignore it and are
    // not sunk.
    EXPECT_EQ(level.GetChild(before).LocalPosition(), engine::Vec3(-1.f, 0.f, 3.f));
    EXPECT_EQ(level.GetChild(before).LocalScale(), engine::Vec3(1.f));
}

TEST_F(ThemeTest, RecoloursTheModelsOwnMaterialsSharingOneCopyPerMaterial) {
    Theme& theme = Load("test");
    theme.level = level;
    theme.CreateTree({0.f, 0.f});
    theme.CreateTree({1.f, 0.f});
    std::set<const engine::Material*> leaves;
    for (auto* r : level.GetComponentsInChildren<engine::MeshRenderer>()) {
        for (const auto& m : r->SharedMaterials()) {
            if (m->name == "Leaf") {
                leaves.insert(m.get());
                EXPECT_EQ(m->color, engine::Color(1.f, 128 / 255.f, 0.f, 1.f));
            }
        }
    }
    // Pointers are collected, so one entry means both trees share the same material object. It
    // also proves a Leaf was found, without which the colour check above would never have run.
    EXPECT_EQ(leaves.size(), 1u);
}

TEST_F(ThemeTest, WithoutTreesOrBuildingsNothingIsPlacedAndAnimalsAreDrawnFromAll) {
    Theme& theme = Load("test");
    theme.level = level;
    theme.trees.clear();
    theme.buildings.clear();
    theme.CreateTree({0.f, 0.f});
    theme.CreateBuilding({0.f, 0.f});
    EXPECT_EQ(level.ChildCount(), 0u);

    engine::SceneObject& character = e.world.CreateObject("Character");
    std::set<std::string> kinds;
    // Thirty draws from two animals make it very unlikely that one never turns up.
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject* animal = theme.CreateAnimal(character);
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->Parent(), &character);
        kinds.insert(animal->Name());
    }
    EXPECT_EQ(kinds.size(), 2u);
    theme.animals.clear();
    EXPECT_EQ(theme.CreateAnimal(character), nullptr);
    EXPECT_NE(logged.find("no animal"), std::string::npos);
}

TEST(ThemeFile, ReadsColoursAsHexAndRefusesTheRest) {
    engine::Color c;
    EXPECT_TRUE(ThemeFile::ParseColor("#FF8000", c));
    EXPECT_EQ(c, engine::Color(1.f, 128 / 255.f, 0.f, 1.f));
    // Eight digits carry alpha in the last pair: 80 is 128 of 255. With six digits, as above,
    // alpha is 1.
    EXPECT_TRUE(ThemeFile::ParseColor("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.f, 1e-6f);
    for (const char* bad : {"", "#fff", "ff8000", "#ff80zz", "#ff8000f"})
        EXPECT_FALSE(ThemeFile::ParseColor(bad, c)) << bad;
}

}  // namespace
}  // namespace Orvo
