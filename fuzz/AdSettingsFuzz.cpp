// Fuzzes the ad network's settings: whatever the file holds, every duration stays a usable number
// of seconds.
#include "FuzzInput.h"
#include "sdk/AdNetworkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    sdk::SdkSettings settings;
    sdk::ReadAdNetworkSettings(fuzz::WriteFile("ads.json", bytes, size), settings);
    for (const sdk::AdUnitBehaviour* unit : {&settings.interstitial, &settings.rewarded, &settings.banner}) {
        fuzz::Require(unit->loadSeconds >= 0.f && unit->loadSeconds <= 3600.f);
        fuzz::Require(unit->adSeconds >= 0.f && unit->adSeconds <= 3600.f);
    }
    return 0;
}
