// The screen over a won level: pays the level reward, shows the level's number and fills the stars
// the win earned one after another, offers to double
// a bonus level's coins for a rewarded video, tells when a new character can be bought, and leads
// to the next level, the shop or the rating popup. After the catalogue's last level it offers to
// play again from level 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/SceneBase.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Clicks.h"

namespace Orvo {

class UIComplete : public Scene {
public:
    engine::Weak<engine::Text> levelText;
    engine::Weak<engine::Text> coinsEarnedText;
    engine::Weak<engine::Text> coinsText;
    engine::Weak<engine::SceneObject> nextButton;
    engine::Weak<engine::SceneObject> zoomEffect;
    engine::Weak<engine::SceneObject> newChar;
    engine::Weak<engine::SceneObject> doubleReward;
    engine::Weak<engine::SceneObject> endgame;
    engine::Weak<engine::Image> character;
    engine::Weak<engine::Text> rewardText;  // the level reward just paid; hidden on a bonus level
    std::array<engine::Weak<engine::SceneObject>, 3> stars;  // all three slots; hidden on a bonus level
    std::array<engine::Weak<engine::Image>, 3> starFills;    // in each slot, the star once earned
    Clicks clicks;

    UIComplete() { aliveAfterClose = true; }

    // The card's title with the profile's level `L` at the opening. A bonus level does not advance
    // the level, so L - 1 would name the level won before it: the title says it was the bonus.
    static std::string Title(int32_t L, bool bonus);

    void Init(const SceneData& data) override;
    void OnBackButtonPressed() override { Next(); }

    void Next();
    void Replay();
    void Shop();
    void Rate();
    void DoubleCoins();

private:
    // Shows the slots (or not) and fills the first `earned`.
    void FillStars(int32_t earned, bool shown);

    bool leaving = false;  // this opening already asked for the next load
};

}  // namespace Orvo
