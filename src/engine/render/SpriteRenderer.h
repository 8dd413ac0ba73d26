// A flat textured rectangle (editor markers, icons in the world): `size` units across, facing -z
// of its object, or always facing the camera when `billboard` is set. Alpha blended, both sides.
//
//   auto& marker = obj.AddComponent<SpriteRenderer>();
//   marker.sprite = Sprite::Load("Sprites/marker").bitmap;   // null draws a plain coloured rectangle
//   marker.billboard = true;
#pragma once

#include <memory>

#include "engine/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<const Bitmap> sprite;
    Color color{1.f};
    Vec2 size{1.f, 1.f};  // units
    bool billboard = false;

    std::shared_ptr<const Mesh> MeshFor(const Camera& camera, Mat4& localToWorld) override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
