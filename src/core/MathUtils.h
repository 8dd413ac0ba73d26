// Angle helpers.
#pragma once

namespace Orvo {

class MathUtils {
public:
    // Into [0, 360] by whole turns: -30 gives 330, 725 gives 5, 360 and 720 give 360.
    // Non-finite angles give NaN.
    static float Clamp360(float angle);
};

}  // namespace Orvo
