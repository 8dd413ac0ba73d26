/*
 * Reports the end of an animation within the call that starts it, for screens that don't animate.
 */
#include "core/SceneBase.h"

#include "core/SceneManager.h"

namespace Orvo {

void SceneBase::AnimateIn() {
    if (SceneManager* manager = SceneManager::Instance()) manager->OnSceneAnimatedIn(this);
}

void SceneBase::AnimateOut() {
    if (SceneManager* manager = SceneManager::Instance()) manager->OnSceneAnimatedOut(this);
}

}  // namespace Orvo
