#include "gameplay/GameplayScene.h"

#include "core/SceneManager.h"
#include "data/Counters.h"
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

void GameplayScene::Next() {
    Gameplay::SetPlayerLevel(SaturatingAdd(Gameplay::PlayerLevel(), 1));
    ReloadGameplay();
}

void GameplayScene::Prev() {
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
