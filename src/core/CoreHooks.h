// What the lower layers ask of the layers above them, which fill it in at start-up: the player's
// sound and vibration switches, what starts with the game once start-up has stopped waiting for
// analytics (remote configuration), what starts the ad policy after each copy of the remote
// values, which screen start-up opens, and how a short message reaches the player (a toast). Left
// empty, sound and vibration are on, start-up starts nothing more and opens the gameplay screen,
// no ad policy starts and no message is shown.
//
//   CoreHooks::Current().sfxOn = [] { return Preference::Instance()->SfxOn(); };
#pragma once

#include <functional>
#include <string>

#include "core/SceneID.h"

namespace Orvo {

struct CoreHooks {
    std::function<bool()> sfxOn;
    std::function<bool()> vibrationOn;
    std::function<void()> startServices;
    std::function<void()> startAdPolicy;  // configuration's values copied: the ad policy reads them
    std::function<void(const std::string&)> showToast;
    // The screen start-up opens (the level editor with `orvo --editor`).
    SceneID firstScreen = SceneID::Gameplay;

    // The hooks of the running engine.
    static CoreHooks& Current();
};

}  // namespace Orvo
