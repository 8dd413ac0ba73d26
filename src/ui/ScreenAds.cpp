/*
 * Routes an ad request to the installed replacement if there is one, else to Ads, else straight
 * back to the caller's callback.
 */
#include "ui/ScreenAds.h"

#include "engine/Engine.h"

namespace Orvo {

void ScreenAds::ShowRewardedVideo(const std::string& place, VideoCallback callback) const {
    if (showRewardedVideo) {
        showRewardedVideo(place, std::move(callback));
    } else if (Ads* ads = Ads::Instance()) {
        ads->ShowRewardedVideo(place, std::move(callback));
    } else if (callback) {
        // With no ad service the caller still gets an answer, so a screen waiting for one can go
        // on.
        callback(RewardedVideoState::NotReady);
    }
}

void ScreenAds::ShowInterstitial(std::function<void()> onFinished) const {
    if (showInterstitial) {
        showInterstitial(std::move(onFinished));
    } else if (Ads* ads = Ads::Instance()) {
        ads->ShowInterstitial(std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

ScreenAds& ScreenAds::Current() {
    return engine::Engine::Current().state.Get<ScreenAds>();
}

}  // namespace Orvo
