/*
 * Describes each icon as a signed distance function over a 128-texel square and turns it into a
 * sprite. Distances are negative inside a shape and positive outside, so std::min joins shapes,
 * Cut takes one out of another, and subtracting a number fattens a shape and rounds its corners.
 * The y axis points up. Make passes the functions to Draw and fills one Icons, which Icons::Get
 * builds on its first call and then shares.
 */
#include "ui/Icons.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ShapeSprite.h"

namespace Orvo {

namespace {
using engine::CircleDistance;
using engine::RoundedBoxDistance;
using engine::SegmentDistance;
using engine::TriangleDistance;
using engine::Vec2;

// The shapes are written as literal texel positions around the middle at (64, 64), so changing
// this number alone would crop them or leave them off centre, not scale them.
constexpr int kSize = 128;  // texels

engine::Sprite Draw(const engine::ShapeDistance& distance) {
    return engine::DrawShapeSprite({kSize, kSize}, engine::Vec4(0.f), 1.2f, distance);
}

// The absolute distance to the circle's line makes a band on both sides of it. With radius 24 and
// halfWidth 5, a point 22 from the center gives |22 - 24| - 5 = -3, inside; the band runs from 19
// to 29.
float Ring(Vec2 p, Vec2 center, float radius, float halfWidth) {
    return std::abs(CircleDistance(p, center, radius)) - halfWidth;
}

// Negating the hole swaps its inside and outside, and max keeps what lies in both. A point at -5
// in the shape and -2 in the hole gives max(-5, 2) = 2, so it ends up outside.
float Cut(float shape, float hole) {
    return std::max(shape, -hole);
}

// A five-pointed star pointing up: fold the plane into one tip's wedge and measure to its edge.
float Star(Vec2 p, Vec2 center, float radius, float inner) {
    const Vec2 k1(0.809017f, -0.587785f), k2(-k1.x, k1.y);
    p -= center;
    p.x = std::abs(p.x);
    p -= 2.f * std::max(glm::dot(k1, p), 0.f) * k1;
    p -= 2.f * std::max(glm::dot(k2, p), 0.f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    // The tip is the origin by now, and the edge runs from it to the inner corner at radius * ba.
    // With radius 60 and inner 0.5 that corner lies 30 from the center, so inner is the ratio of
    // the two radii.
    const Vec2 ba = inner * Vec2(-k1.y, k1.x) - Vec2(0.f, 1.f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.f, radius);
    const float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0.f ? -1.f : 1.f);
}

float Speaker(Vec2 p) {
    const float box = RoundedBoxDistance(p, {34, 64}, {12, 16}, 4.f);
    const float cone = TriangleDistance(p, {36, 64}, {68, 100}, {68, 28}) - 2.f;
    return std::min(box, cone);
}

float SoundWaves(Vec2 p) {
    // Two arcs to the right of the speaker.
    const float right = 76.f - p.x;
    const float arcs = std::min(Ring(p, {62, 64}, 24.f, 5.f), Ring(p, {62, 64}, 44.f, 5.f));
    // Keeps what lies right of x = 76, which turns the two full rings into arcs.
    return std::max(arcs, right);
}

float Slash(Vec2 p) {
    return SegmentDistance(p, {22, 22}, {106, 106}) - 7.f;
}

float Phone(Vec2 p) {
    const float body = std::abs(RoundedBoxDistance(p, {64, 64}, {22, 38}, 10.f)) - 5.f;
    const float button = CircleDistance(p, {64, 38}, 4.f);
    return std::min(body, button);
}

float Shakes(Vec2 p) {
    auto zigzag = [p](float x, float dir) {
        return std::min({SegmentDistance(p, {x, 44}, {x + 8 * dir, 56}),
                         SegmentDistance(p, {x + 8 * dir, 56}, {x, 68}),
                         SegmentDistance(p, {x, 68}, {x + 8 * dir, 80})}) -
               3.5f;
    };
    return std::min(zigzag(28.f, -1.f), zigzag(100.f, 1.f));
}

float Gear(Vec2 p) {
    const Vec2 c(64.f);
    float teeth = 1e9f;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 3.14159265f / 4.f;
        const Vec2 dir(std::cos(a), std::sin(a));
        const Vec2 q = p - c;
        // The tooth's own axes: along `dir` and across it.
        const Vec2 local(glm::dot(q, dir), dir.x * q.y - dir.y * q.x);
        // One box at (42, 0) serves all eight teeth because the point is turned into each tooth's
        // axes. For i = 2, dir is about (0, 1) and the point (64, 106) becomes (42, 0), the box's
        // middle.
        teeth = std::min(teeth, RoundedBoxDistance(local, {42, 0}, {12, 10}, 3.f));
    }
    const float wheel = std::min(CircleDistance(p, c, 38.f), teeth);
    return Cut(wheel, CircleDistance(p, c, 16.f));
}

// A lower-case "f", the social page's mark.
float SocialMark(Vec2 p) {
    const float stem = SegmentDistance(p, {60, 18}, {60, 84});
    const float hook =
        std::min(SegmentDistance(p, {60, 84}, {68, 100}), SegmentDistance(p, {68, 100}, {86, 102}));
    const float bar = SegmentDistance(p, {42, 70}, {80, 70});
    return std::min({stem, hook, bar}) - 8.f;
}

float Coin(Vec2 p) {
    const Vec2 c(64.f);
    const float disc = CircleDistance(p, c, 60.f);
    const float groove = Ring(p, c, 44.f, 3.5f);
    return Cut(disc, groove);
}

float Replay(Vec2 p) {
    const Vec2 c(64.f);
    // A ring open at the top right, with an arrow head at the opening.
    const float ring = Ring(p, c, 36.f, 8.f);
    // The wedge between straight up and the upper-right diagonal. Its far side at y = 130 lies
    // beyond the ring's outer edge, 44 from the center, so the band is cut right through.
    const float gap = TriangleDistance(p, c, {64, 130}, {130, 130});
    const float arc = Cut(ring, gap);
    const float head = TriangleDistance(p, {44, 102}, {80, 122}, {76, 84});
    return std::min(arc, head);
}

float Bag(Vec2 p) {
    const float body = RoundedBoxDistance(p, {64, 50}, {38, 32}, 8.f);
    const float handle = std::max(Ring(p, {64, 84}, 18.f, 5.f), 84.f - p.y);
    return std::min(body, handle);
}

float Cross(Vec2 p) {
    return std::min(SegmentDistance(p, {34, 34}, {94, 94}), SegmentDistance(p, {34, 94}, {94, 34})) - 9.f;
}

float Video(Vec2 p) {
    const float screen = RoundedBoxDistance(p, {64, 64}, {50, 38}, 12.f);
    const float triangle = TriangleDistance(p, {52, 44}, {52, 84}, {84, 64});
    return Cut(screen, triangle);
}

float Hand(Vec2 p) {
    const float finger = SegmentDistance(p, {56, 60}, {56, 112}) - 10.f;
    const float palm = RoundedBoxDistance(p, {68, 40}, {26, 26}, 12.f);
    const float thumb = SegmentDistance(p, {42, 44}, {30, 62}) - 8.f;
    return std::min({finger, palm, thumb});
}

float Hen(Vec2 p) {
    const float body = CircleDistance(p, {58, 46}, 34.f);
    const float tail = TriangleDistance(p, {28, 56}, {14, 84}, {40, 66}) - 3.f;
    const float head = CircleDistance(p, {80, 82}, 20.f);
    const float beak = TriangleDistance(p, {96, 88}, {96, 76}, {112, 82});
    const float comb = std::min(CircleDistance(p, {74, 104}, 7.f), CircleDistance(p, {86, 104}, 7.f));
    const float eye = CircleDistance(p, {84, 86}, 4.f);
    return Cut(std::min({body, tail, head, beak, comb}), eye);
}

// A light bulb: the glass, its neck and the screw cap under it.
float Bulb(Vec2 p) {
    const float glass = CircleDistance(p, {64, 78}, 34.f);
    const float neck = RoundedBoxDistance(p, {64, 42}, {17, 12}, 4.f);
    const float cap = RoundedBoxDistance(p, {64, 20}, {12, 6}, 4.f);
    return std::min({glass, neck, cap});
}

Icons Make() {
    Icons icons;
    icons.sound = Draw([](Vec2 p) { return std::min(Speaker(p), SoundWaves(p)); });
    // The hole is the slash grown by 7 more texels, 14 to each side of its line against the
    // slash's own 7, which leaves a clear strip between slash and speaker.
    icons.soundOff = Draw([](Vec2 p) { return std::min(Cut(Speaker(p), Slash(p) - 7.f), Slash(p)); });
    icons.vibration = Draw([](Vec2 p) { return std::min(Phone(p), Shakes(p)); });
    icons.vibrationOff = Draw([](Vec2 p) { return std::min(Cut(Phone(p), Slash(p) - 7.f), Slash(p)); });
    icons.gear = Draw(Gear);
    icons.social = Draw(SocialMark);
    icons.star = Draw([](Vec2 p) { return Star(p, {64, 60}, 60.f, 0.5f) - 2.f; });
    icons.coin = Draw(Coin);
    icons.play = Draw([](Vec2 p) { return TriangleDistance(p, {40, 24}, {40, 104}, {106, 64}) - 4.f; });
    icons.replay = Draw(Replay);
    icons.shop = Draw(Bag);
    icons.close = Draw(Cross);
    icons.video = Draw(Video);
    icons.hand = Draw(Hand);
    icons.hen = Draw(Hen);
    icons.bulb = Draw(Bulb);
    // The distance is the height above the middle, from -64 at the bottom to 64 at the top. A
    // softness as large as that whole range gives a gradient instead of an edge.
    icons.fade = engine::DrawShapeSprite({4, kSize}, engine::Vec4(0.f), float(kSize),
                                         [](Vec2 p) { return p.y - float(kSize) / 2.f; });
    return icons;
}
}  // namespace

const Icons& Icons::Get() {
    static const Icons icons = Make();
    return icons;
}

}  // namespace Orvo
