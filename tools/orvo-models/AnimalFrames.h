// The two body plans every animal is built on, with the node names the game's animations drive.
// Birds stand on two legs: body, head, wing_l, wing_r, leg_l, leg_r. Four-legged animals: body,
// head, tail, leg_fl, leg_fr, leg_bl, leg_br. Each node is one painted part (its details are
// vertex colours on a white material), so an animal costs one draw call per node.
//
//   Frame f = FourLegs("Fox", {...});
//   f.Head().SetColor(kNose).SetTransform(At({0, 0, 0.1f})).Sphere(Vec3(0.02f), 6, 4);
#pragma once

#include <optional>
#include <string>

#include "ModelDraft.h"

namespace models {

// Animals face +z and walk on the road surface, this far above their path's points.
inline const engine::Vec3 kOnRoad{0.f, 0.04f, 0.f};

// Turns y-up solids (cones, cylinders) to point along +z.
engine::Mat4 Forward(engine::Vec3 p);
// Placed at `p`, turned about z, then x, then y by `degrees` (right-hand rule: a pitch of -90
// turns +y to -z, a roll of 90 turns +y to -x).
engine::Mat4 Turned(engine::Vec3 p, engine::Vec3 degrees);
// Spheres from `from` to `to` bending towards `bend`, their radius going from r0 to r1: necks,
// tails and trunks.
void Chain(engine::MeshBuilder& b, engine::Vec3 from, engine::Vec3 bend, engine::Vec3 to, float r0, float r1,
           int count);

struct Frame {
    ModelDraft draft;
    int body = 0, head = 0, tail = -1;
    int wings[2] = {-1, -1};  // birds only
    // The painted part of a node, its placement reset.
    engine::MeshBuilder& Paint(int node);
    engine::MeshBuilder& Body() { return Paint(body); }
    engine::MeshBuilder& Head() { return Paint(head); }
    engine::MeshBuilder& Tail() { return Paint(tail); }
};

// Two dark eyes with a light glint on the front of a head of radius `r`: `spread` to each side and
// `up` above its centre, as fractions of r. An iris colour rings each pupil.
void Eyes(engine::MeshBuilder& head, float r, float spread, float up, float size = 0.17f,
          std::optional<engine::Color> iris = {});

struct FourLegLook {
    engine::Vec3 body;  // half sizes of the body: width, height, length
    float legLength;    // hip to ground
    float legRadius;
    engine::Vec3 head;  // head centre from the body's centre
    float headRadius;
    engine::Color coat, face, legs, paws;
    float legSpread = 0.6f;  // hips as a fraction of the body's half width and length
};
// Body, head (a plain sphere: each animal draws its own face), four legs with paws and an empty tail node on
// the body's back.
Frame FourLegs(const std::string& name, const FourLegLook& look);

struct BirdLook {
    engine::Vec3 body;  // half sizes of the body
    float legLength;
    engine::Vec3 head;  // head centre from the body's centre
    float headRadius;
    engine::Color feather, wing, legs;
    engine::Vec3 wingSize;  // half sizes of one wing
};
// Body, head (a plain sphere), two wings and two legs with feet.
Frame TwoLegs(const std::string& name, const BirdLook& look);

}  // namespace models
