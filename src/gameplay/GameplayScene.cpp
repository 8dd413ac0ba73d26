/*
 * Each action ends in a request to the SceneManager: restarting and stepping reload the gameplay
 * scene, while editing closes the play scenes and opens the level editor.
 */
#include "gameplay/GameplayScene.h"

#include "core/SceneManager.h"
#include "data/Counters.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

namespace {
void ReloadGameplay() {
    if (SceneManager* manager = SceneManager::Instance()) manager->ReloadScene(SceneID::Gameplay);
}
}  // namespace

void GameplayScene::Restart() {
    ReloadGameplay();
}

// Both step through the player's own levels, away from a chosen one.
void GameplayScene::Next() {
    LeaveChosenLevel();
    // Stored before the reload is asked for, so the new load finds it; the saturating add keeps
    // the step from wrapping at the integer's limit.
    Gameplay::SetPlayerLevel(SaturatingAdd(Gameplay::PlayerLevel(), 1));
    ReloadGameplay();
}

void GameplayScene::Prev() {
    LeaveChosenLevel();
    Gameplay::SetPlayerLevel(SaturatingAdd(Gameplay::PlayerLevel(), -1));
    ReloadGameplay();
}

void GameplayScene::Edit() {
    SceneManager* manager = SceneManager::Instance();
    if (!manager) return;
    manager->CloseScene(SceneID::GlobalUI);
    manager->CloseScene(SceneID::Home);
    manager->CloseScene(SceneID::Gameplay);
    manager->OpenScene(SceneID::LevelEditor);
}

}  // namespace Orvo
