/*
 * Registers a callback with the configuration that looks up the ad policy when it runs, not here.
 */
#include "services/ServiceHooks.h"

#include "data/Config.h"
#include "services/Ads.h"

namespace Orvo {

void InstallServiceHooks() {
    if (Config* config = Config::Instance()) {
        config->SetAdPolicyInit([] {
            if (Ads* ads = Ads::Instance()) ads->Init();
        });
    }
}

}  // namespace Orvo
