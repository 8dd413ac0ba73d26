#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Mat4;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

constexpr float kHalf = 0.2f;   // half the road's width
constexpr float kDeck = 0.04f;  // height of the road surface
constexpr float kCurbWidth = 0.05f;
constexpr float kCurbHeight = 0.07f;
// Bridges and tunnels are built for an edge height of +-2: their middle runs at +-1.
constexpr float kRampDepth = 1.f;
constexpr int kRampSteps = 10;

ModelDraft RoadDraft(const std::string& name) {
    ModelDraft d(name);
    d.AddMaterial("Road", palette::kAsphalt);
    d.AddMaterial("Curb", palette::kCurb);
    return d;
}

// Height of a ramp at distance u (0 .. 1.6) from its start: the bell the character's path follows.
float RampHeight(float u, float top) {
    const float s = (u / 3.2f - 0.5f) * 9.f;
    return top * std::exp(s * s / -6.f);
}

// A solid that runs along x over the ramp, between z0 and z1, from the ramp height + bottom to
// the ramp height + top (or to the fixed height `ceiling` when it is given).
void RampSolid(MeshBuilder& b, float top, float z0, float z1, float bottom, float up, float length,
               bool fixedTop = false) {
    auto y = [&](float u) { return RampHeight(u, top); };
    for (int i = 0; i < kRampSteps; ++i) {
        const float u0 = length * float(i) / float(kRampSteps),
                    u1 = length * float(i + 1) / float(kRampSteps);
        const float lo0 = y(u0) + bottom, lo1 = y(u1) + bottom;
        const float hi0 = fixedTop ? up : y(u0) + up, hi1 = fixedTop ? up : y(u1) + up;
        b.Quad({u0, hi0, z0}, {u0, hi0, z1}, {u1, hi1, z1}, {u1, hi1, z0});  // top
        b.Quad({u0, lo0, z1}, {u0, lo0, z0}, {u1, lo1, z0}, {u1, lo1, z1});  // bottom
        b.Quad({u0, lo0, z0}, {u0, hi0, z0}, {u1, hi1, z0}, {u1, lo1, z0});  // -z side
        b.Quad({u1, lo1, z1}, {u1, hi1, z1}, {u0, hi0, z1}, {u0, lo0, z1});  // +z side
    }
    const float end = length;
    b.Quad({0.f, y(0) + bottom, z1}, {0.f, fixedTop ? up : y(0) + up, z1},
           {0.f, fixedTop ? up : y(0) + up, z0}, {0.f, y(0) + bottom, z0});
    b.Quad({end, y(end) + bottom, z0}, {end, fixedTop ? up : y(end) + up, z0},
           {end, fixedTop ? up : y(end) + up, z1}, {end, y(end) + bottom, z1});
}

void StraightCurbs(MeshBuilder& curb, float length) {
    for (float z : {-kHalf, kHalf}) curb.Box({0.f, kCurbHeight / 2, z}, {length, kCurbHeight, kCurbWidth});
}
}  // namespace

ModelDraft RoadStraight() {
    ModelDraft d = RoadDraft("RoadStraight");
    d.Part(0, "Road").Box({0.f, kDeck / 2, 0.f}, {1.f, kDeck, 2 * kHalf});
    StraightCurbs(d.Part(0, "Curb"), 1.f);
    return d;
}

ModelDraft RoadEnd() {
    ModelDraft d = RoadDraft("RoadEnd");
    d.Part(0, "Road").Cylinder(0.36f, 0.36f, kDeck, 16);
    d.Part(0, "Curb").Cylinder(0.4f, 0.4f, kDeck - 0.01f, 16);
    return d;
}

ModelDraft RoadCorner() {
    ModelDraft d = RoadDraft("RoadCorner");
    // A quarter ring about the piece's (+x, -z) corner: it joins the +x side to the -z side.
    const Vec3 pivot(0.4f, 0.f, -0.4f);
    d.Part(0, "Road").SetTransform(At(pivot)).ArcBand(0.4f - kHalf, 0.4f + kHalf, 0.f, kDeck, 0.f, 90.f, 8);
    MeshBuilder& curb = d.Part(0, "Curb").SetTransform(At(pivot));
    for (float r : {0.4f - kHalf, 0.4f + kHalf}) {
        curb.ArcBand(r - kCurbWidth / 2, r + kCurbWidth / 2, 0.f, kCurbHeight, 0.f, 90.f, 8);
    }
    return d;
}

