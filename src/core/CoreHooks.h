// What the core's managers ask of the layers above them, which fill it in at start-up: the
// player's sound and vibration switches, and what starts once analytics is usable (remote
// configuration). Left empty, sound and vibration are on and start-up starts nothing more.
//
//   CoreHooks::Current().sfxOn = [] { return Preference::Instance()->SfxOn(); };
#pragma once

#include <functional>

namespace Orvo {

struct CoreHooks {
    std::function<bool()> sfxOn;
    std::function<bool()> vibrationOn;
    std::function<void()> analyticsReady;

    // The hooks of the running engine.
    static CoreHooks& Current();
};

}  // namespace Orvo
