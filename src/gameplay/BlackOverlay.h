// The black image that covers the level until the first move; its alpha fades it out.
#pragma once

#include "engine/Component.h"

namespace Orvo {

class BlackOverlay : public engine::Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

private:
    float alpha = 1.f;
};

}  // namespace Orvo
