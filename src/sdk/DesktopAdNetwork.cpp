/*
 * Plays the ad network with timers: each call is logged, changes the state, and queues its answers
 * in `pending`, which Update empties as they fall due. Loads wait their configured seconds and
 * then queue an event, so an answer comes out of an Update and not out of the call that asked. At
 * most one ad is on screen, held in `showing`; Open sets it, Update runs its countdown, and Finish
 * clears it. Rewarded videos reload by themselves after Init and after each close, while
 * interstitials and banners load only on request.
 */
#include "sdk/DesktopAdNetwork.h"

#include <algorithm>

#include "engine/Engine.h"
#include "sdk/AdScreen.h"

namespace sdk {

namespace {
constexpr const char* kService = "adnetwork";

// The queue and the ad countdown both use this clock, so their times can be compared with the
// `now` taken in Update.
double Now() {
    return engine::Engine::Current().time.RealtimeSinceStartup();
}

// Why a load finds nothing, or empty when it fills.
std::string NoFillReason(bool initialized, bool online, const AdUnitBehaviour& unit) {
    // The first obstacle in this order is the one reported. Loads ask when their wait ends, not
    // when it starts: with a wait of 1 second, an Init that comes 0.5 seconds after
    // LoadInterstitial is still in time.
    if (!initialized) return "not initialised";
    if (!online) return "no internet connection";
    return unit.fill ? std::string() : "no fill";
}
}  // namespace

DesktopAdNetwork::DesktopAdNetwork(const SdkSettings& settings, EventLog& log)
    : settings(settings), log(log) {}

std::string DesktopAdNetwork::AdvertisingId() {
    return "00000000-0000-4000-8000-00000000d35c";
}

void DesktopAdNetwork::SetUserId(const std::string& id) {
    Write("setUserId", {{"id", id}});
}

void DesktopAdNetwork::Init(const std::string& appKey) {
    // The key is a secret: only whether one was given goes to the log.
    Write("init", {{"appKeyGiven", !appKey.empty()}});
    // A second Init is logged but must not start another load, or two chains of rewarded loads
    // would run side by side.
    if (initialized) return;
    initialized = true;
    LoadRewardedVideo(settings.rewarded.loadSeconds);
}

void DesktopAdNetwork::LoadInterstitial() {
    Write("loadInterstitial");
    if (interstitialLoading) return;  // the load under way answers
    interstitialLoading = true;
    Later(settings.interstitial.loadSeconds, [this] {
        interstitialLoading = false;
        const std::string reason = NoFillReason(initialized, settings.online, settings.interstitial);
        if (reason.empty()) {
            // The flag goes up here, but the event is delivered by the next Update, so the ad can
            // be shown slightly before its ready event arrives.
            interstitialReady = true;
            Event(0.0, "onInterstitialReady", [this] { events.interstitialReady.Emit(); });
        } else {
            Event(0.0, "onInterstitialLoadFailed",
                  [this, reason] { events.interstitialLoadFailed.Emit(reason); }, {{"reason", reason}});
        }
    });
}

void DesktopAdNetwork::ShowInterstitial(const std::string& placement) {
    Write("showInterstitial",
          placement.empty() ? nlohmann::json::object() : nlohmann::json{{"placement", placement}});
    std::string reason;
    if (!interstitialReady) {
        reason = "no interstitial loaded";
    } else if (showing) {
        reason = "an ad is on screen";
    } else if (settings.interstitial.showFails) {
        // A failed show uses up the loaded ad, so the game has to load again. The two refusals
        // above leave the flag as it was.
        interstitialReady = false;
        reason = "the ad could not be shown";
    }
    if (!reason.empty()) {
        Event(0.0, "onInterstitialShowFailed", [this, reason] { events.interstitialShowFailed.Emit(reason); },
              {{"reason", reason}});
        return;
    }
    // The state changes at once, while the events below wait in the queue. A second call before
    // they go out therefore fails with "no interstitial loaded".
    interstitialReady = false;
    Open(Kind::Interstitial);
    Event(0.0, "onInterstitialOpened", [this] { events.interstitialOpened.Emit(); });
    Event(0.0, "onInterstitialShowSucceeded", [this] { events.interstitialShowSucceeded.Emit(); });
}

void DesktopAdNetwork::ShowRewardedVideo() {
    Write("showRewardedVideo");
    std::string reason;
    if (!rewardedAvailable) {
        reason = "no rewarded video available";
    } else if (showing) {
        reason = "an ad is on screen";
    } else if (settings.rewarded.showFails) {
        // Unlike the interstitial, the video stays available after this failure, so the next try
        // needs no new load.
        reason = "the video could not be shown";
    }
    if (!reason.empty()) {
        Event(0.0, "onRewardedVideoShowFailed",
              [this, reason] { events.rewardedVideoShowFailed.Emit(reason); }, {{"reason", reason}});
        return;
    }
    rewardedAvailable = false;
    Event(0.0, "onRewardedVideoAvailabilityChanged",
          [this] { events.rewardedVideoAvailabilityChanged.Emit(false); }, {{"available", false}});
    Open(Kind::RewardedVideo);
    Event(0.0, "onRewardedVideoOpened", [this] { events.rewardedVideoOpened.Emit(); });
    Event(0.0, "onRewardedVideoStarted", [this] { events.rewardedVideoStarted.Emit(); });
}

void DesktopAdNetwork::LoadBanner() {
    Write("loadBanner");
    Later(settings.banner.loadSeconds, [this] {
        const std::string reason = NoFillReason(initialized, settings.online, settings.banner);
        // Set from each load's result, so a later load that finds nothing turns it back to false.
        bannerLoaded = reason.empty();
        if (bannerLoaded) {
            Event(0.0, "onBannerLoaded", [this] { events.bannerLoaded.Emit(); });
        } else {
            Event(0.0, "onBannerLoadFailed", [this, reason] { events.bannerLoadFailed.Emit(reason); },
                  {{"reason", reason}});
        }
    });
}

void DesktopAdNetwork::DisplayBanner() {
    Write("displayBanner", {{"loaded", bannerLoaded}});
}

void DesktopAdNetwork::HideBanner() {
    Write("hideBanner");
}

void DesktopAdNetwork::OnApplicationPause(bool paused) {
    Write("onApplicationPause", {{"paused", paused}});
}

void DesktopAdNetwork::Update() {
    const double now = Now();
    if (showing) {
        // With 5 seconds shown at 20.0, an Update at 23.2 leaves 1.8 and the countdown reads 2; at
        // 25.0 nothing is left and the close button appears.
        const float left = float(showing->seconds - (now - showing->shownAt));
        if (AdScreen* screen = showing->screen.Get()) screen->ShowRemaining(std::max(left, 0.f));
        // `rewarded` marks the video as watched to the end, so this runs once per ad. With
        // rewardAfterClose only the mark is made here, and Finish pays the reward.
        if (left <= 0.f && showing->kind == Kind::RewardedVideo && !showing->rewarded) {
            showing->rewarded = true;
            if (!settings.rewardAfterClose) {
                Event(0.0, "onRewardedVideoEnded", [this] { events.rewardedVideoEnded.Emit(); });
                RewardEvent();
            }
        }
    }
    // What is due now goes out in order; what those deliveries ask for waits for the next frame.
    std::vector<Pending> due;
    // Entries still in the future move to the front and stay. With now at 10 and due times 9, 12
    // and 10, 12 is kept while 9 and 10 go out. They leave `pending` before any is called, because
    // a delivery may push new entries into it.
    const auto split = std::stable_partition(pending.begin(), pending.end(),
                                             [now](const Pending& p) { return p.due > now; });
    std::move(split, pending.end(), std::back_inserter(due));
    pending.erase(split, pending.end());
    // Equal due times fall back to the order of posting, which keeps Opened ahead of Started when
    // both carry the same time.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& p : due) p.deliver();
}

const char* DesktopAdNetwork::AdOnScreen() const {
    if (!showing) return nullptr;
    return showing->kind == Kind::Interstitial ? "Interstitial" : "RewardedVideo";
}

void DesktopAdNetwork::CloseAd() {
    const AdScreen* screen = showing ? showing->screen.Get() : nullptr;
    // The button must be up before a close counts. If the screen object itself is gone there is no
    // button to wait for, and the ad is finished anyway.
    if (!showing || (screen && !screen->CloseButtonShown())) return;
    Finish(false);
}

// Only a video not yet watched to the end can be skipped. Its `rewarded` mark is still false, so
// Finish pays nothing.
void DesktopAdNetwork::SkipAd() {
    if (showing && showing->kind == Kind::RewardedVideo && !showing->rewarded) Finish(true);
}

void DesktopAdNetwork::Later(double seconds, std::function<void()> deliver) {
    // A negative wait counts as none. Even then the entry waits for an Update to deliver it.
    pending.push_back({Now() + std::max(seconds, 0.0), nextOrder++, std::move(deliver)});
}

void DesktopAdNetwork::Event(double seconds, std::string name, std::function<void()> emit,
                             nlohmann::json parameters) {
    // The log line is written on delivery, just before the signal, so the log shows an event ahead
    // of whatever its listeners do.
    Later(seconds,
          [this, name = std::move(name), emit = std::move(emit), parameters = std::move(parameters)] {
              Write(name, parameters);
              emit();
          });
}

void DesktopAdNetwork::Write(const std::string& name, nlohmann::json parameters) {
    log.Append(kService, name, parameters);
}

void DesktopAdNetwork::RewardEvent() {
    Event(0.0, "onRewardedVideoRewarded", [this] { events.rewardedVideoRewarded.Emit(); });
}

// A failed load sends no event, only a log line, and tries again after kRewardedRetrySeconds until
// one fills.
void DesktopAdNetwork::LoadRewardedVideo(double seconds) {
    Later(seconds, [this] {
        const std::string reason = NoFillReason(initialized, settings.online, settings.rewarded);
        if (reason.empty()) {
            rewardedAvailable = true;
            Event(0.0, "onRewardedVideoAvailabilityChanged",
                  [this] { events.rewardedVideoAvailabilityChanged.Emit(true); }, {{"available", true}});
        } else {
            Write("rewardedVideoLoadFailed", {{"reason", reason}});
            LoadRewardedVideo(kRewardedRetrySeconds);
        }
    });
}

void DesktopAdNetwork::Open(Kind kind) {
    const bool rewarded = kind == Kind::RewardedVideo;
    AdScreen& screen = AdScreen::Open(engine::Engine::Current().world,
                                      rewarded ? "Rewarded video" : "Interstitial", rewarded);
    const float seconds = rewarded ? settings.rewarded.adSeconds : settings.interstitial.adSeconds;
    // Sets the countdown before the first Update; an ad of 0 seconds shows its close button right
    // away.
    screen.ShowRemaining(seconds);
    showing = Showing{kind, Now(), seconds, false, screen};
    onClose = screen.closeTapped.Connect([this] { CloseAd(); });
    onSkip = screen.skipTapped.Connect([this] { SkipAd(); });
    onCard = screen.cardTapped.Connect([this, rewarded] {
        if (rewarded) {
            Event(0.0, "onRewardedVideoClicked", [this] { events.rewardedVideoClicked.Emit(); });
        } else {
            Event(0.0, "onInterstitialClicked", [this] { events.interstitialClicked.Emit(); });
        }
    });
}

// `showing` must be set; CloseAd and SkipAd both check it first.
void DesktopAdNetwork::Finish(bool early) {
    Write(early ? "skipAd" : "closeAd");
    if (AdScreen* screen = showing->screen.Get()) screen->Close();
    // Both answers are read before the reset below, which destroys what they come from.
    const bool video = showing->kind == Kind::RewardedVideo;
    const bool rewardDue = showing->rewarded && settings.rewardAfterClose;
    showing.reset();
    onClose.Reset();
    onSkip.Reset();
    onCard.Reset();
    if (video) {
        // Closed is queued first, so with rewardAfterClose the reward reaches listeners after it.
        Event(0.0, "onRewardedVideoClosed", [this] { events.rewardedVideoClosed.Emit(); });
        if (rewardDue) RewardEvent();
        LoadRewardedVideo(settings.rewarded.loadSeconds);
    } else {
        Event(0.0, "onInterstitialClosed", [this] { events.interstitialClosed.Emit(); });
    }
}

}  // namespace sdk
