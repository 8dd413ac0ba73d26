// The scene's directional light: it shines along its object's forward direction. The render
// system uses the first active one; without any, a soft light from above the camera's left.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Light : public Component {
public:
    Color color{1.f, 0.97f, 0.9f, 1.f};
    float intensity = 0.55f;
    Color ambientColor{0.62f, 0.64f, 0.7f, 1.f};  // light that reaches faces turned away

    Vec3 Direction() const;
    // The first active, enabled light of the running world; null if none.
    static Light* Main();

    // While enabled, the light is in its world's list of lights.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
