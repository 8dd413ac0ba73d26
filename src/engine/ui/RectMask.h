// Clips the drawing and the touches of everything below to this element's rectangle (the
// viewport of a scroll view). Masks do not rotate.
#pragma once

#include "engine/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
