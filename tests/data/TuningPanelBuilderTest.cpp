/*
 * Builds the tuning panel on a test canvas and works it by taps: the gear opens and closes it,
 * Save stores the slider values and Load brings stored ones back into Config. A Step follows the
 * build so that the parts are started and laid out before their positions are read.
 */
#include "data/TuningPanelBuilder.h"

#include "data/Config.h"
#include "data/UITuning.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace Orvo {
namespace {

class TuningPanelBuilderTest : public UiFixture {
protected:
    // The control's object must have a RectTransform, since the pointer is used unchecked.
    static engine::Vec2 CenterOf(engine::Component& control) {
        return control.Owner().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
};

TEST_F(TuningPanelBuilderTest, TappingTheGearShowsThePanelAndItsButtonsWork) {
    UITuning& tuning = BuildTuningPanel(engine.world, canvasObject);
    Step();
    engine::Toggle& gear = *tuning.toggleHide.Get();
    const engine::Vec2 corner = CenterOf(gear);
    EXPECT_LT(corner.x, 200.f);
    // y grows upwards, so the top 200 units begin at 1720.
    EXPECT_GT(corner.y, 1920.f - 200.f) << "a small toggle in the top left corner";
    EXPECT_FALSE(tuning.TunningPanel->ActiveInHierarchy());

    Tap(corner);
    EXPECT_TRUE(gear.IsOn());
    EXPECT_TRUE(tuning.TunningPanel->ActiveInHierarchy());

    tuning.dictUISlider.at("Animals speed")->SetValue(8.f);
    Tap(CenterOf(*tuning.btnSave.Get()));
    EXPECT_EQ(engine.prefs.GetFloat("tunning_Animals speed"), 8.f);
    // The slider still stands at 8, so a 3 in Config can only have come from the preferences.
    engine.prefs.SetFloat("tunning_Animals speed", 3.f);
    Tap(CenterOf(*tuning.btnLoad.Get()));
    EXPECT_EQ(Config::AnimalsSpeed(), 3.f);

    Tap(corner);
    EXPECT_FALSE(tuning.TunningPanel->ActiveInHierarchy());
}

}  // namespace
}  // namespace Orvo
