// An off-screen target a camera renders into: a colour image with an optional depth buffer, or a
// depth image only (the shadow map). A description until the render system first draws into it.
//
//   auto shadow = std::make_shared<RenderTexture>(512, 1024, 16, RenderTextureFormat::Depth);
//   lightCamera.targetTexture = shadow;
#pragma once

#include <cstdint>

namespace engine {

enum class RenderTextureFormat { Color, Depth };

class RenderTexture {
public:
    // `depthBits` 0, 16 or 24; a Depth texture always has a depth buffer (16 bits if 0 is given).
    RenderTexture(int width, int height, int depthBits,
                  RenderTextureFormat format = RenderTextureFormat::Color);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    RenderTextureFormat Format() const { return format_; }
    uint64_t Id() const { return id_; }

private:
    int width_;
    int height_;
    int depthBits_;
    RenderTextureFormat format_;
    uint64_t id_;
};

}  // namespace engine
