#include "gameplay/StartupWiring.h"

#include "data/Config.h"
#include "data/DataHooks.h"
#include "gameplay/PlayServices.h"

namespace Orvo {

void WireStartup() {
    InstallDataHooks();
    if (Config* config = Config::Instance()) {
        config->SetAdPolicyInit([] { AdsService::Current().Init(); });
    }
}

}  // namespace Orvo
