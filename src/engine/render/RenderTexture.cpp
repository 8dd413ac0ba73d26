/*
 * Clamps a target's size to at least 1 x 1 and takes its id from an atomic counter, so no two
 * constructed targets share one.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextTargetId{1};
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(format == RenderTextureFormat::Depth && depthBits == 0 ? 16 : depthBits),
      format_(format),
      id_(g_nextTargetId++) {}

}  // namespace engine
