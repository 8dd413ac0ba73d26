#include "services/Ads.h"

namespace Orvo {

void Ads::Init() {
    if (state != State::NotInitialized) return;
    state = State::Initialized;
}

bool Ads::ShowInterstitial(std::function<void()> onFinished) {
    if (onFinished) onFinished();
    return false;
}

void Ads::ShowRewardedVideo(const std::string&, std::function<void(RewardedVideoState)> callback) {
    if (callback) callback(RewardedVideoState::NotReady);
}

bool Ads::InterstitialValid() const {
    return false;
}

}  // namespace Orvo
