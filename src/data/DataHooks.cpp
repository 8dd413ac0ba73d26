/*
 * Fills three core hooks with functions that look up the preferences or the configuration at each
 * call, so neither has to exist when they are installed.
 */
#include "data/DataHooks.h"

#include "core/CoreHooks.h"
#include "data/Config.h"
#include "data/Preference.h"

namespace Orvo {

void InstallDataHooks() {
    CoreHooks& hooks = CoreHooks::Current();
    hooks.sfxOn = [] {
        const Preference* preference = Preference::Instance();
        // Without a Preference, sound effects count as switched on.
        return !preference || preference->SfxOn();
    };
    hooks.vibrationOn = [] {
        const Preference* preference = Preference::Instance();
        return !preference || preference->VibrationOn();
    };
    hooks.startServices = [] {
        if (Config* config = Config::Instance()) config->Init();
    };
}

}  // namespace Orvo
