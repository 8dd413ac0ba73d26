/*
 * Builds low-poly birds from simple solids hung on a tree of named nodes. Bird does the work: it
 * registers materials, hangs legs and body from node 0 and wings and head from the body, then adds
 * comb and tail for a hen or a tuft for a chick. Chick and Hen just supply colours, scale and that
 * switch. A parent is created before its children because AddNode takes the parent's index.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Color;
using engine::Mat4;
using engine::Vec3;

Mat4 At(Vec3 p) {
    return glm::translate(Mat4(1.f), p);
}
// Turns y-up solids (cones, cylinders) to point along +z.
Mat4 Forward(Vec3 p) {
    // glm multiplies the new turn on the right, so a solid is turned about its own origin first
    // and then carried to p.
    return glm::rotate(At(p), engine::kDegToRad * 90.f, Vec3(1.f, 0.f, 0.f));
}

struct Look {
    Color feather, wing;
    float size;  // overall scale
    bool hen;    // comb, wattle and tail feathers
};

// One bird: node names are what the animation states drive.
ModelDraft Bird(const std::string& name, const Look& look) {
    ModelDraft d(name);
    d.AddMaterial("Feather", look.feather);
    d.AddMaterial("Wing", look.wing);
    d.AddMaterial("Beak", palette::kBeak);
    d.AddMaterial("Eye", palette::kEye);
    d.AddMaterial("Cheek", palette::kCheek);
    // Registered under the same condition as the comb parts further down; the two must change
    // together.
    if (look.hen) d.AddMaterial("Comb", palette::kComb);
    const float k = look.size;

    for (float s : {-1.f, 1.f}) {
        // Legs hang from node 0 and not from the body, so turning the body leaves the feet where
        // they are.
        const int leg = d.AddNode(s < 0 ? "leg_l" : "leg_r", 0, Vec3(0.05f * s, 0.075f, 0.f) * k);
        d.Part(leg, "Beak")
            .SetTransform(At(Vec3(0.f, -0.075f, 0.f) * k))
            .Cylinder(0.014f * k, 0.014f * k, 0.075f * k, 5);
        d.Part(leg, "Beak").Box(Vec3(0.f, -0.07f, 0.02f) * k, Vec3(0.05f, 0.012f, 0.065f) * k);
    }
    const int body = d.AddNode("body", 0, Vec3(0.f, 0.17f, 0.f) * k);
    d.Part(body, "Feather").Sphere(Vec3(0.13f, 0.12f, 0.14f) * k, 10, 7);
    for (float s : {-1.f, 1.f}) {
        const int wing = d.AddNode(s < 0 ? "wing_l" : "wing_r", body, Vec3(0.12f * s, 0.02f, -0.01f) * k,
                                   {0.f, 0.f, -12.f * s});
        d.Part(wing, "Wing")
            .SetTransform(At(Vec3(0.f, -0.03f, 0.f) * k))
            .Sphere(Vec3(0.03f, 0.07f, 0.085f) * k, 6, 4);
    }
    const int head = d.AddNode("head", body, Vec3(0.f, 0.13f, 0.05f) * k);
    d.Part(head, "Feather").Sphere(Vec3(0.095f) * k, 10, 7);
    d.Part(head, "Beak").SetTransform(Forward(Vec3(0.f, 0.f, 0.085f) * k)).Cone(0.03f * k, 0.06f * k, 6);
    for (float s : {-1.f, 1.f}) {
        d.Part(head, "Eye")
            .SetTransform(At(Vec3(0.045f * s, 0.025f, 0.075f) * k))
            .Sphere(Vec3(0.017f) * k, 6, 4);
        d.Part(head, "Cheek")
            .SetTransform(At(Vec3(0.065f * s, -0.01f, 0.06f) * k))
            .Sphere(Vec3(0.02f, 0.012f, 0.012f) * k, 6, 3);
    }
    if (look.hen) {
        // Before scaling, z runs 0.035, 0, -0.035 while the half height falls 0.032, 0.028, 0.024,
        // so the tallest lobe is at the front.
        for (int i = 0; i < 3; ++i) {
            const float z = (0.035f - 0.035f * float(i)) * k;
            d.Part(head, "Comb")
                .SetTransform(At(Vec3(0.f, 0.095f, 0.f) * k + Vec3(0.f, 0.f, z)))
                .Sphere(Vec3(0.018f, 0.032f - 0.004f * float(i), 0.022f) * k, 6, 4);
        }
        d.Part(head, "Comb")
            .SetTransform(At(Vec3(0.f, -0.045f, 0.1f) * k))
            .Sphere(Vec3(0.016f, 0.026f, 0.016f) * k, 6, 4);
        const int tail = d.AddNode("tail", body, Vec3(0.f, 0.05f, -0.12f) * k, {-35.f, 0.f, 0.f});
        for (float s : {-1.f, 0.f, 1.f}) {
            d.Part(tail, "Wing")
                .SetTransform(glm::rotate(At(Vec3(0.025f * s, 0.f, 0.f) * k), 0.25f * s, Vec3(0, 0, 1)))
                .Cone(0.035f * k, 0.13f * k, 5);
        }
    } else {
        // Minus 0.3 radians about x tips the tuft back, away from the beak on +z.
        d.Part(head, "Feather")
            .SetTransform(glm::rotate(At(Vec3(0.f, 0.08f, 0.f) * k), -0.3f, Vec3(1, 0, 0)))
            .Cone(0.03f * k, 0.06f * k, 5);
    }
    return d;
}
}  // namespace

ModelDraft Chick() {
    return Bird("Chick", {palette::kChick, palette::kChickWing, 1.25f, false});
}

ModelDraft Hen() {
    return Bird("Hen", {palette::kHen, palette::kHenWing, 1.65f, true});
}

}  // namespace models
