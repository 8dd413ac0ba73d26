// The buttons a scripted run can tap: every visible, interactable control of the open screens and
// popups, named after its object (the field or the operation it stands for), and of the ad the ad
// network draws over everything ("closeAdButton").
//
//   for (const ScreenButton& b : VisibleButtons()) ...   // bottom screen first
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"

namespace app {

struct ScreenButton {
    std::string name;
    std::string screen;   // the scene name of the screen or popup holding it
    engine::UiRect rect;  // window pixels, y up
    std::string image;    // the sprite asset its picture shows ("Sprites/Fox"); empty for a drawn one
};

// The open screens from bottom to top, then the popups, by their scene names, then the ad on
// screen ("AdInterstitial", "AdRewardedVideo").
std::vector<std::string> OpenScreens();
// Their buttons in the same order, each screen's in its drawing order.
std::vector<ScreenButton> VisibleButtons();
// The topmost visible button of that name, if any.
std::optional<ScreenButton> FindButton(const std::string& name);

}  // namespace app
