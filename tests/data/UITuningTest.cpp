#include "data/UITuning.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Orvo {
namespace {

class UITuningTest : public ::testing::Test {
protected:
    UITuningTest() {
        Config::ResetTunables();
        previousSink =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logged += m + "\n"; });
        Restart();
    }
    ~UITuningTest() override {
        game.reset();
        engine::Log::SetSink(previousSink);
        Config::ResetTunables();
    }
    void Restart() {
        game.reset();
        game.emplace(engine::EngineConfig{.dataFolder = folder.Path(), .seed = 1});
    }
    UITuning& OpenPanel() {
        UITuning& panel = game->world.CreateObject("Tuning").AddComponent<UITuning>();
        game->Step(1.f / 60.f);
        return panel;
    }
    bool Logged(const std::string& line) const { return logged.find(line + "\n") != std::string::npos; }

    test::TempFolder folder;
    std::optional<engine::Engine> game;
    std::string logged;
    engine::Log::Sink previousSink;
};

TEST_F(UITuningTest, StartingClampsEachValueIntoItsRowAndHidesTheRows) {
    UITuning& panel = OpenPanel();
    EXPECT_EQ(panel.listKey, (std::vector<std::string>{"Animals speed", "ComboThreshold", "AnimalDistance"}));
    EXPECT_EQ(Config::AnimalsSpeed(), 5.f);
    EXPECT_EQ(Config::ComboThreshold(), 0.1f) << "0.05 lies below the row's minimum";
    EXPECT_EQ(Config::AnimalDistance(), 0.6f);
    const UISlider& combo = *panel.dictUISlider.at("ComboThreshold").Get();
    EXPECT_EQ(combo.txtName, "ComboThreshold");
    EXPECT_EQ(combo.txtNumb, "0.1");
    EXPECT_EQ(combo.Owner().Name(), "ComboThreshold");
    EXPECT_EQ(panel.content->ChildCount(), 3u);
    for (const std::string& name : panel.listKey) EXPECT_TRUE(Logged("Doesn't has key " + name)) << logged;

    EXPECT_FALSE(panel.TunningPanel->ActiveSelf());
    panel.OnValueChanged(true);
    EXPECT_TRUE(panel.TunningPanel->ActiveSelf());

    panel.AddOption("ComboThreshold", 0.5f, 0.f, 1.f, nullptr);
    EXPECT_TRUE(Logged("Already added this key: ComboThreshold")) << logged;
    EXPECT_EQ(panel.listKey.size(), 3u);
    EXPECT_EQ(panel.content->ChildCount(), 3u);
    EXPECT_EQ(Config::ComboThreshold(), 0.1f);
}

TEST_F(UITuningTest, SavedPositionsComeBackAfterARestartClampedToTheirRows) {
    UITuning& panel = OpenPanel();
    panel.dictUISlider.at("Animals speed")->SetValue(7.25f);
    panel.dictUISlider.at("AnimalDistance")->SetValue(0.333f);
    EXPECT_EQ(panel.dictUISlider.at("AnimalDistance")->txtNumb, "0.33");
    EXPECT_EQ(Config::AnimalsSpeed(), 7.25f);
    panel.Save();
    EXPECT_TRUE(Logged("Save Animals speed = 7.25")) << logged;
    EXPECT_TRUE(Logged("Save ComboThreshold = 0.1")) << logged;

    Restart();
    Config::ResetTunables();
    OpenPanel();
    EXPECT_EQ(Config::AnimalsSpeed(), 7.25f);
    EXPECT_EQ(Config::ComboThreshold(), 0.1f);
    EXPECT_EQ(Config::AnimalDistance(), 0.333f);
    EXPECT_TRUE(Logged("Load Animals speed = 7.25")) << logged;

    Restart();
    game->prefs.SetFloat("tunning_Animals speed", 20.f);
    game->prefs.SetFloat("tunning_AnimalDistance", -1.f);
    UITuning& clamped = OpenPanel();
    EXPECT_EQ(Config::AnimalsSpeed(), 10.f);
    EXPECT_EQ(Config::AnimalDistance(), 0.1f);
    EXPECT_EQ(clamped.dictUISlider.at("Animals speed")->txtNumb, "10");
    EXPECT_TRUE(Logged("Load Animals speed = 10")) << logged;
}

}  // namespace
}  // namespace Orvo
