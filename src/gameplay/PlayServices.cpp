/*
 * Passes play's requests on to the managers that carry them out, looking each manager up again on
 * every call, so a service keeps no pointer to one. Where the manager is absent the request does
 * nothing, except that both ad calls still run their callback, so a caller that continues from it
 * is not left waiting. Scene requests are also dropped when the world has no such scene.
 */
#include "gameplay/PlayServices.h"

#include "core/SceneManager.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/Ads.h"
#include "services/Analytics.h"

namespace Orvo {

namespace {
// OpenScene and OpenPopup ask this first, so a scene the world lacks never reaches the manager.
bool SceneExists(SceneID scene) {
    return engine::Engine::Current().world.HasScene(SceneNames::GetSceneName(scene));
}
}  // namespace

void AnalyticsService::LogEvent(const std::string& name) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent(name);
}

void AdsService::Init() {
    if (Ads* ads = Ads::Instance()) ads->Init();
}

void AdsService::SetInterstitialAllowed(bool allowed) {
    if (Ads* ads = Ads::Instance()) ads->InterstitialAllowed = allowed;
}

// Without Ads the callback runs before this returns, so the caller must have its own state ready
// beforehand. An empty callback is skipped, since calling an empty std::function throws.
void AdsService::ShowRewardedVideo(const std::string& place, VideoCallback callback) {
    if (Ads* ads = Ads::Instance()) {
        ads->ShowRewardedVideo(place, std::move(callback));
    } else if (callback) {
        callback(RewardedVideoState::NotReady);
    }
}

void AdsService::ShowInterstitial(std::function<void()> onFinished) {
    if (Ads* ads = Ads::Instance()) {
        ads->ShowInterstitial(std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

void ScreenService::HideSplash() {
    if (SceneManager* manager = SceneManager::Instance()) manager->HideSplash();
}

void ScreenService::HideLoading() {
    if (SceneManager* manager = SceneManager::Instance()) manager->HideLoading();
}

void ScreenService::OpenScene(SceneID scene) {
    if (!SceneExists(scene)) return;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenScene(scene);
}

void ScreenService::OpenPopup(SceneID popup) {
    if (!SceneExists(popup)) return;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenPopup(popup);
}

void ScreenService::ShowMessage(const std::string& text) {
    engine::Log::Info("Message to the player: " + text);
}

void ScreenService::ReloadGameplay() {
    if (SceneManager* manager = SceneManager::Instance()) manager->ReloadScene(SceneID::Gameplay);
}

void SoundService::PlaySFX(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(clip);
}

void VibrationService::VibrateMedium() {
    if (Utils* utils = Utils::Instance()) utils->VibrateMedium();
}

void VibrationService::Vibrate() {
    // Both calls are static, so no Utils instance is looked up here.
    if (Utils::VibrationOn()) Utils::DefaultVibrate();
}

std::unique_ptr<LevelAdvisor> AdviceService::Advise(const LevelData&) {
    return nullptr;
}

PlayServices& PlayServices::Current() {
    return engine::Engine::Current().state.Get<PlayServices>();
}

}  // namespace Orvo
