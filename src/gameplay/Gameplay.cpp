#include "gameplay/Gameplay.h"

#include "data/Config.h"
#include "data/Statistics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/CameraController.h"
#include "gameplay/Character.h"
#include "gameplay/GameServices.h"
#include "gameplay/LevelProgressUI.h"
#include "level/AssetManager.h"
#include "level/Level.h"
#include "level/LevelWorld.h"

namespace Orvo {

engine::Weak<Gameplay> Gameplay::m_Instance;

Gameplay::Gameplay() {
    m_Instance = this;
}

void Gameplay::Start() {
    stateManager.ChangeState(&initState);
}

void Gameplay::Update() {
    stateManager.Update();
}

bool Gameplay::Init() {
    // 1.
    EarnedCoinCount = 0;
    paidCoinCount = 0;
    // 2.
    coinPool = ObjectPool<Coin>(coinTemplate, 5);
    breakPool = ObjectPool<engine::ParticleSystem>(breakTemplate, 5);
    // 3.
    Statistics* statistics = Statistics::Instance();
    Config* config = Config::Instance();
    IsBonusLevel = statistics && config && statistics->BonusCount() == config->GamesForBonus();
    // 4. - 5.
    if (!LoadLevel() || !character || !character->Init()) return false;
    // 6.
    levelEggCount = level->EggCount();
    // 7.
    UpdateProgress();
    return true;
}

bool Gameplay::LoadLevel() {
    if (!level) return false;
    // 1.
    engine::Engine& e = engine::Engine::Current();
    std::optional<LevelData> asset = wipLevel;
    if (!asset) {
        if (AssetManager* catalogue = AssetManager::Instance()) {
            asset = IsBonusLevel ? catalogue->GetBonusLevelData(e.random)
                                 : catalogue->NextLevel(GameServices::Current().profile->Level());
        }
    }
    if (!asset) {
        engine::Log::Error("No level to play: the level catalogue gave none");
        return false;
    }
    // 2.
    ThemeService& theme = *GameServices::Current().theme;
    theme.Select(asset->theme);
    if (cameraController && cameraController->Camera())
        cameraController->Camera()->backgroundColor = theme.BackgroundColor();
    // 3.
    level->Init(*asset);
    // The static world costs one draw call per material.
    if (world) world->Batch();
    return true;
}

void Gameplay::UpdateProgress() {
    if (levelProgressUI) levelProgressUI->UpdateProgress(levelEggCount - level->EggCount(), levelEggCount);
}

void Gameplay::Revive() {
    GameServices::Current().analytics->LogEvent(LevelEvent("level_{0}_revive"));
    character->ResetAnimals();
    Play();
}

void Gameplay::ShowWinFx() {
    if (!winEffect) return;
    winEffect->SetActive(true);
    if (auto* fx = winEffect->GetComponent<engine::ParticleSystem>()) fx->Play();
}

void Gameplay::ShowEggBreak(engine::Vec3 position) {
    // 1.
    engine::ParticleSystem* fx = breakPool.Spawn(&Owner());
    if (!fx) return;
    engine::SceneObject& object = fx->Owner();
    object.SetParent(&Owner());
    object.SetPosition(position);
    object.SetActive(true);
    fx->Play();
    // 2.
    engine::DelayedCall(object, 1.f, [this, fx] {
        fx->Owner().SetActive(false);
        breakPool.Despawn(fx);
    });
}

void Gameplay::EarnCoin(engine::Vec3 position) {
    GameServices& services = GameServices::Current();
    // 1.
    services.sound->PlaySFX("coin");
    // 2.
    if (Coin* coin = coinPool.Spawn(&Owner())) {
        engine::SceneObject& object = coin->Owner();
        object.SetActive(true);
        object.SetParent(&Owner());
        object.SetLocalPosition(position);
        object.SetLocalEulerAngles({0.f, 0.f, 0.f});
        // 3.
        engine::Tween spin =
            engine::TweenLocalRotation(object, {0.f, 360.f, 0.f}, 0.7f, engine::RotateMode::FastBeyond360)
                .SetLoops(-1);
        // 4.
        engine::TweenLocalJump(object, position, 1.f, 1, 0.8f)
            .LinkTo(*this)
            .OnComplete([this, coin, spin]() mutable {
                spin.Kill();
                coinPool.Despawn(coin);
                coin->Owner().SetActive(false);
            });
    }
    // 5.
    ++EarnedCoinCount;
    services.coinCounter->ShowCoinAmount(services.profile->CoinAmount() + EarnedCoinCount);
}

void Gameplay::PayEarnedCoins() {
    ProfileService& profile = *GameServices::Current().profile;
    profile.SetCoinAmount(profile.CoinAmount() + EarnedCoinCount - paidCoinCount);
    paidCoinCount = EarnedCoinCount;
}

float Gameplay::Percent() const {
    if (levelEggCount <= 0 || !character) return 0.f;
    return float(character->AnimalCount()) / float(levelEggCount);
}

std::string Gameplay::StateName() const {
    const GameState* s = stateManager.CurrentState;
    if (s == &initState) return "init";
    if (s == &playState) return "play";
    if (s == &pauseState) return "pause";
    if (s == &winState) return "win";
    if (s == &loseState) return "lose";
    return "none";
}

std::string Gameplay::LevelEvent(const char* pattern) {
    return engine::Format(pattern, GameServices::Current().profile->Level());
}

}  // namespace Orvo
