// The birds: the chick of the tail and the hen, duck, penguin and parrot leaders.
#include <glm/gtc/matrix_transform.hpp>

#include "AnimalFrames.h"
#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;

// The chick and the hen share one build; `k` scales it.
BirdLook Chicken(Color feather, Color wing, float k) {
    // Filled by position. Lengths and offsets are multiplied by k and colours are not, so a length
    // added without k would be right at one scale alone.
    return {Vec3(0.13f, 0.12f, 0.14f) * k,
            0.075f * k,
            Vec3(0.f, 0.13f, 0.05f) * k,
            0.095f * k,
            feather,
            wing,
            palette::kBeak,
            Vec3(0.03f, 0.07f, 0.085f) * k};
}

void Beak(MeshBuilder& head, float r, Color color, float length = 0.63f) {
    // Sizes are fractions of the head radius r, so the beak fits a head of any scale. It starts at
    // 0.9 r, inside the head, to leave no gap, and with the default length ends at 1.53 r.
    head.SetColor(color).SetTransform(Forward({0.f, 0.f, 0.9f * r})).Cone(0.32f * r, length * r, 6);
}

void Cheeks(MeshBuilder& head, float r) {
    for (float s : {-1.f, 1.f}) {
        head.SetColor(palette::kCheek)
            .SetTransform(At(Vec3(0.68f * s, -0.1f, 0.63f) * r))
            .Sphere(Vec3(0.21f, 0.13f, 0.13f) * r, 6, 3);
    }
}

Frame ChickenFrame(const std::string& name, Color feather, Color wing, float k) {
    Frame f = TwoLegs(name, Chicken(feather, wing, k));
    // Must equal the head radius that Chicken puts in the look. For the hen, 0.095 * 1.65 is about
    // 0.157; if they drift apart, beak, eyes and cheeks sink into the head or float off it.
    const float r = 0.095f * k;
    Beak(f.Head(), r, palette::kBeak);
    Eyes(f.Head(), r, 0.47f, 0.26f, 0.18f);
    Cheeks(f.Head(), r);
    return f;
}
}  // namespace

ModelDraft Chick() {
    const float k = 1.25f;
    Frame f = ChickenFrame("Chick", palette::kChick, palette::kChickWing, k);
    f.Head()
        .SetColor(palette::kChick)
        .SetTransform(glm::rotate(At(Vec3(0.f, 0.08f, 0.f) * k), -0.3f, Vec3(1, 0, 0)))
        .Cone(0.03f * k, 0.06f * k, 5);
    return std::move(f.draft);
}

ModelDraft Hen() {
    const float k = 1.65f;
    Frame f = ChickenFrame("Hen", palette::kHen, palette::kHenWing, k);
    // The colour is set once and carries over to the three lobes and the wattle. The reference is
    // finished with before the tail node is added to the draft, an order worth keeping.
    MeshBuilder& h = f.Head().SetColor(palette::kComb);
    for (int i = 0; i < 3; ++i) {
        const float z = (0.035f - 0.035f * float(i)) * k;
        h.SetTransform(At(Vec3(0.f, 0.095f, 0.f) * k + Vec3(0.f, 0.f, z)))
            .Sphere(Vec3(0.018f, 0.032f - 0.004f * float(i), 0.022f) * k, 6, 4);
    }
    h.SetTransform(At(Vec3(0.f, -0.045f, 0.1f) * k)).Sphere(Vec3(0.016f, 0.026f, 0.016f) * k, 6, 4);
    // The new node's index must be stored in f.tail before f.Tail() is used, since that is how the
    // frame learns which node to paint.
    f.tail = f.draft.AddNode("tail", f.body, Vec3(0.f, 0.05f, -0.12f) * k, {-35.f, 0.f, 0.f});
    for (float s : {-1.f, 0.f, 1.f}) {
        f.Tail()
            .SetColor(palette::kHenWing)
            .SetTransform(glm::rotate(At(Vec3(0.025f * s, 0.f, 0.f) * k), 0.25f * s, Vec3(0, 0, 1)))
            .Cone(0.035f * k, 0.13f * k, 5);
    }
    return std::move(f.draft);
}

