// The triangles of one UI frame, in screen pixels, grouped into batches of one bitmap each.
// Consecutive shapes with the same bitmap share a batch; a clip rectangle (from a mask) cuts
// shapes on the CPU, so masking never splits a batch.
//
//   mesh.AddQuad(matrix, rect, sprite.rect, sprite.bitmap, color);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct UiVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;        // 0..1 over the bitmap
    Color color;
    float sdf;  // 1: the texture's alpha is a distance field (text)
};

struct UiBatch {
    std::shared_ptr<Bitmap> bitmap;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiMesh {
public:
    void Clear();
    void SetClip(std::optional<UiRect> clip) { clip_ = clip; }

    // A convex polygon; `texels` are positions in `bitmap` (y up), one per point.
    void AddPolygon(std::span<const Vec2> points, std::span<const Vec2> texels,
                    const std::shared_ptr<Bitmap>& bitmap, Color color, bool sdf = false);
    // `rect` in the space `matrix` maps to the screen; `texels` the matching area of `bitmap`.
    void AddQuad(const Mat3& matrix, const UiRect& rect, const UiRect& texels,
                 const std::shared_ptr<Bitmap>& bitmap, Color color, bool sdf = false);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

    // A corner of a shape while it is clipped.
    struct ClipPoint {
        Vec2 position;
        Vec2 texel;
    };

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiBatch> batches_;
    std::optional<UiRect> clip_;
    std::vector<ClipPoint> polygon_, clipped_;
};

}  // namespace engine
