/*
 * Carries out the popup's two answers: Back closes the popup, Exit quits the engine.
 */
#include "ui/UIExit.h"

#include "core/SceneManager.h"
#include "engine/Engine.h"

namespace Orvo {

void UIExit::Back() {
    if (SceneManager* manager = SceneManager::Instance()) manager->ClosePopup();
}

void UIExit::Exit() {
    engine::Engine::Current().Quit();
}

}  // namespace Orvo
