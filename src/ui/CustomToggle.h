// An on/off switch drawn by two alternative children: `on` shows while enabled, `off` otherwise.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

class CustomToggle : public engine::Component {
public:
    engine::Weak<engine::SceneObject> on;
    engine::Weak<engine::SceneObject> off;

    void Set(bool enabled);
};
