// Runs one level: picks and builds it, drives the character through the game states (init, play,
// pause, win, lose), keeps the egg and coin counts and spawns the egg-break and coin effects.
// A fresh controller comes with every load of the gameplay scene.
//
//   if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Pause();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ObjectPool.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/Coin.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/Hint.h"
#include "gameplay/InitState.h"
#include "gameplay/LevelAdvisor.h"
#include "gameplay/LoseState.h"
#include "gameplay/PauseState.h"
#include "gameplay/PlayServices.h"
#include "gameplay/PlayState.h"
#include "gameplay/WinState.h"
#include "level/LevelData.h"

namespace Orvo {

class CameraController;
class Character;
class Level;
class LevelProgressUI;
class LevelWorld;
class Map;

class Gameplay : public engine::Component {
public:
    Gameplay();

    // The controller of the loaded gameplay scene, or null.
    static Gameplay* Instance();

    // --- scene wiring
    PlayServices services;
    CameraController* cameraController = nullptr;
    Character* character = nullptr;
    LevelProgressUI* levelProgressUI = nullptr;
    Level* level = nullptr;
    std::optional<LevelData> wipLevel;  // played instead of the catalogue's level when set
    Map* map = nullptr;
    LevelWorld* world = nullptr;  // merged once the level is built; may be null
    engine::SceneObject* winEffect = nullptr;
    engine::Template coinTemplate;
    engine::Template breakTemplate;
    engine::Connection characterEnded;  // the character's win or loss, which changes the state

    // --- level state
    ObjectPool<Coin> coinPool{{}, 0};
    ObjectPool<engine::ParticleSystem> breakPool{{}, 0};
    GameStateManager stateManager;
    InitState initState{*this};
    PlayState playState{*this};
    PauseState pauseState;
    WinState winState{*this};
    LoseState loseState{*this};
    int32_t EarnedCoinCount = 0;  // earned in this level
    int32_t levelEggCount = 0;    // the level's eggs at the start
    bool IsBonusLevel = false;
    std::string levelName;    // the catalogue's name of the level ("lv004"); empty for a level file
    bool revived = false;     // the player was revived on this level
    int32_t earnedStars = 0;  // what the win earned
    std::unique_ptr<LevelAdvisor> advisor;  // the level's par and hints, from `services`; may be none
    std::optional<Hint> shownHint;          // the last hint the player was shown on this level

    void Start() override;
    void Update() override;

    void Play() { stateManager.ChangeState(&playState); }
    void Resume() { Play(); }
    void Pause() { stateManager.ChangeState(&pauseState); }
    void Win() { stateManager.ChangeState(&winState); }
    void Lose() { stateManager.ChangeState(&loseState); }

    // Builds the level and the character; false (logged) when there is nothing to play.
    bool Init();
    bool LoadLevel();
    void UpdateProgress();
    void Revive();
    void ShowWinFx();
    void ShowEggBreak(engine::Vec3 position);
    void EarnCoin(engine::Vec3 position);
    // Adds the coins earned in this level to the profile: on a loss, and after a revive again, all
    // of them, on the win.
    void PayEarnedCoins();
    // Shows the player's coins with those earned in this level on the coin counter.
    void ShowCoinAmount();

    // The player's level number (1 for the first) and coins, kept by the profile.
    static int32_t PlayerLevel();
    static void SetPlayerLevel(int32_t level);
    static int32_t PlayerCoins();
    static void SetPlayerCoins(int32_t coins);

    // Whether the leader waits at an intersection in play, where a hint can be asked for.
    bool CanHint() const;
    // The hint from where the leader waits; Unknown when none can be asked for.
    Hint AskHint();
    // Keeps the hint as the one shown; one with a swipe pulses its arrow and is told to analytics.
    void ShowHint(const Hint& hint);

    // The stars a win now earns: none on a bonus level, 1 after a revive, 3 within the par (or the
    // shortest win known when it is not yet proven), else 2.
    int32_t StarsForWin();

    // The tail length against the level's eggs.
    float Percent() const;
    bool Playing() const { return stateManager.CurrentState == &playState; }
    // The controller's state; None before the first frame.
    enum class Phase { None, Init, Play, Pause, Win, Lose };
    Phase CurrentPhase() const;
    // "none", "init", "play", "pause", "win", "lose": the phase as the state dump writes it.
    static const char* PhaseName(Phase phase);
    // An analytics event name with "{0}" replaced by the player's level number.
    static std::string LevelEvent(const char* pattern);
};

}  // namespace Orvo