ModelDraft RoadT() {
    ModelDraft d = RoadDraft("RoadT");
    MeshBuilder& road = d.Part(0, "Road");
    road.Box({0.f, kDeck / 2, 0.f}, {0.8f, kDeck, 2 * kHalf});
    road.Box({0.f, kDeck / 2, -0.3f}, {2 * kHalf, kDeck, 0.2f});
    MeshBuilder& curb = d.Part(0, "Curb");
    curb.Box({0.f, kCurbHeight / 2, kHalf}, {0.8f, kCurbHeight, kCurbWidth});
    for (float s : {-1.f, 1.f}) {
        curb.Box({0.3f * s, kCurbHeight / 2, -kHalf}, {0.2f, kCurbHeight, kCurbWidth});
        curb.Box({kHalf * s, kCurbHeight / 2, -0.3f}, {kCurbWidth, kCurbHeight, 0.2f});
    }
    return d;
}

ModelDraft RoadCross() {
    ModelDraft d = RoadDraft("RoadCross");
    MeshBuilder& road = d.Part(0, "Road");
    road.Box({0.f, kDeck / 2, 0.f}, {0.8f, kDeck, 2 * kHalf});
    for (float s : {-1.f, 1.f}) road.Box({0.f, kDeck / 2, 0.3f * s}, {2 * kHalf, kDeck, 0.2f});
    MeshBuilder& curb = d.Part(0, "Curb");
    for (float sx : {-1.f, 1.f}) {
        for (float sz : {-1.f, 1.f}) {
            curb.Box({0.3f * sx, kCurbHeight / 2, kHalf * sz}, {0.2f, kCurbHeight, kCurbWidth});
            curb.Box({kHalf * sx, kCurbHeight / 2, 0.3f * sz}, {kCurbWidth, kCurbHeight, 0.2f});
        }
    }
    return d;
}

ModelDraft RoadDot() {
    ModelDraft d("RoadDot");
    d.AddMaterial("Marker", palette::kMarker);
    d.Part(0, "Marker").SetTransform(At({0.f, kDeck, 0.f})).Cylinder(0.09f, 0.09f, 0.012f, 12);
    return d;
}

ModelDraft BridgeRamp() {
    ModelDraft d = RoadDraft("BridgeRamp");
    RampSolid(d.Part(0, "Road"), kRampDepth, -kHalf, kHalf, -0.03f, kDeck, 1.6f);
    MeshBuilder& curb = d.Part(0, "Curb");
    for (float z : {-kHalf, kHalf}) {
        RampSolid(curb, kRampDepth, z - kCurbWidth / 2, z + kCurbWidth / 2, -0.03f, 0.11f, 1.6f);
    }
    // A pier under the high end carries the bridge's middle.
    curb.Box({1.5f, kRampDepth / 2, 0.f}, {0.12f, kRampDepth, 0.34f});
    return d;
}

ModelDraft TunnelRamp() {
    ModelDraft d = RoadDraft("TunnelRamp");
    d.AddMaterial("Portal", palette::kPortal);
    RampSolid(d.Part(0, "Road"), -kRampDepth, -kHalf, kHalf, -0.03f, kDeck, 1.6f);
    MeshBuilder& curb = d.Part(0, "Curb");
    // The portal where the road goes under, and retaining walls up to it from the sinking road to
    // just above the ground.
    const float x = 0.9f, h = 0.42f;
    for (float z : {-kHalf, kHalf}) {
        RampSolid(curb, -kRampDepth, z - kCurbWidth / 2, z + kCurbWidth / 2, -0.03f, 0.06f, x, true);
    }
    for (float s : {-1.f, 1.f}) curb.Box({x, (h - kRampDepth) / 2, 0.27f * s}, {0.12f, h + kRampDepth, 0.1f});
    curb.Box({x, h + 0.05f, 0.f}, {0.14f, 0.1f, 0.66f});
    d.Part(0, "Portal").Box({x + 0.02f, (h - kRampDepth) / 2, 0.f}, {0.08f, h + kRampDepth, 0.44f});
    return d;
}

}  // namespace models
