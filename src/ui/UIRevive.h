// The screen over a lost level: how much of the level was done, a countdown, and one way back in,
// a rewarded video. When the countdown runs out or the player gives up, the level reloads.
// Each opening runs exactly one countdown.
#pragma once

#include "core/SceneBase.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Clicks.h"

class UIRevive : public Orvo::Scene {
public:
    engine::Weak<engine::Text> percentText;
    engine::Weak<engine::Text> countText;
    engine::Weak<engine::SceneObject> tapToRestart;
    engine::Weak<engine::SceneObject> top, mid, bot;
    engine::Weak<engine::SceneObject> countdown;
    engine::Weak<engine::Image> fill;
    engine::Tween tween;         // the running countdown
    float animationTime = 0.5f;  // seconds: opening, closing and the countdown's shrink
    Orvo::Clicks clicks;

    UIRevive() { aliveAfterClose = true; }

    // The share of the level done as shown: 0 to 99, never 100.
    static int PercentShown(float percent);

    void Init(const Orvo::SceneData& data) override;
    void AnimateIn() override;
    void AnimateOut() override;
    void OnBackButtonPressed() override { Close(); }

    void Revive();
    void Close();

private:
    void OnCountdownFinished();

    float countdownTime = 0.f;  // T, seconds
    int shown = 0;              // n, the number on screen
    engine::Tween shrink;       // the countdown's end animation
    bool closed = false;        // this opening has already asked for the reload
    bool countedDown = false;   // this opening's countdown has run out: too late for a video
    unsigned opening = 0;       // counts the openings, so a video's late answer finds its own
};
