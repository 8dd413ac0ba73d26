// Stand-ins for the visual templates the gameplay scene clones by name, registered only where no
// real one is: bare objects carrying the components play needs (an Animal with its model child,
// an Egg with its two looks, Effects), so a level plays before the models and effects exist.
#pragma once

#include "engine/World.h"

namespace Orvo {

class PlaceholderTemplates {
public:
    static void Register(engine::World& world);
};

}  // namespace Orvo
