/*
 * Converts between screen ids and asset names by using the id's number as an array index, so the
 * array must keep the enum's order.
 */
#include "core/SceneNames.h"

namespace Orvo {

std::string SceneNames::GetSceneName(SceneID scene) {
    const int index = int(scene);
    if (index < 1 || index >= int(ScenesNameArray.size())) return INVALID_SCENE;
    return ScenesNameArray[size_t(index)];
}

SceneID SceneNames::GetSceneID(const std::string& name) {
    for (size_t i = 0; i < ScenesNameArray.size(); ++i) {
        if (name == ScenesNameArray[i]) return SceneID(i);
    }
    return SceneID::END;
}

}  // namespace Orvo
