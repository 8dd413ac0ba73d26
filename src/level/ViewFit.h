// How the tilted view camera frames a level inside the part of the window the interface leaves
// free (the play area). Pure geometry, shared by the game's camera and the level tools, which hold
// every level to the phone rule: whole and readable on a 9:16 and a 9:19.5 phone.
//
//   const ViewFrame frame{.window = {720, 1280}, .playArea = {0, 240, 720, 1040}};
//   const ViewPlacement p = PlaceReadable(GroundOf(lo, hi), frame);
//   // camera at (centre x, 0, clamp(z, p.minLookZ, p.maxLookZ)) + p.distance * ViewBack()
#pragma once

#include "engine/Math.h"

namespace Orvo {

struct LevelData;

// The view camera's angle and lens. The steeper and narrower they are, the less the far rows
// shrink against the near ones.
struct ViewLens {
    float pitch = 58.f;        // degrees below the horizon
    float fieldOfView = 32.f;  // degrees, vertical, over the whole window
    bool operator==(const ViewLens&) const = default;
};

// A rectangle of window pixels, origin top left, y down.
struct PixelRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    bool operator==(const PixelRect&) const = default;
};

// The ground a level's puzzle covers, in level units (x, and the level's y as z).
struct GroundRect {
    float minX = 0.f, minZ = 0.f, maxX = 0.f, maxZ = 0.f;
    float Width() const { return maxX - minX; }
    float Depth() const { return maxZ - minZ; }
};

// The ground of a level whose nodes span `lo`..`hi`: room around them for the roads and eggs.
GroundRect GroundOf(engine::Vec2 lo, engine::Vec2 hi);
// The ground of a level's nodes.
GroundRect GroundOf(const LevelData& data);

// What the camera draws into: the window and the play area in it.
struct ViewFrame {
    engine::Vec2 window{720.f, 1280.f};  // pixels
    PixelRect playArea;                  // pixels; empty means the whole window
    ViewLens lens;
    bool operator==(const ViewFrame&) const = default;
};

// Where the camera stands: `distance` back from its look-at point along ViewBack(), the look-at
// point at the ground's middle x and a depth inside [minLookZ, maxLookZ].
struct ViewPlacement {
    float distance = 1.f;                  // level units
    float minLookZ = 0.f, maxLookZ = 0.f;  // equal when the level is shown whole
    bool whole = false;                    // the whole ground is inside the play area
    bool readable = false;                 // its farthest row shown is at least ReadableScale()
};

// The unit vector from the look-at point to the camera.
engine::Vec3 ViewBack(const ViewLens& lens);
// The lens shift (normalised device units, y up) that centres the view on the play area.
engine::Vec2 LensShift(const ViewFrame& frame);
// Pixels per level unit below which a far row is too small to read.
float ReadableScale(const ViewFrame& frame);

// The whole ground inside the play area, centred on it, however small that makes it.
ViewPlacement PlaceWhole(const GroundRect& ground, const ViewFrame& frame);
// The whole ground when it stays readable; otherwise the full width at the most depth that is
// readable, the look-at depth free to follow the leader. `keepAround` (level units) is the depth
// that must stay in view both ahead of and behind the look-at point, however small that makes the
// view (the nodes one road from the leader).
ViewPlacement PlaceReadable(const GroundRect& ground, const ViewFrame& frame, float keepAround = 0.f);

// The ground depth (level units) the play area shows at `distance`.
float VisibleDepth(const ViewFrame& frame, float distance);
// How far ahead of the look-at point (level units per unit of distance; behind it is negative) the
// window rows `bottomRow` and `topRow` (pixels from the top) meet the ground: x the bottom's, y the
// top's. A row at or over the horizon meets it very far away.
engine::Vec2 GroundAhead(const ViewFrame& frame, float bottomRow, float topRow);
// The same for the play area's bottom and top rows.
engine::Vec2 PlayAreaGroundAhead(const ViewFrame& frame);
// Where the ground at `point` (level x, z) appears in the window, for a camera placed by `lookAt`
// (x, z of the look-at point) and `distance`.
engine::Vec2 ProjectGround(const ViewFrame& frame, engine::Vec2 lookAt, float distance, engine::Vec2 point);

// The play area the game's interface leaves during play in a window of this size (no insets).
ViewFrame PhoneFrame(engine::Vec2 window);
// True when the level is whole and readable during play at 720 x 1280 and at 600 x 1300.
bool FitsPhoneView(const LevelData& data);

}  // namespace Orvo
