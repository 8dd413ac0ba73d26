// How the screens reach the ad policy: through these two calls, which go to Ads by default and
// which tests replace to play a watched or refused video.
//
//   ScreenAds::Current().ShowRewardedVideo("revive", [this](RewardedVideoState s) { ... });
#pragma once

#include <functional>
#include <string>

#include "services/Ads.h"

namespace Orvo {

struct ScreenAds {
    using VideoCallback = std::function<void(RewardedVideoState)>;
    std::function<void(const std::string& place, VideoCallback callback)> showRewardedVideo;
    std::function<void(std::function<void()> onFinished)> showInterstitial;

    void ShowRewardedVideo(const std::string& place, VideoCallback callback) const;
    void ShowInterstitial(std::function<void()> onFinished) const;

    // The calls of this run (the ad policy's unless replaced).
    static ScreenAds& Current();
};

}  // namespace Orvo
