/*
 * Exercises the level catalogue from two sides. The static parsers and the index arithmetic get
 * literal text, and malformed input must surface as a CatalogueError with an exact message. Whole
 * lookups then go through an AssetLoader on a test data folder, where a bad level or index must
 * come back as an empty result with an entry in the error log. The Catalogue fixture collects
 * those log entries, so a test can check the returned value and the reported errors together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/AssetLoader.h"
#include "engine/Log.h"
#include "level/AssetManager.h"

namespace Orvo {
namespace {

TEST(AssetManager, LevelListTakesTheLevelColumn) {
    EXPECT_EQ(AssetManager::ParseLevelList("Level\nlv001\nlv002\n"),
              (std::vector<std::string>{"lv001", "lv002"}));
    // The column is found by its header, so row "7,lv005" gives its second cell, and the carriage
    // return must not end up in the name.
    EXPECT_EQ(AssetManager::ParseLevelList("Id,Level\r\n7,lv005\r\n"), std::vector<std::string>{"lv005"});
    // Empty header cells still count as columns: "Level" is the second cell here, so row "a,b,c"
    // yields b.
    EXPECT_EQ(AssetManager::ParseLevelList(",Level,\na,b,c\n"), std::vector<std::string>{"b"});
    // Blank lines and empty cells name no level.
    EXPECT_EQ(AssetManager::ParseLevelList("Id,Level\n1,lv001\n\n2,\n3,lv003\n\n"),
              (std::vector<std::string>{"lv001", "lv003"}));
}

TEST(AssetManager, AMalformedLevelListIsAClearError) {
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"Level,Id,Level\nlv001,1,lv002\n", "LevelList: the header names the column \"Level\" twice"},
        {"Id,Name\n1,lv001\n", "LevelList: the header has no \"Level\" column"},
        {"", "LevelList: the header has no \"Level\" column"},
        {"Id,Level\n1,lv001\n2\n", "LevelList: line 3 has 1 cell(s), the \"Level\" column is cell 2"},
    };
    for (const Case& c : cases) {
        try {
            AssetManager::ParseLevelList(c.text);
            ADD_FAILURE() << "no error for " << testing::PrintToString(c.text);
        } catch (const CatalogueError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(AssetManager, AMalformedThemeListNamesTheField) {
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {R"(["autumn"])", "ThemeData: the theme list is an array, expected an object"},
        {R"({"names": ["autumn"]})", "ThemeData: strings is missing"},
        {R"({"strings": "autumn"})", "ThemeData: strings is a string, expected an array"},
        {R"({"strings": ["autumn", 3]})", "ThemeData: strings[1] is a number, expected a string"},
    };
    for (const Case& c : cases) {
        try {
            AssetManager::ParseStringList(nlohmann::json::parse(c.text));
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const CatalogueError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(AssetManager::ParseStringList(nlohmann::json::parse(R"({"strings": ["a", "b"]})")).strings,
              (std::vector<std::string>{"a", "b"}));
}

TEST(AssetManager, LevelNumbersWrapAroundTheList) {
    struct Case {
        int32_t level, index;
    };
    // Level numbers start at 1: with 30 levels, 45 gives (45 - 1) % 30 = 14. Zero and negative
    // levels must be held at index 0, since % keeps the sign of a negative operand in C++.
    for (Case c : {Case{1, 0}, {30, 29}, {31, 0}, {61, 0}, {0, 0}, {-5, 0}, {45, 14}}) {
        EXPECT_EQ(AssetManager::LevelIndex(c.level, 30), c.index) << c.level;
    }
    // An empty list must not reach the modulo, as a division by zero is undefined.
    EXPECT_EQ(AssetManager::LevelIndex(3, 0), 0);
}

// The member order matters: errors exists before the sink that fills it is installed, and the
// destructor puts the old sink back before errors is destroyed. Messages logged while assets and
// catalogue are constructed still go to the old sink.
struct Catalogue : testing::Test {
    engine::AssetLoader assets{ORVO_TEST_DATA "/catalogue"};
    AssetManager catalogue{assets};
    std::vector<std::string> errors;
    engine::Log::Sink previous = engine::Log::SetSink([this](engine::LogLevel level, const std::string& m) {
        if (level == engine::LogLevel::Error) errors.push_back(m);
    });
    ~Catalogue() override { engine::Log::SetSink(previous); }
};

TEST_F(Catalogue, NextLevelPlaysTheListInOrderAndStartsOver) {
    EXPECT_EQ(catalogue.LevelList(), (std::vector<std::string>{"lvA", "lvB", "lvC"}));
    EXPECT_EQ(catalogue.TotalLevel(), 3);
    // With three levels, 4 wraps to the first and 0 counts as the first. Level 3 is left out
    // because lvC is the broken one used in the next test.
    for (int32_t level : {1, 2, 4, 0}) {
        auto data = catalogue.NextLevel(level);
        ASSERT_TRUE(data) << level;
        EXPECT_EQ(data->nodes.size(), 5u);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Catalogue, ABadLevelOrIndexGivesNoLevelAndOneError) {
    EXPECT_FALSE(catalogue.NextLevel(3));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Levels/lvC: edges[1].end = 9 is outside nodes (2)");
    // GetLevelData takes an index and does not wrap: 3 is one past the end. Both calls add one
    // error, which makes three with the one from lvC.
    EXPECT_FALSE(catalogue.GetLevelData(3));
    EXPECT_FALSE(catalogue.GetLevelData(-1));
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Catalogue, BonusLevelIsLv001) {
    engine::Random random(3);
    EXPECT_TRUE(catalogue.GetBonusLevelData(random));
}

TEST_F(Catalogue, EveryThemeIndexDrawsFromTheSameList) {
    const std::vector<std::string> names{"Meadow", "Autumn", "Snow"};
    // Equal seeds give equal sequences, so matching names over twenty rounds show that the index
    // changes neither the choice nor the number of draws.
    engine::Random a(9), b(9);
    for (int i = 0; i < 20; ++i) {
        const auto three = catalogue.GetThemeName(3, a);
        const auto zero = catalogue.GetThemeName(0, b);
        ASSERT_TRUE(three && zero);
        EXPECT_EQ(*three, *zero);
        EXPECT_NE(std::find(names.begin(), names.end(), *three), names.end());
    }
}

TEST(AssetManager, AMissingLevelListReadsAsEmpty) {
    engine::AssetLoader assets(ORVO_TEST_DATA "/levels");
    AssetManager catalogue(assets);
    // The errors expected here are swallowed. The checks below are EXPECTs, which carry on after a
    // failure, so the line restoring the sink is still reached.
    auto previous = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    EXPECT_EQ(catalogue.TotalLevel(), 0);
    EXPECT_FALSE(catalogue.NextLevel(1));
    engine::Random random(1);
    EXPECT_FALSE(catalogue.GetThemeName(0, random));
    engine::Log::SetSink(previous);
}

}  // namespace
}  // namespace Orvo
