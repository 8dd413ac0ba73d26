// Keeps a flat object facing the main view camera.
#pragma once

#include "engine/Component.h"

namespace Orvo {

class Billboard : public engine::Component {
public:
    void Update() override;
};

}  // namespace Orvo
