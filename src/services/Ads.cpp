/*
 * Decides when ads may show and turns the network's events into answers for the screens that
 * asked. Init subscribes to the events, starts the network and arranges the first interstitial
 * load. From then on a request that starts a show stores its callback, and a later event, an
 * exception from the show call or a deadline in Update moves it out and calls it. The interstitial
 * and the rewarded video keep separate pending callbacks, while interstitialAsRewardedVideo steers
 * interstitial events to the rewarded video's outcome.
 */
#include "services/Ads.h"

#include <charconv>
#include <exception>

#include "core/SceneManager.h"
#include "data/Config.h"
#include "data/Statistics.h"
#include "engine/Log.h"
#include "sdk/Sdks.h"
#include "services/Analytics.h"
#include "services/Toast.h"

namespace Orvo {

namespace {

constexpr float kLoadingOpacity = 0.7f;

void LogEvent(const std::string& name) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent(name);
}

int32_t PlayCount() {
    const Statistics* statistics = Statistics::Instance();
    return statistics ? statistics->PlayCount() : 0;
}

// The configuration must exist before anything here asks for it: unlike the analytics and the
// scene manager, its absence has no fallback.
const Config& Configuration() {
    return *Config::Instance();
}

// "FS" and the capping time in its shortest decimal form: 60 gives "FS60", 2.5 gives "FS2.5".
std::string Placement(float cappingTime) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, cappingTime);
    return "FS" + std::string(digits, error == std::errc() ? end : digits);
}

void ShowLoading() {
    if (SceneManager* scenes = SceneManager::Instance()) scenes->ShowLoading(true, kLoadingOpacity);
}

void HideLoading() {
    if (SceneManager* scenes = SceneManager::Instance()) scenes->HideLoading();
}

void Report(const char* call, const std::exception& e) {
    engine::Log::Error(engine::Format("[Ads] {0} failed: {1}", call, e.what()));
}

}  // namespace

// Looked up at each use rather than kept, so callers must allow for null while no SDKs are up.
sdk::AdNetwork* Ads::Network() {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    return sdks ? &sdks->Ads() : nullptr;
}

double Ads::Now() {
    return engine::Engine::Current().time.RealtimeSinceStartup();
}

void Ads::Init() {
    // Once only, and only with the SDKs up.
    if (state != State::NotInitialized) return;
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return;
    // InterstitialValid and CanShowBanner stay false in this state, so neither kind of ad shows
    // until Init has run through.
    state = State::Initializing;
    // The first capping period counts from here.
    nPlaysUntilLastAd = PlayCount();
    lastInterstitialShowTime = Now();
    sdk::AdNetwork& network = sdks->Ads();
    // Subscribed before the network starts, so events raised during its start are heard too.
    Subscribe(network);
    try {
        // The device's advertising id names the player to the ad network and to analytics.
        const std::string id = network.AdvertisingId();
        network.SetUserId(id);
        sdks->Analytics().SetUserId(id);
        network.Init(Configuration().AdAppKey());
    } catch (const std::exception& e) {
        Report("Init", e);
    }
    // The first interstitial loads after the configured delay.
    if (interstitialLoadDelayTime > 0.f) {
        // Update compares this with game time, not with the real-time clock the capping uses: at
        // game time 2 with a delay of 3, the load is asked for at 5.
        firstLoadAt = engine::Engine::Current().time.GameTime() + interstitialLoadDelayTime;
    } else {
        LoadInterstitial(false);
    }
    state = State::Initialized;
}

void Ads::Subscribe(sdk::AdNetwork& network) {
    sdk::AdNetwork::Events& e = network.events;
    auto on = [this](engine::Connection c) { subscriptions.push_back(std::move(c)); };
    on(e.rewardedVideoShowFailed.Connect([this](const std::string&) { OnRewardedVideoShowFailed(); }));
    on(e.rewardedVideoOpened.Connect([this] { OnRewardedVideoOpened(); }));
    on(e.rewardedVideoClosed.Connect([this] { RewardedVideoClosed(); }));
    // Either the end of the video or its reward counts as watched; when both arrive for one video,
    // the second only sets the same state again.
    on(e.rewardedVideoEnded.Connect([this] { RewardedVideoWatched(); }));
    on(e.rewardedVideoRewarded.Connect([this] { RewardedVideoWatched(); }));
    on(e.interstitialReady.Connect([this] { OnInterstitialReady(); }));
    on(e.interstitialLoadFailed.Connect([this](const std::string&) { OnInterstitialLoadFailed(); }));
    on(e.interstitialShowSucceeded.Connect([this] { OnInterstitialShowSucceeded(); }));
    on(e.interstitialShowFailed.Connect([this](const std::string&) { OnInterstitialShowFailed(); }));
    on(e.interstitialClosed.Connect([this] { OnInterstitialClosed(); }));
    on(e.interstitialClicked.Connect([this] {
        if (!interstitialAsRewardedVideo) LogEvent("ad_fs_clicked");
    }));
    on(e.bannerLoaded.Connect([this] {
        LogEvent("ad_bn_loaded");
        // Set before ShowBanner, which would otherwise ask for another load instead of displaying
        // this one.
        isBannerReady = true;
        ShowBanner();
    }));
    on(e.bannerLoadFailed.Connect([this](const std::string&) {
        LogEvent("ad_bn_load_failed");
        isBannerReady = false;
    }));
    on(e.bannerClicked.Connect([] { LogEvent("ad_bn_clicked"); }));
}