// A mallard: green head, white collar, brown chest, flat yellow bill.
ModelDraft Duck() {
    const Color body{0.93f, 0.91f, 0.86f, 1.f}, wing{0.6f, 0.55f, 0.52f, 1.f}, head{0.12f, 0.52f, 0.3f, 1.f};
    const Color chest{0.62f, 0.36f, 0.24f, 1.f}, bill{1.f, 0.8f, 0.2f, 1.f},
        speculum{0.25f, 0.4f, 0.85f, 1.f};
    const float k = 1.5f, r = 0.085f * k;
    Frame f = TwoLegs("Duck", {Vec3(0.13f, 0.1f, 0.17f) * k, 0.05f * k, Vec3(0.f, 0.14f, 0.11f) * k, r, body,
                               wing, palette::kBeak, Vec3(0.03f, 0.055f, 0.11f) * k});
    f.Body()
        .SetColor(chest)
        .SetTransform(At(Vec3(0.f, 0.02f, 0.1f) * k))
        .Sphere(Vec3(0.1f, 0.075f, 0.075f) * k, 8, 6);
    f.Body()
        .SetColor(Color(1.f))
        .SetTransform(At(Vec3(0.f, 0.075f, 0.11f) * k))
        .Sphere(Vec3(0.06f, 0.014f, 0.055f) * k, 8, 3);
    // This tail curl belongs to the body and has no node of its own, so it cannot be moved
    // separately.
    f.Body()
        .SetColor(palette::kEye)
        .SetTransform(Turned(Vec3(0.f, 0.05f, -0.14f) * k, {-55.f, 0.f, 0.f}))
        .Cone(0.025f * k, 0.07f * k, 5);
    // The frame is given one feather colour, the pale body one, so the green is a shell over the
    // head. The extra 1% keeps the two surfaces from coinciding and flickering.
    f.Head().SetColor(head).Sphere(Vec3(r * 1.01f), 10, 7);
    f.Head()
        .SetColor(bill)
        .SetTransform(At(Vec3(0.f, -0.25f, 1.05f) * r))
        .Sphere(Vec3(0.45f, 0.17f, 0.6f) * r, 8, 4);
    Eyes(f.Head(), r, 0.5f, 0.25f, 0.16f);
    // Inside this loop `wing` is a node index and hides the colour of the same name. The blue
    // patch is 0.032 thick against the wing's 0.03, which lets it show on both faces.
    for (int wing : f.wings) {
        f.Paint(wing)
            .SetColor(speculum)
            .SetTransform(At(Vec3(0.f, -0.02f, 0.f) * k))
            .Sphere(Vec3(0.032f, 0.025f, 0.05f) * k, 6, 3);
    }
    return std::move(f.draft);
}

// The duck's own follower: a yellow duckling with a flat bill.
ModelDraft Duckling() {
    // r is used for the frame and again for bill, eyes and cheeks, so one edit resizes the head
    // with its features.
    const float k = 1.1f, r = 0.085f * k;
    Frame f = TwoLegs(
        "Duckling", {Vec3(0.12f, 0.1f, 0.14f) * k, 0.05f * k, Vec3(0.f, 0.13f, 0.06f) * k, r, palette::kChick,
                     palette::kChickWing, palette::kBeak, Vec3(0.03f, 0.055f, 0.08f) * k});
    f.Head()
        .SetColor(palette::kBeak)
        .SetTransform(At(Vec3(0.f, -0.25f, 1.f) * r))
        .Sphere(Vec3(0.42f, 0.16f, 0.55f) * r, 8, 4);
    Eyes(f.Head(), r, 0.5f, 0.25f, 0.18f);
    Cheeks(f.Head(), r);
    return std::move(f.draft);
}

