#include "gameplay/StartupWiring.h"

#include "core/CoreHooks.h"
#include "data/Config.h"
#include "data/DataHooks.h"
#include "gameplay/PlayServices.h"
#include "services/Toast.h"

namespace Orvo {

void WireStartup() {
    InstallDataHooks();
    CoreHooks& hooks = CoreHooks::Current();
    hooks.showToast = [](const std::string& message) { ShowToast(message); };
    hooks.startAdPolicy = [] { PlayServices::Current().ads->Init(); };
    // Made here, before start-up makes the other managers, so configuration's frame update
    // comes first.
    Config::Instance();
}

}  // namespace Orvo