void Ads::Update() {
    if (firstLoadAt >= 0.0 && engine::Engine::Current().time.GameTime() >= firstLoadAt) {
        firstLoadAt = -1.0;
        LoadInterstitial(false);
    }
    if (lateRewardUntil >= 0.0 && Now() >= lateRewardUntil) FinishRewardedVideo();
}

void Ads::OnApplicationPause(bool paused) {
    if (sdk::AdNetwork* network = Network()) network->OnApplicationPause(paused);
}

// A load begun by LoadInterstitial makes this false until it succeeds or gives up, which keeps
// ShowInterstitial from starting another on top of it.
bool Ads::InterstitialValid() const {
    return state == State::Initialized && !showingInterstitial && !requestingInterstitial;
}

// The quiet period can only refuse, and either of the two rules after it is enough to allow. With
// five games required and 12 played at the last ad, the games rule holds from the 17th.
bool Ads::CanShowInterstitial() const {
    if (!InterstitialValid()) return false;
    const Config& config = Configuration();
    const double now = Now();
    // The quiet period after a watched rewarded video holds even against the games rule.
    if (now - lastRewardedVideoShowTime < config.InterstitialRewardedVideoCappingTime()) return false;
    // Enough games since the last ad.
    if (PlayCount() - nPlaysUntilLastAd >= config.GamesForInterstitial()) return true;
    // Or enough time: the first ad waits longer than the ones after it.
    const float capping =
        interstitialShown ? config.InterstitialCappingTime() : config.FirstInterstitialCappingTime();
    // With a first capping of 120 and a later one of 60, an Init at 10 allows the first ad from
    // 130, and an ad shown at 200 allows the next from 260. The games rule above can allow either
    // sooner.
    return now - lastInterstitialShowTime >= capping;
}

// Asks the network itself whether an ad is ready; interstitialState only chooses which event
// explains a miss. A miss still starts a fresh load, so a later request may succeed, while
// onFinished is called at once to let the screen go on.
bool Ads::ShowInterstitial(std::function<void()> onFinished) {
    if (CanShowInterstitial()) {
        LogEvent("ad_fs_requested");
        sdk::AdNetwork* network = Network();
        if (network && network->IsInterstitialReady()) {
            showingInterstitial = false;
            ShowReadyInterstitial(std::move(onFinished));
            return true;
        }
        switch (interstitialState) {
            case InterstitialState::Available:
                LogEvent("ad_fs_ready");
                break;
            case InterstitialState::LoadFailed:
                LogEvent("ad_fs_load_failed");
                break;
            case InterstitialState::NotReady:
                LogEvent("ad_fs_not_ready");
                break;
        }
        LoadInterstitial(false);
    }
    if (onFinished) onFinished();
    return false;
}

void Ads::ShowReadyInterstitial(std::function<void()> onFinished) {
    sdk::AdNetwork* network = Network();
    if (InterstitialAllowed && network) {
        // Stored before the call, in case the network raises its event from inside it.
        onIntersitialRequestProcessed = std::move(onFinished);
        showingInterstitial = false;
        try {
            network->ShowInterstitial(Placement(Configuration().InterstitialCappingTime()));
            return;  // the show's success or failure event calls back
        } catch (const std::exception& e) {
            Report("ShowInterstitial", e);
            // Taken back from the member, so the call below is the only one; if an event has
            // already used it, nothing is left to call.
            onFinished = std::move(onIntersitialRequestProcessed);
            onIntersitialRequestProcessed = nullptr;
        }
    }
    if (onFinished) onFinished();
}

