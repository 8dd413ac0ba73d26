/*
 * Builds a level and runs it through a state machine whose states call back into this controller.
 * Start enters the init state, and each Update runs the current state before the advisor. Init
 * works in a fixed order: it drops a won chosen level, resets coins and pools, decides on a bonus
 * level, then builds the level and finally the character. Coins gather in EarnedCoinCount and
 * reach the profile through PayEarnedCoins. A hint is asked of the advisor by AskHint and shown
 * through the character's presentation by ShowHint.
 */
#include "gameplay/Gameplay.h"

#include <new>

#include "data/Config.h"
#include "data/Counters.h"
#include "data/Profile.h"
#include "data/Statistics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/Animal.h"
#include "gameplay/CameraController.h"
#include "gameplay/Character.h"
#include "gameplay/CharacterPresentation.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/LevelProgressUI.h"
#include "gameplay/PlayServices.h"
#include "gameplay/RoadChoice.h"
#include "level/AssetManager.h"
#include "level/Choice.h"
#include "level/Level.h"
#include "level/LevelWorld.h"

namespace Orvo {

namespace {
// Held weakly, so the engine's state does not own the controller and Instance gives null once it
// is gone.
struct LoadedController {
    engine::Weak<Gameplay> gameplay;
};
}  // namespace

// Registered on construction, so Instance already finds the controller before its Start has run.
Gameplay::Gameplay() {
    engine::Engine::Current().state.Get<LoadedController>().gameplay = this;
}

Gameplay* Gameplay::Instance() {
    return engine::Engine::Current().state.Get<LoadedController>().gameplay.Get();
}

void Gameplay::Start() {
    stateManager.ChangeState(&initState);
}

void Gameplay::Update() {
    stateManager.Update();
    // LoadLevel sets the advisor and may leave none, in which case there is no par to show either.
    if (!advisor) return;
    advisor->Frame();
    // A bonus level earns no stars: it has no par to play for.
    if (levelProgressUI && !IsBonusLevel) levelProgressUI->UpdatePar(advisor->Par());
}

bool Gameplay::Init() {
    // A chosen level, once won, gives way to the catalogue's.
    if (const ChosenLevel* chosen = CurrentChosenLevel(); chosen && chosen->won) LeaveChosenLevel();
    // Nothing earned yet on this level.
    EarnedCoinCount = 0;
    coinPool = ObjectPool<Coin>(coinTemplate, 5);
    breakPool = ObjectPool<engine::ParticleSystem>(breakTemplate, 5);
    // Every so many games the next one is a bonus level.
    Statistics* statistics = Statistics::Instance();
    Config* config = Config::Instance();
    // The counts must match exactly: if 5 games are asked for, a count of 5 gives the bonus level
    // and 4 does not. This is decided after a won chosen level was left, which would otherwise
    // still rule the bonus out, and before LoadLevel, which reads the flag.
    IsBonusLevel =
        statistics && config && statistics->BonusCount() == config->GamesForBonus() && !CurrentChosenLevel();
    // The tests run left to right, so the character is set up only on a level that was built.
    if (!LoadLevel() || !character || !character->Init()) return false;
    // Taken before any egg is collected, as the total that UpdateProgress and Percent measure
    // against.
    levelEggCount = level->EggCount();
    UpdateProgress();
    return true;
}

bool Gameplay::LoadLevel() {
    if (!level) return false;
    // The level being edited, else one the player chose, else the catalogue's next (or a bonus) level.
    engine::Engine& e = engine::Engine::Current();
    std::optional<LevelData> asset = wipLevel;
    if (const ChosenLevel* chosen = CurrentChosenLevel(); !asset && chosen) asset = chosen->data;
    if (!asset) {
        if (AssetManager* catalogue = AssetManager::Instance()) {
            asset =
                IsBonusLevel ? catalogue->GetBonusLevelData(e.random) : catalogue->NextLevel(PlayerLevel());
            if (asset && !IsBonusLevel)
                levelName = catalogue->LevelList()[size_t(
                    AssetManager::LevelIndex(PlayerLevel(), catalogue->TotalLevel()))];
        }
    }
    if (!asset) {
        engine::Log::Error("No level to play: the level catalogue gave none");
        return false;
    }
    // The theme colours the world and the sky before the level builds.
    if (world) world->SelectTheme(asset->theme);
    if (world && cameraController && cameraController->Camera())
        cameraController->Camera()->backgroundColor = world->BackgroundColor();
    // Running out of memory while building, merging or preparing the advice becomes a failed load,
    // which Init passes on as false; other exceptions go through.
    try {
        level->Init(*asset);
        // The static world costs one draw call per material.
        if (world) world->Batch();
        advisor = services.advice->Advise(*asset);
    } catch (const std::bad_alloc&) {
        engine::Log::Error("Not enough memory to build the level");
        return false;
    }
    return true;
}

// Collected eggs are the starting count less those left: 12 at the start and 9 left shows 3 of 12.
void Gameplay::UpdateProgress() {
    if (levelProgressUI) levelProgressUI->UpdateProgress(levelEggCount - level->EggCount(), levelEggCount);
}

// The revived mark stays for the rest of the level and holds a later win to one star. The animals
// are reset before Play, so the play state is entered with the chain ready.
void Gameplay::Revive() {
    services.analytics->LogEvent(LevelEvent("level_{0}_revive"));
    revived = true;
    character->ResetAnimals();
    Play();
}

void Gameplay::ShowWinFx() {
    if (!winEffect) return;
    winEffect->SetActive(true);
    if (auto* fx = winEffect->GetComponent<engine::ParticleSystem>()) fx->Play();
}

void Gameplay::ShowEggBreak(engine::Vec3 position) {
    engine::ParticleSystem* fx = breakPool.Spawn(&Owner());
    if (!fx) return;
    engine::SceneObject& object = fx->Owner();
    object.SetParent(&Owner());
    object.SetPosition(position);
    object.SetActive(true);
    fx->Play();
    // Back to the pool once the burst is over.
    engine::DelayedCall({object, *this}, 1.f, [this, fx] {
        fx->Owner().SetActive(false);
        breakPool.Despawn(fx);
    });
}

void Gameplay::EarnCoin(engine::Vec3 position) {
    services.sound->PlaySFX("coin");
    // A coin from the pool jumps up where it was earned, spinning, and goes back when it lands.
    if (Coin* coin = coinPool.Spawn(&Owner())) {
        engine::SceneObject& object = coin->Owner();
        object.SetActive(true);
        // The parent is set before the local position, which is measured from it.
        object.SetParent(&Owner());
        object.SetLocalPosition(position);
        object.SetLocalEulerAngles({0.f, 0.f, 0.f});
        // The spin has no end of its own: a turn takes 0.7 seconds and the jump 0.8, so the
        // landing has to kill it, or the pooled coin would go on turning.
        engine::Tween spin =
            engine::TweenLocalRotation(object, {0.f, 360.f, 0.f}, 0.7f, engine::RotateMode::FastBeyond360)
                .SetLoops(-1);
        engine::TweenLocalJump(object, position, 1.f, 1, 0.8f)
            .LinkTo(*this)
            .OnComplete([this, coin, spin]() mutable {
                spin.Kill();
                coinPool.Despawn(coin);
                coin->Owner().SetActive(false);
            });
    }
    // Counted outside the block above, so the coin is earned even when the pool gives no object to
    // show.
    ++EarnedCoinCount;
    ShowCoinAmount();
}

void Gameplay::ShowCoinAmount() {
    // With 100 coins in the profile and 3 earned, the counter shows 103 while the profile stays at
    // 100. The sum stops at the type's limit instead of overflowing.
    services.screens->ShowCoinAmount(SaturatingAdd(PlayerCoins(), EarnedCoinCount));
}

void Gameplay::PayEarnedCoins() {
    SetPlayerCoins(SaturatingAdd(PlayerCoins(), EarnedCoinCount));
}

// Without a profile the player reads as level 1 with no coins, and the setters do nothing.
int32_t Gameplay::PlayerLevel() {
    const Profile* profile = Profile::Instance();
    return profile ? profile->Level() : 1;
}

void Gameplay::SetPlayerLevel(int32_t level) {
    if (Profile* profile = Profile::Instance()) profile->SetLevel(level);
}

int32_t Gameplay::PlayerCoins() {
    const Profile* profile = Profile::Instance();
    return profile ? profile->CoinAmount() : 0;
}

void Gameplay::SetPlayerCoins(int32_t coins) {
    if (Profile* profile = Profile::Instance()) profile->SetCoinAmount(coins);
}

// AskHint relies on these checks before it uses the advisor and the character, so a condition
// removed here must be tested there.
bool Gameplay::CanHint() const {
    return advisor && Playing() && character && character->state() == Character::State::Waiting &&
           character->Leader() && character->node();
}

Hint Gameplay::AskHint() {
    return CanHint() ? advisor->HintFrom(*character, *level) : Hint{};
}

void Gameplay::ShowHint(const Hint& hint) {
    shownHint = hint;
    // A hint without a swipe is still kept as the last shown, but is neither logged nor drawn.
    if (hint.direction == Swiper::Direction::None) return;
    services.analytics->LogEvent("hint_used");
    if (!character || !character->presentation || !character->node() || !character->Leader()) return;
    // The swipe is matched to a road from the way the leader faces, and the arrow then follows
    // that road's own direction.
    const Choice* road =
        RoadChoice::Pick(*character->node(), character->Leader()->Direction(), hint.direction);
    if (!road) return;
    if (const std::optional<int> arrow = RoadChoice::ArrowIndex(road->direction))
        character->presentation->PulseArrow(*arrow);
}

// The order decides: a bonus level gives 0 even after a revive, and a revive gives 1 however few
// the swipes. Otherwise, with a par of 6, a win in 6 swipes earns 3 stars and one in 7 earns 2.
int32_t Gameplay::StarsForWin() {
    if (IsBonusLevel) return 0;
    if (revived) return 1;
    // With no win known but the player's, theirs is the shortest.
    const std::optional<int32_t> par = advisor ? advisor->FinishPar() : std::nullopt;
    return !par || (character && character->swipes() <= *par) ? 3 : 2;
}

float Gameplay::Percent() const {
    // Guards the division when the level has no eggs or is not built yet. The ratio is not capped:
    // 6 animals against 8 eggs give 0.75.
    if (levelEggCount <= 0 || !character) return 0.f;
    return float(character->AnimalCount()) / float(levelEggCount);
}

// The states are members of this controller, so comparing addresses is enough to tell which one is
// current.
Gameplay::Phase Gameplay::CurrentPhase() const {
    const GameState* s = stateManager.CurrentState;
    if (s == &initState) return Phase::Init;
    if (s == &playState) return Phase::Play;
    if (s == &pauseState) return Phase::Pause;
    if (s == &winState) return Phase::Win;
    if (s == &loseState) return Phase::Lose;
    return Phase::None;
}

const char* Gameplay::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::None:
            return "none";
        case Phase::Init:
            return "init";
        case Phase::Play:
            return "play";
        case Phase::Pause:
            return "pause";
        case Phase::Win:
            return "win";
        case Phase::Lose:
            return "lose";
    }
    // Reached only by a value outside the enum; with no default case above, a compiler can warn
    // when a new phase is left out.
    return "none";
}

// At level 4 the pattern "level_{0}_revive" becomes "level_4_revive".
std::string Gameplay::LevelEvent(const char* pattern) {
    return engine::Format(pattern, PlayerLevel());
}

}  // namespace Orvo
