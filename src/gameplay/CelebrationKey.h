// A debugging aid beside the Character: while the tuning panel is open, the Space key plays the
// win celebration, to look at it without winning a level. It changes nothing else of play.
#pragma once

#include "engine/Component.h"

namespace Orvo {

class CelebrationKey : public engine::Component {
public:
    void Update() override;
};

}  // namespace Orvo
