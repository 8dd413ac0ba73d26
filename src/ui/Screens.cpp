/*
 * Pairs each screen's scene ID with its layout builder, which runs when the world builds that
 * scene, not at registration.
 */
#include "ui/Screens.h"

#include "core/SceneNames.h"
#include "engine/World.h"
#include "ui/ScreenLayouts.h"

namespace Orvo {

void RegisterScreens(engine::World& world) {
    auto add = [&world](SceneID id, void (*build)(engine::World&)) {
        // The builder pointer is captured by value, since `add` is gone by the time a scene is
        // built.
        world.RegisterScene(SceneNames::GetSceneName(id),
                            [build](engine::World& w, engine::Scene&) { build(w); });
    };
    add(SceneID::Home, BuildHome);
    add(SceneID::Complete, BuildComplete);
    add(SceneID::Revive, BuildRevive);
    add(SceneID::GlobalUI, BuildGlobal);
    add(SceneID::Rate, BuildRate);
    add(SceneID::Exit, BuildExit);
    add(SceneID::Shop, BuildCharacterShop);
}

}  // namespace Orvo
