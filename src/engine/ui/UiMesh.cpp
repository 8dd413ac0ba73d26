/*
 * Turns convex shapes into one shared vertex and index list, cut into batches for drawing. A quad
 * becomes four transformed corners and goes through AddPolygon, which trims it to the current clip
 * rectangle, appends it as triangles and extends the last batch or opens a new one. The clip stays
 * set until SetClip or Clear changes it, so it has to be set before the shapes it should cut.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

// One Sutherland-Hodgman step: keeps in `out` the part of `in` where side(p) >= 0.
template <typename Side>
void ClipAgainst(const std::vector<UiMesh::ClipPoint>& in, std::vector<UiMesh::ClipPoint>& out, Side side) {
    using ClipPoint = UiMesh::ClipPoint;
    // `in` and `out` must be different vectors, because `out` is emptied before `in` is read.
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const ClipPoint& a = in[i];
        const ClipPoint& b = in[(i + 1) % in.size()];
        const float da = side(a.position), db = side(b.position);
        if (da >= 0.f) out.push_back(a);
        // The edge from a to b crosses the boundary, so the crossing point is kept too: da = 3 and
        // db = -1 give t = 3 / 4, three quarters of the way to b. Just one of the two is negative
        // here, so da - db cannot be zero.
        if ((da >= 0.f) != (db >= 0.f)) {
            const float t = da / (da - db);
            out.push_back({glm::mix(a.position, b.position, t), glm::mix(a.texel, b.texel, t)});
        }
    }
}

}  // namespace

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
}

void UiMesh::AddPolygon(std::span<const Vec2> points, std::span<const Vec2> texels,
                        const std::shared_ptr<Bitmap>& bitmap, Color color, bool sdf) {
    if (!bitmap || points.size() < 3 || color.a <= 0.f) return;
    // The clip works in two buffers kept from shape to shape, so a frame allocates nothing.
    std::vector<ClipPoint>& poly = polygon_;
    poly.clear();
    for (size_t i = 0; i < points.size(); ++i) poly.push_back({points[i], texels[i]});
    if (clip_) {
        const UiRect c = *clip_;
        // Each side reads one buffer and fills the other; after four sides the result is back in
        // `poly`.
        ClipAgainst(poly, clipped_, [&](Vec2 p) { return p.x - c.min.x; });
        ClipAgainst(clipped_, poly, [&](Vec2 p) { return c.max.x - p.x; });
        ClipAgainst(poly, clipped_, [&](Vec2 p) { return p.y - c.min.y; });
        ClipAgainst(clipped_, poly, [&](Vec2 p) { return c.max.y - p.y; });
        if (poly.size() < 3) return;
    }
    // Looks at the last batch alone: bitmaps A, B, A make three batches, since merging the two A's
    // would change what is drawn on top.
    if (batches_.empty() || batches_.back().bitmap != bitmap) {
        batches_.push_back({bitmap, uint32_t(indices_.size()), 0});
    }
    const Vec2 texelToUv = 1.f / Vec2(bitmap->Size());
    const auto base = uint32_t(vertices_.size());
    for (const ClipPoint& p : poly)
        vertices_.push_back({p.position, p.texel * texelToUv, color, sdf ? 1.f : 0.f});
    // A fan around the first corner, which is valid because a convex shape cut by a rectangle
    // stays convex. Five corners give (0,1,2), (0,2,3) and (0,3,4).
    for (uint32_t i = 1; i + 1 < poly.size(); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
    batches_.back().indexCount = uint32_t(indices_.size()) - batches_.back().firstIndex;
}

void UiMesh::AddQuad(const Mat3& matrix, const UiRect& rect, const UiRect& texels,
                     const std::shared_ptr<Bitmap>& bitmap, Color color, bool sdf) {
    const Vec2 points[4] = {
        TransformPoint(matrix, rect.min), TransformPoint(matrix, {rect.max.x, rect.min.y}),
        TransformPoint(matrix, rect.max), TransformPoint(matrix, {rect.min.x, rect.max.y})};
    const Vec2 uv[4] = {texels.min, {texels.max.x, texels.min.y}, texels.max, {texels.min.x, texels.max.y}};
    AddPolygon(points, uv, bitmap, color, sdf);
}

}  // namespace engine
