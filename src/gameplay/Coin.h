// Marks the flying coin's template.
#pragma once

#include "engine/Component.h"

namespace Orvo {

class Coin : public engine::Component {};

}  // namespace Orvo
