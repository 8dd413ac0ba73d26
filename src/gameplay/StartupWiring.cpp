#include "gameplay/StartupWiring.h"

#include "core/CoreHooks.h"
#include "data/Config.h"
#include "data/DataHooks.h"
#include "gameplay/PlayServices.h"
#include "services/Toast.h"

namespace Orvo {

void WireStartup() {
    InstallDataHooks();
    CoreHooks::Current().showToast = [](const std::string& message) { ShowToast(message); };
    if (Config* config = Config::Instance()) {
        config->SetAdPolicyInit([] { AdsService::Current().Init(); });
    }
}

}  // namespace Orvo
