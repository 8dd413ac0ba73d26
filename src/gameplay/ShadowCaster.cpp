#include "gameplay/ShadowCaster.h"

namespace Orvo {

engine::Mat4 ShadowCaster::Bias() {
    // glm is column-major: the offsets sit in the last column.
    engine::Mat4 m(0.5f);
    m[3] = engine::Vec4(0.5f, 0.5f, 0.5f, 1.f);
    return m;
}

engine::Mat4 ShadowCaster::ShadowMatrix(const engine::Mat4& projection, const engine::Mat4& worldToCamera) {
    return Bias() * projection * worldToCamera;
}

}  // namespace Orvo