void Ads::LoadInterstitial(bool showImediately) {
    showingInterstitial = showImediately;
    interstitialState = InterstitialState::NotReady;
    nInterstitialAttempts = 0;
    requestingInterstitial = true;
    RequestLoad();
}

void Ads::RequestLoad() {
    sdk::AdNetwork* network = Network();
    try {
        if (network) {
            network->LoadInterstitial();
            return;
        }
    } catch (const std::exception& e) {
        Report("LoadInterstitial", e);
    }
    // A load that cannot even be asked for ends the request, or nothing would ever end it.
    showingInterstitial = false;
    requestingInterstitial = false;
    interstitialState = InterstitialState::LoadFailed;
}

void Ads::RetryInterstitial() {
    // A failed interstitial that stood in for a video fails the video.
    if (interstitialAsRewardedVideo) {
        RewardedVideoFailed();
        interstitialAsRewardedVideo = false;
        LogEvent("fs_as_rw_failed");
        return;
    }
    // Otherwise it loads again, a bounded number of times.
    ++nInterstitialAttempts;
    // The first load counts as an attempt: with a limit of 3, the first and second failures load
    // again (1 < 3, 2 < 3) and the third gives up.
    if (nInterstitialAttempts < maxInterstitialAttempts) {
        if (sdk::AdNetwork* network = Network()) {
            try {
                network->LoadInterstitial();
                return;
            } catch (const std::exception& e) {
                Report("LoadInterstitial", e);
            }
        }
    }
    showingInterstitial = false;
    requestingInterstitial = false;
}

void Ads::FinishInterstitialRequest() {
    // Once per request: a later event of the network must not call the screen back again.
    std::function<void()> processed = std::move(onIntersitialRequestProcessed);
    // A moved-from std::function is not guaranteed to be empty, so the member is cleared by hand.
    // Clearing it before the call also lets the callback make a new request.
    onIntersitialRequestProcessed = nullptr;
    if (processed) processed();
}

void Ads::OnInterstitialReady() {
    requestingInterstitial = false;
    interstitialState = InterstitialState::Available;
    if (showingInterstitial) ShowReadyInterstitial(std::move(onIntersitialRequestProcessed));
}

void Ads::OnInterstitialLoadFailed() {
    interstitialState = InterstitialState::LoadFailed;
    RetryInterstitial();
}

void Ads::OnInterstitialShowSucceeded() {
    if (interstitialAsRewardedVideo) {
        LogPlaced("fs_as_rw_shown");
        return;
    }
    nPlaysUntilLastAd = PlayCount();
    LogEvent("ad_fs_shown");
    lastInterstitialShowTime = Now();
    interstitialShown = true;
    FinishInterstitialRequest();
}

void Ads::OnInterstitialShowFailed() {
    LogEvent("ad_fs_show_failed");
    RetryInterstitial();
    FinishInterstitialRequest();
}

void Ads::OnInterstitialClosed() {
    if (interstitialAsRewardedVideo) {
        lastRewardedVideoShowTime = Now();
        rewardedVideoState = RewardedVideoState::Watched;
        RewardedVideoClosed();
        interstitialAsRewardedVideo = false;
    }
    LoadInterstitial(false);
}

bool Ads::RewardedVideoReady() const {
    sdk::AdNetwork* network = Network();
    return state == State::Initialized && network && network->IsRewardedVideoAvailable();
}

void Ads::ShowRewardedVideo(const std::string& place, std::function<void(RewardedVideoState)> callback) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent("ad_rw_clicked", "place", place);
    // A video already on its way: this request is answered "closed" at once, and the events of
    // that video keep naming its own place.
    if (rewardedVideoCallback) {
        if (callback) callback(RewardedVideoState::Closed);
        return;
    }
    rewardedVideoTriggerPlace = place;
    // A ready video plays; else an interstitial may stand in for it.
    sdk::AdNetwork* network = Network();
    const bool videoReady = RewardedVideoReady();
    const bool fallbackReady = !videoReady && Configuration().InterstitialAsRewadedVideo() &&
                               InterstitialValid() && network && network->IsInterstitialReady();
    if (videoReady || fallbackReady) {
        // A screen that passed no callback still gets its video; the pending marker is this one.
        rewardedVideoCallback = callback ? std::move(callback) : [](RewardedVideoState) {};
        // Left at Watched from an earlier video, this would pay for one that was closed early.
        rewardedVideoState = RewardedVideoState::Closed;
        ShowLoading();
        if (videoReady) {
            try {
                network->ShowRewardedVideo();
            } catch (const std::exception& e) {
                Report("ShowRewardedVideo", e);
                OnRewardedVideoShowFailed();
            }
        } else {
            onIntersitialRequestProcessed = nullptr;
            interstitialAsRewardedVideo = true;
            try {
                network->ShowInterstitial();
            } catch (const std::exception& e) {
                Report("ShowInterstitial", e);
                // With the flag set, this fails the video and clears the flag rather than loading
                // again.
                RetryInterstitial();
            }
        }
        return;
    }
    // Nothing to show.
    LogEvent("ad_rw_not_available");
    if (callback) callback(RewardedVideoState::NotReady);
    AvailabilityToast();
}

