/*
 * Default services that forward each call to a manager singleton. Most look the manager up at the
 * moment of the call and keep no pointer, so a manager may appear or go away between calls.
 * Without one, actions do nothing and getters return a fallback value.
 */
#include "gameplay/GameServices.h"

#include "core/SceneManager.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "data/Profile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/Analytics.h"

namespace Orvo {

namespace {
// Matches by the scene's name among those registered in the running engine's world.
bool SceneExists(SceneID scene) {
    return engine::Engine::Current().world.HasScene(SceneNames::GetSceneName(scene));
}
}  // namespace

int32_t ProfileService::Level() const {
    const Profile* profile = Profile::Instance();
    // Without a profile the game reads as being on the first level, and SetLevel is dropped, so a
    // later read still gives 1.
    return profile ? profile->Level() : 1;
}

void ProfileService::SetLevel(int32_t value) {
    if (Profile* profile = Profile::Instance()) profile->SetLevel(value);
}

int32_t ProfileService::CoinAmount() const {
    const Profile* profile = Profile::Instance();
    return profile ? profile->CoinAmount() : 0;
}

void ProfileService::SetCoinAmount(int32_t value) {
    if (Profile* profile = Profile::Instance()) profile->SetCoinAmount(value);
}

void AnalyticsService::LogEvent(const std::string& name) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent(name);
}

void ScreenService::HideSplash() {
    if (SceneManager* manager = SceneManager::Instance()) manager->HideSplash();
}

void ScreenService::HideLoading() {
    if (SceneManager* manager = SceneManager::Instance()) manager->HideLoading();
}

void ScreenService::OpenScene(SceneID scene) {
    // A screen that isn't registered is skipped silently; the scene manager never hears of the
    // request.
    if (!SceneExists(scene)) return;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenScene(scene);
}

void ScreenService::OpenPopup(SceneID popup) {
    if (!SceneExists(popup)) return;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenPopup(popup);
}

void SoundService::PlaySFX(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(clip);
}

void VibrationService::VibrateMedium() {
    if (Utils* utils = Utils::Instance()) utils->VibrateMedium();
}

void VibrationService::Vibrate() {
    // A static call, so unlike VibrateMedium it needs no Utils instance.
    Utils::DefaultVibrate();
}

engine::SceneObject* ThemeService::CreateAnimal(engine::SceneObject& parent) {
    engine::World& world = parent.GetWorld();
    // The clone is made in the parent's own world and placed under that parent.
    return world.Instantiate(world.FindTemplate("Animal"), &parent);
}

GameServices& GameServices::Current() {
    // The set lives in the engine's state, so a service replaced here is seen by later callers on
    // the same engine but doesn't carry over to a new one. Don't keep the reference beyond the
    // engine's life.
    return engine::Engine::Current().state.Get<GameServices>();
}

}  // namespace Orvo
