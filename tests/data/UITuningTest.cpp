/*
 * Runs the tuning panel in a real engine on a temporary data folder and follows three values from
 * stored preference, through slider row, to the class-wide Config value. OpenPanel builds the
 * panel and steps a frame, after which its rows can be looked up by name. Moving a slider updates
 * Config and the row's text; Save makes the values outlast the engine, which Restart proves by
 * starting another one on the same folder. Config is shared between tests, so they rely on the
 * fixture's constructor to start them from the defaults.
 */
#include "data/UITuning.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "data/Config.h"
#include "data/TuningPanelBuilder.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvo {
namespace {

class UITuningTest : public ::testing::Test {
protected:
    UITuningTest() { Restart(); }
    // Members are destroyed in reverse order, so without this reset the log capture would go
    // before the engine does.
    ~UITuningTest() override { game.reset(); }
    // A new run on the same data folder: the class-wide tunables are back at their defaults.
    void Restart() {
        // References into the old world, such as a panel from OpenPanel, are dead from here on.
        game.reset();
        game.emplace(engine::EngineConfig{.dataFolder = folder.Path(), .seed = 1});
    }
    UITuning& OpenPanel() {
        engine::SceneObject& canvas = game->world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        UITuning& panel = BuildTuningPanel(game->world, canvas);
        game->Step(1.f / 60.f);
        return panel;
    }
    // With at(), an unknown name throws and fails the test.
    static UISlider& Row(UITuning& panel, const std::string& name) {
        return *panel.dictUISlider.at(name).Get();
    }
    static std::string Shown(const UISlider& row) { return row.txtNumb->GetText(); }
    bool Logged(engine::LogLevel level, const std::string& line) const {
        const std::vector<std::string> lines = log.Lines(level);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    test::TempFolder folder;
    std::optional<engine::Engine> game;
    LogCapture log;
};

TEST_F(UITuningTest, StartingAddsTheOptionsInOrderAndClampsEachValueIntoItsRow) {
    UITuning& panel = OpenPanel();
    struct Option {
        std::string name;
        float min, max;
        float tunable;  // the class-wide value once the row has reported
        std::string shown;
    };
    // Config is read here, after OpenPanel, so the table holds the values the rows reported.
    const Option options[] = {
        {"Animals speed", 1.f, 10.f, Config::AnimalsSpeed(), "5"},
        // 0.05 lies below the row's minimum: the slider clamps it and reports the clamped value.
        {"ComboThreshold", 0.1f, 1.f, Config::ComboThreshold(), "0.1"},
        {"AnimalDistance", 0.1f, 1.f, Config::AnimalDistance(), "0.6"},
    };
    EXPECT_EQ(Config::AnimalsSpeed(), 5.f);
    EXPECT_EQ(Config::ComboThreshold(), 0.1f);
    EXPECT_EQ(Config::AnimalDistance(), 0.6f);
    // The two size checks must stop the test on failure, as the loop indexes both lists by i.
    ASSERT_EQ(panel.listKey.size(), std::size(options));
    ASSERT_EQ(panel.content->ChildCount(), std::size(options));
    for (size_t i = 0; i < std::size(options); ++i) {
        const Option& o = options[i];
        SCOPED_TRACE(o.name);
        EXPECT_EQ(panel.listKey[i], o.name);
        UISlider& row = Row(panel, o.name);
        EXPECT_EQ(&row.Owner(), &panel.content->GetChild(i));
        EXPECT_EQ(row.Owner().Name(), o.name);
        EXPECT_EQ(row.txtName->GetText(), o.name);
        EXPECT_EQ(row.slider->MinValue(), o.min);
        EXPECT_EQ(row.slider->MaxValue(), o.max);
        EXPECT_EQ(row.value(), o.tunable);
        EXPECT_EQ(Shown(row), o.shown);
        EXPECT_EQ(row.slider->onValueChanged.Count(), 1u) << "the row is the slider's only listener";
    }
    EXPECT_FALSE(panel.TunningPanel->ActiveSelf());
    panel.OnValueChanged(true);
    EXPECT_TRUE(panel.TunningPanel->ActiveSelf());
}

TEST_F(UITuningTest, MovingASliderSetsItsTunableAndShowsTheNumberWithAtMostTwoDecimals) {
    UITuning& panel = OpenPanel();
    UISlider& speed = Row(panel, "Animals speed");
    const std::pair<float, std::string> cases[] = {
        {7.25f, "7.25"}, {2.999f, "3"}, {3.5f, "3.5"}, {10.f, "10"}};
    for (const auto& [v, shown] : cases) {
        // The row runs from 1 to 10, so 7.25 is set as 6.25 / 9, about 0.694. Scaling back may
        // round, hence the tolerance below.
        speed.slider->SetNormalizedValue((v - 1.f) / 9.f);
        EXPECT_NEAR(Config::AnimalsSpeed(), v, 1e-5f);
        EXPECT_EQ(Shown(speed), shown) << v;
    }
    Row(panel, "AnimalDistance").SetValue(0.333f);
    // Rounding touches the text alone: it shows 0.33 while the tunable keeps 0.333.
    EXPECT_EQ(Config::AnimalDistance(), 0.333f);
    EXPECT_EQ(Shown(Row(panel, "AnimalDistance")), "0.33");
}

TEST_F(UITuningTest, AbsentKeysOnlyLogThatTheyAreMissing) {
    OpenPanel();
    for (const char* name : {"Animals speed", "ComboThreshold", "AnimalDistance"})
        EXPECT_TRUE(Logged(engine::LogLevel::Debug, std::string("Doesn't has key ") + name)) << name;
    // rfind from position 0 can match at the start of the line only, so this means no line begins
    // with "Load ".
    for (const auto& [level, line] : log.entries)
        EXPECT_EQ(line.rfind("Load ", 0), std::string::npos) << line;
    EXPECT_EQ(Config::AnimalsSpeed(), 5.f);
    EXPECT_EQ(Config::AnimalDistance(), 0.6f);
}

TEST_F(UITuningTest, ADuplicateNameOnlyLogsAnError) {
    UITuning& panel = OpenPanel();
    // Drops what opening the panel logged, so the count of one below belongs to the duplicate.
    log.entries.clear();
    bool called = false;
    panel.AddOption("ComboThreshold", 0.5f, 0.f, 1.f, [&](float) { called = true; });
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              std::vector<std::string>{"Already added this key: ComboThreshold"});
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(panel.listKey.size(), 3u);
    EXPECT_EQ(panel.content->ChildCount(), 3u);
    EXPECT_FALSE(called);
    EXPECT_EQ(Config::ComboThreshold(), 0.1f);
    EXPECT_EQ(Row(panel, "ComboThreshold").slider->MinValue(), 0.1f);
}

TEST_F(UITuningTest, ARowWhoseSliderNeverMovesStillShowsItsValue) {
    UITuning& panel = OpenPanel();
    int calls = 0;
    // The slider already stands at 0, so no change event arrives to fill in the text; the row has
    // to write it itself.
    panel.AddOption("Still", 0.f, 0.f, 1.f, [&](float) { ++calls; });
    EXPECT_EQ(Shown(Row(panel, "Still")), "0");
    EXPECT_EQ(calls, 0) << "nothing changed, so nothing is reported";
}

TEST_F(UITuningTest, SavedPositionsComeBackAfterARestart) {
    UITuning& panel = OpenPanel();
    Row(panel, "Animals speed").SetValue(7.25f);
    Row(panel, "ComboThreshold").SetValue(0.5f);
    Row(panel, "AnimalDistance").SetValue(0.333f);
    panel.Save();
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Save Animals speed = 7.25"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Save ComboThreshold = 0.5"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Save AnimalDistance = 0.333"));

    Restart();
    // The default must be back first, or the 7.25 below could be left over from the earlier run
    // instead of loaded.
    ASSERT_EQ(Config::AnimalsSpeed(), 5.f);
    UITuning& reopened = OpenPanel();
    EXPECT_EQ(Config::AnimalsSpeed(), 7.25f);
    EXPECT_EQ(Config::ComboThreshold(), 0.5f);
    EXPECT_EQ(Config::AnimalDistance(), 0.333f);
    EXPECT_EQ(Shown(Row(reopened, "Animals speed")), "7.25");
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Load Animals speed = 7.25"));
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Load AnimalDistance = 0.333"));
}

TEST_F(UITuningTest, StoredValuesOutsideARowLoadClampedToIt) {
    // A preference key is "tunning_" plus the option's name, so renaming an option cuts it off
    // from its stored value. Here 20 is cut to the row's maximum of 10, and -1 is raised to 0.1.
    game->prefs.SetFloat("tunning_Animals speed", 20.f);
    game->prefs.SetFloat("tunning_AnimalDistance", -1.f);
    UITuning& panel = OpenPanel();
    EXPECT_EQ(Config::AnimalsSpeed(), 10.f);
    EXPECT_EQ(Config::AnimalDistance(), 0.1f);
    EXPECT_EQ(Shown(Row(panel, "Animals speed")), "10");
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Load Animals speed = 10"));
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Load AnimalDistance = 0.1"));
    EXPECT_TRUE(Logged(engine::LogLevel::Debug, "Doesn't has key ComboThreshold"));
}

}  // namespace
}  // namespace Orvo
