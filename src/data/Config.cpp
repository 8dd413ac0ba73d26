#include "data/Config.h"

namespace Orvo {

void Config::ResetTunables() {
    animalsSpeed = 5.f;
    comboThreshold = 0.05f;
    animalDistance = 0.6f;
}

}  // namespace Orvo