// Black back, white front and face, orange beak and feet, standing tall on flippers.
ModelDraft Penguin() {
    const Color black{0.16f, 0.19f, 0.27f, 1.f}, white{0.98f, 0.98f, 0.97f, 1.f},
        orange{1.f, 0.6f, 0.15f, 1.f};
    const float k = 1.3f, r = 0.085f * k;
    Frame f = TwoLegs("Penguin", {Vec3(0.12f, 0.16f, 0.11f) * k, 0.03f * k, Vec3(0.f, 0.18f, 0.01f) * k, r,
                                  black, black, orange, Vec3(0.022f, 0.1f, 0.055f) * k});
    // The white front reaches 0.035 + 0.08 = 0.115 forward, past the body's 0.11, but is narrower
    // at 0.095 against 0.12, so black remains along the sides and back.
    f.Body()
        .SetColor(white)
        .SetTransform(At(Vec3(0.f, -0.02f, 0.035f) * k))
        .Sphere(Vec3(0.095f, 0.13f, 0.08f) * k, 10, 7);
    f.Head()
        .SetColor(white)
        .SetTransform(At(Vec3(0.f, -0.08f, 0.5f) * r))
        .Sphere(Vec3(0.75f, 0.7f, 0.55f) * r, 10, 7);
    // Eyes and cheeks use a slightly enlarged radius because the white face bulges to 1.05 r,
    // beyond the head itself.
    Eyes(f.Head(), r * 1.04f, 0.36f, 0.12f, 0.17f);
    Beak(f.Head(), r, orange, 0.5f);
    Cheeks(f.Head(), r * 1.03f);
    return std::move(f.draft);
}

// Red with blue wings banded in yellow, a white face, a hooked beak and a long tail.
ModelDraft Parrot() {
    const Color red{0.9f, 0.18f, 0.2f, 1.f}, blue{0.2f, 0.45f, 0.92f, 1.f}, yellow{1.f, 0.85f, 0.2f, 1.f};
    const Color beak{0.95f, 0.9f, 0.78f, 1.f}, legs{0.45f, 0.45f, 0.5f, 1.f};
    const float k = 1.35f, r = 0.09f * k;
    Frame f = TwoLegs("Parrot", {Vec3(0.11f, 0.13f, 0.12f) * k, 0.06f * k, Vec3(0.f, 0.15f, 0.04f) * k, r,
                                 red, blue, legs, Vec3(0.035f, 0.095f, 0.1f) * k});
    for (int wing : f.wings) {
        f.Paint(wing)
            .SetColor(yellow)
            .SetTransform(At(Vec3(0.f, 0.015f, 0.01f) * k))
            .Sphere(Vec3(0.038f, 0.035f, 0.08f) * k, 6, 4);
    }
    for (float s : {-1.f, 1.f}) {
        f.Head()
            .SetColor(Color(1.f))
            .SetTransform(At(Vec3(0.5f * s, 0.2f, 0.68f) * r))
            .Sphere(Vec3(0.3f) * r, 7, 5);
    }
    Eyes(f.Head(), r * 1.12f, 0.45f, 0.18f, 0.14f);
    // Turning the cone by 140 degrees points it down and forward: from z = 0.8 r the tip ends near
    // y = -0.52 r, z = 1.28 r, which gives the hook.
    f.Head()
        .SetColor(beak)
        .SetTransform(Turned(Vec3(0.f, 0.05f, 0.8f) * r, {140.f, 0.f, 0.f}))
        .Cone(0.3f * r, 0.75f * r, 6);
    // No colour is set here: the ball rounding off the beak's root counts on the beak colour still
    // being in force, so keep it directly after the cone.
    f.Head().SetTransform(At(Vec3(0.f, -0.02f, 0.85f) * r)).Sphere(Vec3(0.3f, 0.3f, 0.3f) * r, 7, 5);
    f.tail = f.draft.AddNode("tail", f.body, Vec3(0.f, -0.04f, -0.1f) * k, {0.f, 0.f, 0.f});
    for (float s : {-1.f, 0.f, 1.f}) {
        f.Tail()
            .SetColor(s == 0.f ? blue : red)
            .SetTransform(Turned(Vec3(0.02f * s, 0.f, 0.f) * k, {-115.f, 12.f * s, 0.f}))
            .Cylinder(0.03f * k, 0.012f * k, 0.2f * k, 5);
    }
    return std::move(f.draft);
}

}  // namespace models
