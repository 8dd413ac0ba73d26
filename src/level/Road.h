// On every road piece template: the renderer whose shared materials a theme's set replaces.
#pragma once

#include "engine/Component.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

class Road : public engine::Component {
public:
    engine::MeshRenderer* renderer = nullptr;  // in the piece's own tree
};

}  // namespace Orvo
