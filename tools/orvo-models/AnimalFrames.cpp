/*
 * Builds the common bodies of the animal models as trees of nodes with simple painted shapes, and
 * offers helpers for adding details to them. FourLegs and TwoLegs both start from Begin, hang legs
 * and body on node 0, and hang the head and the tail or wings on the body, so those follow when
 * the body moves. The returned Frame carries the draft together with the node indices, which lets
 * the caller go on painting the same parts.
 */
#include "AnimalFrames.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Palette.h"

namespace models {

using engine::Color;
using engine::Mat4;
using engine::Vec3;

// A quarter turn about x takes +y to +z, so a shape built upright points forward from p.
Mat4 Forward(Vec3 p) {
    return glm::rotate(At(p), engine::kDegToRad * 90.f, Vec3(1.f, 0.f, 0.f));
}

// The matrices apply from right to left: a shape is rolled about z, then pitched about x, then
// turned about y, and moved to p last.
Mat4 Turned(Vec3 p, Vec3 degrees) {
    const Vec3 r = degrees * engine::kDegToRad;
    return glm::rotate(glm::rotate(glm::rotate(At(p), r.y, Vec3(0.f, 1.f, 0.f)), r.x, Vec3(1.f, 0.f, 0.f)),
                       r.z, Vec3(0.f, 0.f, 1.f));
}

// Strings balls along a quadratic Bezier curve. The curve is pulled towards bend without reaching
// it: halfway along, the weights of from, bend and to are 0.25, 0.5 and 0.25. With a count of 3,
// radii 2 to 1 come out as 2, 1.5 and 1.
void Chain(engine::MeshBuilder& b, Vec3 from, Vec3 bend, Vec3 to, float r0, float r1, int count) {
    for (int i = 0; i < count; ++i) {
        // A single ball sits at from, which also avoids dividing by zero.
        const float t = count > 1 ? float(i) / float(count - 1) : 0.f;
        const Vec3 p = (1.f - t) * (1.f - t) * from + 2.f * t * (1.f - t) * bend + t * t * to;
        b.SetTransform(At(p)).Sphere(Vec3(r0 + (r1 - r0) * t), 7, 5);
    }
}

engine::MeshBuilder& Frame::Paint(int node) {
    // Resets the transform, so a shape drawn without one of its own sits at the node's origin
    // rather than where the last shape was put.
    return draft.Part(node, "Painted").SetTransform(Mat4(1.f));
}

void Eyes(engine::MeshBuilder& head, float r, float spread, float up, float size, std::optional<Color> iris) {
    // Solves for the z that puts the eye on a unit sphere, then sinks it slightly: spread 0.6 and
    // up 0 give 0.8 * 0.97 = 0.776. The max keeps the root from becoming NaN when spread and up
    // reach beyond the sphere.
    const float forward = std::sqrt(std::max(0.f, 1.f - spread * spread - up * up)) * 0.97f;
    for (float s : {-1.f, 1.f}) {
        Vec3 eye = Vec3(spread * s, up, forward) * r;
        if (iris) {
            head.SetColor(*iris).SetTransform(At(eye)).Sphere(Vec3(size * r * 1.35f), 7, 5);
            // Moves the pupil forward so that it shows through the larger iris ball: its front
            // reaches 0.7 + 1 = 1.7 eye sizes against 1.35.
            eye += Vec3(0.f, 0.f, size * r * 0.7f);
        }
        head.SetColor(palette::kEye).SetTransform(At(eye)).Sphere(Vec3(size * r), 6, 4);
        head.SetColor(Color(1.f))
            .SetTransform(At(eye + Vec3(0.25f * s, 0.35f, 0.8f) * size * r))
            .Sphere(Vec3(size * 0.35f * r), 4, 3);
    }
}

namespace {
constexpr float kFourLegScale = 1.45f;

Frame Begin(const std::string& name) {
    Frame f{ModelDraft(name)};
    // Paint looks the material up by this name, so the two strings must match.
    f.draft.AddMaterial("Painted", Color(1.f));
    return f;
}
}  // namespace

Frame FourLegs(const std::string& name, const FourLegLook& look) {
    Frame f = Begin(name);
    ModelDraft& d = f.draft;
    // Drawn small and scaled up whole: the leader's size, still standing on the road.
    d.Node(0).scale = Vec3(kFourLegScale);
    // Node 0 scales its children's offsets too, so the road offset is divided by the scale to come
    // out as kOnRoad again.
    const Vec3 onRoad = kOnRoad / kFourLegScale;
    const Vec3 hips{look.body.x * look.legSpread, look.legLength, look.body.z * look.legSpread};
    const char* legs[] = {"leg_fl", "leg_fr", "leg_bl", "leg_br"};
    for (int i = 0; i < 4; ++i) {
        // Follows the order of the names: even indices are left, odd ones right, and the first two
        // are the front legs.
        const float side = i % 2 ? 1.f : -1.f, end = i < 2 ? 1.f : -1.f;
        // The node sits at the hip and the shapes hang below it, so turning the node swings the
        // whole leg from its top.
        const int leg = d.AddNode(legs[i], 0, Vec3(hips.x * side, hips.y, hips.z * end) + onRoad);
        engine::MeshBuilder& b = f.Paint(leg);
        b.SetColor(look.legs)
            .SetTransform(At({0.f, -look.legLength * 0.85f, 0.f}))
            .Cylinder(look.legRadius, look.legRadius * 1.1f, look.legLength * 0.95f, 6);
        b.SetColor(look.paws)
            .SetTransform(At({0.f, -look.legLength + look.legRadius * 0.6f, look.legRadius * 0.25f}))
            .Sphere(Vec3(1.1f, 0.7f, 1.3f) * look.legRadius, 6, 4);
    }
    // The centre is just over half the body's height radius above the hips, so the body overlaps
    // the tops of the legs.
    f.body = d.AddNode("body", 0, Vec3(0.f, look.legLength + look.body.y * 0.55f, 0.f) + onRoad);
    f.Body().SetColor(look.coat).Sphere(look.body, 10, 7);
    f.head = d.AddNode("head", f.body, look.head);
    f.Head().SetColor(look.face).Sphere(Vec3(look.headRadius), 10, 7);
    // Nothing is painted here; the node marks the place, just inside the back of the body, for a
    // caller's tail.
    f.tail = d.AddNode("tail", f.body, {0.f, look.body.y * 0.3f, -look.body.z * 0.9f});
    return f;
}

Frame TwoLegs(const std::string& name, const BirdLook& look) {
    Frame f = Begin(name);
    ModelDraft& d = f.draft;
    for (float s : {-1.f, 1.f}) {
        const int leg = d.AddNode(s < 0 ? "leg_l" : "leg_r", 0,
                                  Vec3(look.body.x * 0.38f * s, look.legLength, 0.f) + kOnRoad);
        // Leg and foot thickness follow the body's width, so a wider bird gets sturdier feet.
        const float r = look.body.x * 0.11f;
        engine::MeshBuilder& b = f.Paint(leg);
        b.SetColor(look.legs).SetTransform(At({0.f, -look.legLength, 0.f})).Cylinder(r, r, look.legLength, 5);
        b.SetTransform(At({0.f, -look.legLength * 0.93f, r * 1.4f}))
            .Box({0.f, 0.f, 0.f}, Vec3(r * 3.6f, r * 0.85f, r * 4.6f));
    }
    f.body = d.AddNode("body", 0, Vec3(0.f, look.legLength + look.body.y * 0.8f, 0.f) + kOnRoad);
    f.Body().SetColor(look.feather).Sphere(look.body, 10, 7);
    for (float s : {-1.f, 1.f}) {
        // The tilt changes sign with the side, so the wings mirror each other. As with the legs,
        // the shape hangs below its node and swings from the shoulder.
        const int wing = d.AddNode(s < 0 ? "wing_l" : "wing_r", f.body,
                                   Vec3(look.body.x * 0.92f * s, look.body.y * 0.17f, -look.body.z * 0.07f),
                                   {0.f, 0.f, -12.f * s});
        f.wings[s < 0 ? 0 : 1] = wing;
        f.Paint(wing)
            .SetColor(look.wing)
            .SetTransform(At({0.f, -look.wingSize.y * 0.43f, 0.f}))
            .Sphere(look.wingSize, 6, 4);
    }
    f.head = d.AddNode("head", f.body, look.head);
    f.Head().SetColor(look.feather).Sphere(Vec3(look.headRadius), 10, 7);
    return f;
}

}  // namespace models
