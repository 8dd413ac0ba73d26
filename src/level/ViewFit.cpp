#include "level/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "level/LevelData.h"

// The camera looks along its forward f = -ViewBack() from distance d behind the look-at point.
// A ground point Δ ahead of the look-at point (in depth) lies Z = d + Δ·cos(pitch) in front of the
// camera and Y = Δ·sin(pitch) above its centre line, so it appears F·Y/Z above the play area's
// middle, F being the focal length in pixels. Inverting that for a row of pixels gives the ground
// it shows; everything below follows from those two lines.

namespace Orvo {

namespace {

// Room around the outer nodes: half a road and an egg beside it.
constexpr float kGroundMargin = 1.f;  // level units
// A readable far row: the window's shorter side shows at most this many level units.
constexpr float kReadableUnits = 22.f;
// The interface's bands during play, in reference canvas units (1080 wide): the level panel and
// coin counter at the top.
constexpr float kHudTop = 380.f;
constexpr float kHudBottom = 0.f;
constexpr engine::Vec2 kCanvasReference{1080.f, 1920.f};
// Past this, the top of the play area would look over the horizon; a steep enough lens never does.
constexpr float kFarthestGround = 1000.f;  // level units

struct Lens {
    float s, c;   // sine and cosine of the pitch
    float focal;  // pixels
};

Lens LensOf(const ViewFrame& frame) {
    const float p = frame.lens.pitch * engine::kDegToRad;
    const float t = std::tan(0.5f * frame.lens.fieldOfView * engine::kDegToRad);
    return {std::sin(p), std::cos(p), 0.5f * frame.window.y / t};
}

PixelRect AreaOf(const ViewFrame& frame) {
    const PixelRect& a = frame.playArea;
    if (a.w > 0.f && a.h > 0.f) return a;
    return {0.f, 0.f, frame.window.x, frame.window.y};
}

// The ground ahead of the look-at point (per unit of distance) seen `above` pixels over the play
// area's middle.
float AheadAt(const Lens& lens, float above) {
    const float k = above / (lens.focal * lens.s);
    const float denominator = 1.f - k * lens.c;
    return denominator > 1e-4f ? k / denominator : kFarthestGround;
}

// The look-at depth that centres the ground's depth on the play area at `distance`, as the
// nearest row's depth ahead of the look-at point (negative: behind it). The middle of the screen
// is where rows ahead and behind appear equally far from it: Δ0/(d + Δ0·c) = -Δ1/(d + Δ1·c).
float NearestRowAhead(const Lens& lens, float distance, float depth) {
    const float d = distance;
    return -d * depth / ((d + lens.c * depth) + std::sqrt(d * d + lens.c * lens.c * depth * depth));
}

// Pixels per unit across, for a row `ahead` of the look-at point.
float ScaleAt(const Lens& lens, float distance, float ahead) {
    return lens.focal / std::max(distance + ahead * lens.c, 1e-3f);
}

// The distance at which `fits` first holds; it holds from there on.
template <typename Fits>
float SmallestDistance(Fits fits) {
    float lo = 0.01f, hi = 1.f;
    while (!fits(hi) && hi < 1e5f) hi *= 2.f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (fits(mid) ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace

GroundRect GroundOf(engine::Vec2 lo, engine::Vec2 hi) {
    return {lo.x - kGroundMargin, lo.y - kGroundMargin, hi.x + kGroundMargin, hi.y + kGroundMargin};
}

GroundRect GroundOf(const LevelData& data) {
    if (data.nodes.empty()) return GroundOf(engine::Vec2(0.f), engine::Vec2(0.f));
    engine::Vec2 lo = data.nodes.front().position, hi = lo;
    for (const NodeData& n : data.nodes) {
        lo = glm::min(lo, n.position);
        hi = glm::max(hi, n.position);
    }
    return GroundOf(lo, hi);
}

engine::Vec3 ViewBack(const ViewLens& lens) {
    const float p = lens.pitch * engine::kDegToRad;
    return {0.f, std::sin(p), -std::cos(p)};
}

engine::Vec2 LensShift(const ViewFrame& frame) {
    const PixelRect a = AreaOf(frame);
    if (frame.window.x <= 0.f || frame.window.y <= 0.f) return engine::Vec2(0.f);
    return {(a.x + 0.5f * a.w) / frame.window.x * 2.f - 1.f, 1.f - (a.y + 0.5f * a.h) / frame.window.y * 2.f};
}

float ReadableScale(const ViewFrame& frame) {
    return std::min(frame.window.x, frame.window.y) / kReadableUnits;
}

engine::Vec2 GroundAhead(const ViewFrame& frame, float bottomRow, float topRow) {
    const Lens lens = LensOf(frame);
    const PixelRect area = AreaOf(frame);
    const float middle = area.y + 0.5f * area.h;
    return {AheadAt(lens, middle - bottomRow), AheadAt(lens, middle - topRow)};
}

engine::Vec2 PlayAreaGroundAhead(const ViewFrame& frame) {
    const PixelRect area = AreaOf(frame);
    return GroundAhead(frame, area.y + area.h, area.y);
}

float VisibleDepth(const ViewFrame& frame, float distance) {
    const engine::Vec2 ahead = PlayAreaGroundAhead(frame);
    return distance * (ahead.y - ahead.x);
}

ViewPlacement PlaceWhole(const GroundRect& ground, const ViewFrame& frame) {
    const Lens lens = LensOf(frame);
    const PixelRect area = AreaOf(frame);
    const float depth = ground.Depth(), halfWidth = 0.5f * ground.Width();
    // Deep enough for the rows, and far enough that the nearest (widest) row fits across.
    const float forDepth = depth / std::max(VisibleDepth(frame, 1.f), 1e-6f);
    const float forWidth = SmallestDistance([&](float d) {
        return halfWidth * ScaleAt(lens, d, NearestRowAhead(lens, d, depth)) <= 0.5f * area.w;
    });
    ViewPlacement p;
    p.distance = std::max(forDepth, forWidth);
    const float nearest = NearestRowAhead(lens, p.distance, depth);
    p.minLookZ = p.maxLookZ = ground.minZ - nearest;
    p.whole = true;
    p.readable = ScaleAt(lens, p.distance, nearest + depth) >= ReadableScale(frame);
    return p;
}

ViewPlacement PlaceReadable(const GroundRect& ground, const ViewFrame& frame, float keepAround) {
    const ViewPlacement whole = PlaceWhole(ground, frame);
    if (whole.readable) return whole;
    const Lens lens = LensOf(frame);
    const PixelRect area = AreaOf(frame);
    const engine::Vec2 ahead = PlayAreaGroundAhead(frame);  // per unit of distance
    const float below = ahead.x, above = ahead.y;
    // The widest row shown is the play area's bottom one; the farthest is its top one.
    const float forWidth = 0.5f * ground.Width() * lens.focal / (0.5f * area.w * (1.f + below * lens.c));
    const float mostReadable = lens.focal / (ReadableScale(frame) * (1.f + above * lens.c));
    const float forKeep = keepAround / std::max(std::min(-below, above), 1e-6f);
    ViewPlacement p;
    p.distance = std::min(std::max({forWidth, mostReadable, forKeep}), whole.distance);
    if (p.distance >= whole.distance) return whole;
    p.readable = p.distance <= mostReadable;
    // The visible ground stays on the level: its near edge no nearer than the ground's, its far
    // edge no farther.
    p.minLookZ = ground.minZ - below * p.distance;
    p.maxLookZ = std::max(ground.maxZ - above * p.distance, p.minLookZ);
    return p;
}

engine::Vec2 ProjectGround(const ViewFrame& frame, engine::Vec2 lookAt, float distance, engine::Vec2 point) {
    const Lens lens = LensOf(frame);
    const PixelRect area = AreaOf(frame);
    const float ahead = point.y - lookAt.y;
    const float z = std::max(distance + ahead * lens.c, 1e-3f);
    return {area.x + 0.5f * area.w + lens.focal * (point.x - lookAt.x) / z,
            area.y + 0.5f * area.h - lens.focal * ahead * lens.s / z};
}

ViewFrame PhoneFrame(engine::Vec2 window) {
    const float scale = std::min(window.x / kCanvasReference.x, window.y / kCanvasReference.y);
    const float top = kHudTop * scale, bottom = kHudBottom * scale;
    return {.window = window, .playArea = {0.f, top, window.x, window.y - top - bottom}};
}

bool FitsPhoneView(const LevelData& data) {
    const GroundRect ground = GroundOf(data);
    for (const engine::Vec2 window : {engine::Vec2(720.f, 1280.f), engine::Vec2(600.f, 1300.f)}) {
        const ViewPlacement p = PlaceReadable(ground, PhoneFrame(window));
        if (!p.whole || !p.readable) return false;
    }
    return true;
}

}  // namespace Orvo