void Ads::AvailabilityToast() {
    const sdk::Sdks* sdks = sdk::Sdks::Current();
    ShowToast(sdks && !sdks->InternetReachable() ? kNoInternet : kNoVideo);
}

void Ads::OnRewardedVideoOpened() {
    LogPlaced("ad_rw_shown");
    HideLoading();
}

void Ads::RewardedVideoWatched() {
    rewardedVideoState = RewardedVideoState::Watched;
    // A running deadline means the video was already closed and only the reward was missing;
    // otherwise the answer waits for the close.
    if (lateRewardUntil >= 0.0) FinishRewardedVideo();
}

void Ads::RewardedVideoClosed() {
    HideLoading();
    // Networks may report the reward just after the close; it still pays if it comes soon.
    if (rewardedVideoState != RewardedVideoState::Watched && rewardedVideoCallback) {
        // A close at 100.0 waits until 101.0: a reward at 100.4 is answered Watched at once, and
        // without one the first Update from 101.0 on answers Closed. The callback stays pending
        // meanwhile, so a new request is turned away.
        lateRewardUntil = Now() + kLateRewardSeconds;
        return;
    }
    FinishRewardedVideo();
}

void Ads::FinishRewardedVideo() {
    lateRewardUntil = -1.0;
    if (rewardedVideoState == RewardedVideoState::Watched) {
        lastRewardedVideoShowTime = Now();
        LogPlaced(interstitialAsRewardedVideo ? "fs_as_rw_watched" : "ad_rw_watched");
    }
    // Moved out before the call, so the callback may ask for another video without finding this
    // one still pending.
    std::function<void(RewardedVideoState)> callback = std::move(rewardedVideoCallback);
    rewardedVideoCallback = nullptr;
    if (callback) callback(rewardedVideoState);
}

void Ads::OnRewardedVideoShowFailed() {
    LogEvent("ad_rw_show_failed");
    RewardedVideoFailed();
    ShowToast(kVideoFailed);
}

void Ads::RewardedVideoFailed() {
    // Drops a deadline still running, or Update would finish a video that has already failed.
    lateRewardUntil = -1.0;
    AvailabilityToast();
    HideLoading();
    std::function<void(RewardedVideoState)> callback = std::move(rewardedVideoCallback);
    rewardedVideoCallback = nullptr;
    if (callback) callback(RewardedVideoState::Failed);
    ShowToast(kVideoFailed);
}

void Ads::LogPlaced(const char* name) const {
    if (Analytics* analytics = Analytics::Instance()) {
        analytics->LogEvent(name, "place", rewardedVideoTriggerPlace);
    }
}

bool Ads::CanShowBanner() const {
    return Configuration().BannerEnabled() && state == State::Initialized;
}

void Ads::LoadBanner() {
    if (!Configuration().BannerEnabled() || isBannerReady) return;
    if (sdk::AdNetwork* network = Network()) {
        try {
            network->LoadBanner();
        } catch (const std::exception& e) {
            Report("LoadBanner", e);
        }
    }
}

// Without a loaded banner this only asks for one; the bannerLoaded handler then calls it again to
// display it. HideBanner leaves isBannerReady set, so a banner hidden and shown again needs no new
// load.
void Ads::ShowBanner() {
    if (!CanShowBanner()) return;
    if (!isBannerReady) {
        LoadBanner();
        return;
    }
    if (sdk::AdNetwork* network = Network()) {
        try {
            network->DisplayBanner();
        } catch (const std::exception& e) {
            Report("DisplayBanner", e);
        }
    }
    LogEvent("ad_bn_shown");
}

void Ads::HideBanner() {
    if (sdk::AdNetwork* network = Network()) {
        try {
            network->HideBanner();
        } catch (const std::exception& e) {
            Report("HideBanner", e);
        }
    }
}

}  // namespace Orvo
