// The optical settings of a camera object, as plain data until the renderer's camera takes them:
// perspective field of view or orthographic size, and the colour behind everything.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Orvo {

class CameraLens : public engine::Component {
public:
    bool orthographic = false;
    float fieldOfView = 40.f;      // degrees, vertical
    float orthographicSize = 5.f;  // half the view's height, scene units
    engine::Color backgroundColor{0.55f, 0.78f, 0.52f, 1.f};
};

}  // namespace Orvo
