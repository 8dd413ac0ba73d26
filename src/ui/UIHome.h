// The screen over a freshly loaded level until the player first touches the level: the selected
// character, the sound and vibration switches in a settings panel, the shop, rating and social
// buttons, the stars won so far, and a hint for new players.
#pragma once

#include "core/SceneBase.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Clicks.h"
#include "ui/CustomToggle.h"

class UIHome : public Orvo::Scene {
public:
    engine::Weak<CustomToggle> sfxToggle;
    engine::Weak<CustomToggle> vibrateToggle;
    engine::Weak<engine::SceneObject> shopButton;
    engine::Weak<engine::SceneObject> fbButton;
    engine::Weak<engine::Text> instruction;
    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<engine::SceneObject> newDot;
    engine::Weak<engine::SceneObject> tutorial;
    engine::Weak<engine::Image> character;
    engine::Weak<engine::Text> starTotal;  // the stars won on every level together
    bool active = true;                    // a tap on the level still closes the screen
    bool vibrateCheck = true;              // the next vibration switch may be logged
    bool sfxCheck = true;                  // the next sound switch may be logged
    Orvo::Clicks clicks;

    UIHome() { aliveAfterClose = true; }

    void AnimateIn() override;
    void AnimateOut() override;
    void OnBackButtonPressed() override;

    void ToggleSfx();
    void ToogleVibration();
    void Shop();
    void Rate();
    void FB();
    void OnBuyCharacter(void* data);
    // The shop button's picture follows the selected skin, also while home stays open under the shop.
    void OnCharacterSkinChanged(void* data);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Nothing (shop, popup) lies over this screen.
    bool Topmost() const;
};
