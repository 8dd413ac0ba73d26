#include "ui/Leaving.h"

#include "core/SceneManager.h"
#include "gameplay/PlayServices.h"

namespace Orvo {

void LeaveToNextLoad(SceneID screen) {
    // An interstitial that cannot show does not hold the way out up.
    PlayServices::Current().ads->ShowInterstitial([] {});
    SceneManager* manager = SceneManager::Instance();
    if (!manager) return;
    manager->CloseScene(screen);
    manager->ShowLoading(false, 1.f, [] {
        if (SceneManager* m = SceneManager::Instance()) m->ReloadScene(SceneID::Gameplay);
    });
}

}  // namespace Orvo
