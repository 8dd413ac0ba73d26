// The four-legged leaders: each one shape and colour scheme on the common frame.
#include <cmath>

#include "AnimalFrames.h"
#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;

// These four are shared, so changing one recolours several animals at once.
const Color kWhite{0.98f, 0.97f, 0.95f, 1.f};
const Color kBlack{0.14f, 0.13f, 0.15f, 1.f};
const Color kPink{1.f, 0.62f, 0.68f, 1.f};
const Color kNose{0.2f, 0.16f, 0.17f, 1.f};

// A pair of pointed ears leaning out by `lean` degrees, with a lining of `inner`.
void PointedEars(MeshBuilder& head, Vec3 at, float radius, float height, float lean, Color outer,
                 Color inner) {
    // `at` is the ear on the +x side and the loop mirrors it. A negative at.x would swap the two
    // sides without swapping the lean, and the ears would tilt inwards.
    for (float s : {-1.f, 1.f}) {
        const Vec3 p{at.x * s, at.y, at.z};
        head.SetColor(outer).SetTransform(Turned(p, {0.f, 0.f, -lean * s})).Cone(radius, height, 5);
        // The lining is smaller in both radius and height, so on the same centre it would be
        // buried in the outer cone. Moving it forward by 0.35 of the radius brings it through the
        // front face. The lean is about z, so this shift along z is the same for both ears.
        head.SetColor(inner)
            .SetTransform(Turned(p + Vec3(0.f, 0.f, radius * 0.35f), {0.f, 0.f, -lean * s}))
            .Cone(radius * 0.6f, height * 0.75f, 5);
    }
}

void RoundEars(MeshBuilder& head, Vec3 at, float radius, Color outer, Color inner) {
    for (float s : {-1.f, 1.f}) {
        head.SetColor(outer)
            .SetTransform(At({at.x * s, at.y, at.z}))
            .Sphere(Vec3(radius, radius, radius * 0.55f), 7, 5);
        // The lining reaches 0.3 + 0.3 = 0.6 of the radius forward, just past the outer ear's
        // 0.55, and so shows in front. With a radius of 0.03 that is 0.018 against 0.0165.
        // Shrinking either factor can hide it.
        head.SetColor(inner)
            .SetTransform(At({at.x * s, at.y, at.z + radius * 0.3f}))
            .Sphere(Vec3(radius * 0.6f, radius * 0.6f, radius * 0.3f), 6, 4);
    }
}

// A round muzzle on the front of the head with a nose at its tip.
void Muzzle(MeshBuilder& head, Vec3 at, Vec3 size, Color color, Color nose, float noseSize) {
    head.SetColor(color).SetTransform(At(at)).Sphere(size, 8, 5);
    // The nose centre lies just inside the muzzle's surface, since 0.45 squared plus 0.85 squared
    // is 0.925, so the ball is partly sunk and leaves no gap. Both offsets scale with the muzzle.
    // The bear's size of 0.035 by 0.04 puts the nose 0.01575 above and 0.034 in front of the
    // muzzle centre.
    head.SetColor(nose)
        .SetTransform(At(at + Vec3(0.f, size.y * 0.45f, size.z * 0.85f)))
        .Sphere(Vec3(noseSize), 6, 4);
}

// A blob on the surface of an ellipsoid of half sizes `radii`, towards `direction`.
void Spot(MeshBuilder& b, Vec3 radii, Vec3 direction, float size, Color color) {
    // Dividing by the radii turns the ellipsoid into a unit sphere, where normalising finds the
    // surface, and multiplying goes back. The result still lies along `direction`, whose length
    // does not matter, but a zero vector or a zero radius would give NaN. The factor 0.96 sinks
    // the centre slightly. The cow's {0, 1, -0.1} on radii {0.12, 0.105, 0.18} lands near {0,
    // 0.1006, -0.0101}.
    const Vec3 p = glm::normalize(direction / radii) * radii * 0.96f;
    b.SetColor(color).SetTransform(At(p)).Sphere(Vec3(size), 7, 5);
}

// Thin rings around an ellipsoid at the given lengths along z: stripes.
void Stripes(MeshBuilder& b, Vec3 radii, std::initializer_list<float> zs, Color color) {
    for (float z : zs) {
        // k is the relative width of the ellipsoid's cross-section at z. The clamp keeps the root
        // real when z lies beyond the end, giving a ring of no width instead of NaN. For the
        // tiger, z = -0.12 on a length of 0.17 gives k of about 0.708, so the ring is about 0.081
        // wide and 0.074 high in half sizes. The extra 4% lifts it clear of the coat.
        const float k = std::sqrt(std::max(0.f, 1.f - (z / radii.z) * (z / radii.z)));
        b.SetColor(color)
            .SetTransform(At({0.f, 0.f, z}))
            .Sphere(Vec3(radii.x * k * 1.04f, radii.y * k * 1.04f, 0.012f), 10, 4);
    }
}
}  // namespace

ModelDraft Fox() {
    const Color orange{0.96f, 0.48f, 0.16f, 1.f}, dark{0.3f, 0.2f, 0.18f, 1.f};
    const Vec3 body{0.095f, 0.085f, 0.16f};
    const float r = 0.095f;
    // The look is filled by position, and neighbouring values share a type, so swapping two floats
    // or two colours still compiles. The body sizes and head radius kept in locals are reused by
    // later parts, which keeps those in step with the frame.
    Frame f = FourLegs("Fox", {body, 0.11f, 0.02f, {0.f, 0.1f, 0.15f}, r, orange, orange, orange, dark});
    f.Body().SetColor(kWhite).SetTransform(At({0.f, -0.01f, 0.1f})).Sphere(Vec3(0.068f), 8, 6);
    for (float s : {-1.f, 1.f}) {
        f.Head().SetColor(kWhite).SetTransform(At({0.048f * s, -0.032f, 0.045f})).Sphere(Vec3(0.05f), 7, 5);
    }
    f.Head().SetColor(orange).SetTransform(Forward({0.f, -0.01f, 0.06f})).Cone(0.045f, 0.1f, 7);
    // The snout starts at z = 0.06 and is 0.1 long, so its tip is at 0.16; the nose at 0.155
    // covers that point.
    f.Head().SetColor(kNose).SetTransform(At({0.f, -0.01f, 0.155f})).Sphere(Vec3(0.016f), 6, 4);
    Eyes(f.Head(), r, 0.4f, 0.2f);
    PointedEars(f.Head(), {0.055f, 0.065f, -0.005f}, 0.035f, 0.09f, 18.f, orange, dark);
    // `dir` must agree with the -66 degree turn below. Its slope of 0.45 up for 1 back is about
    // 65.8 degrees from upright, so the white ball sits on the brush's own axis. At 0.1 along with
    // radius 0.04 it reaches 0.14, past the brush's end at 0.12.
    const Vec3 tail{0.f, 0.03f, -0.09f}, dir = glm::normalize(Vec3(0.f, 0.45f, -1.f));
    f.Tail()
        .SetColor(orange)
        .SetTransform(Turned(tail, {-66.f, 0.f, 0.f}))
        .Sphere({0.055f, 0.12f, 0.055f}, 8, 6);
    f.Tail().SetColor(kWhite).SetTransform(At(tail + dir * 0.1f)).Sphere(Vec3(0.04f), 7, 5);
    // The draft is a member of a local, which C++ does not move implicitly on return; without
    // std::move it would be copied. The frame must not be painted after this.
    return std::move(f.draft);
}

ModelDraft Pig() {
    const Color pink{1.f, 0.72f, 0.76f, 1.f}, deep{0.95f, 0.52f, 0.6f, 1.f};
    const float r = 0.1f;
    Frame f = FourLegs(
        "Pig", {{0.13f, 0.11f, 0.16f}, 0.065f, 0.032f, {0.f, 0.05f, 0.15f}, r, pink, pink, pink, deep});
    // The snout disc runs from z = 0.08 to 0.125. The nostrils are centred at 0.126, so about half
    // of each ball stands out; a longer snout would swallow them unless they move too.
    f.Head().SetColor(deep).SetTransform(Forward({0.f, -0.02f, 0.08f})).Cylinder(0.045f, 0.045f, 0.045f, 8);
    for (float s : {-1.f, 1.f}) {
        f.Head().SetColor(kNose).SetTransform(At({0.017f * s, -0.02f, 0.126f})).Sphere(Vec3(0.01f), 5, 3);
        f.Head()
            .SetColor(pink)
            .SetTransform(Turned({0.06f * s, 0.07f, 0.01f}, {35.f, 0.f, -35.f * s}))
            .Cone(0.035f, 0.065f, 4);
    }
    Eyes(f.Head(), r, 0.45f, 0.32f);
    Chain(f.Tail().SetColor(pink), {0.f, 0.f, 0.f}, {0.04f, 0.04f, -0.04f}, {-0.01f, 0.05f, -0.01f}, 0.014f,
          0.011f, 6);
    return std::move(f.draft);
}

ModelDraft Cow() {
    const Vec3 body{0.12f, 0.105f, 0.18f};
    const float r = 0.085f;
    const Color hooves{0.3f, 0.26f, 0.26f, 1.f}, horn{0.96f, 0.92f, 0.78f, 1.f};
    Frame f = FourLegs("Cow", {body, 0.12f, 0.026f, {0.f, 0.1f, 0.17f}, r, kWhite, kWhite, kWhite, hooves});
    // These are directions and not positions: Spot projects them onto the body, so the patches
    // stay on the coat if the body sizes change. They are deliberately uneven between left and
    // right.
    const Vec3 spots[] = {
        {1.f, 0.6f, 0.4f}, {-1.f, 0.8f, -0.5f}, {1.f, 0.f, -0.9f}, {-1.f, -0.1f, 0.5f}, {0.f, 1.f, -0.1f}};
    for (const Vec3& d : spots) Spot(f.Body(), body, d, 0.05f, kBlack);
    Spot(f.Head(), Vec3(r), {0.5f, 0.6f, 0.5f}, 0.04f, kBlack);
    Muzzle(f.Head(), {0.f, -0.035f, 0.07f}, {0.066f, 0.045f, 0.045f}, kPink, kNose, 0.009f);
    Eyes(f.Head(), r, 0.45f, 0.28f);
    for (float s : {-1.f, 1.f}) {
        f.Head()
            .SetColor(horn)
            .SetTransform(Turned({0.045f * s, 0.065f, 0.f}, {0.f, 0.f, -65.f * s}))
            .Cone(0.016f, 0.055f, 5);
        f.Head()
            .SetColor(kBlack)
            .SetTransform(At({0.085f * s, 0.03f, -0.01f}))
            .Sphere({0.04f, 0.015f, 0.025f}, 6, 4);
    }
    f.Tail().SetColor(kWhite).SetTransform(Turned({}, {-160.f, 0.f, 0.f})).Cylinder(0.008f, 0.008f, 0.12f, 4);
    f.Tail().SetColor(kBlack).SetTransform(At({0.f, -0.11f, -0.04f})).Sphere(Vec3(0.02f), 5, 4);
    return std::move(f.draft);
}

ModelDraft Sheep() {
    const Color wool{0.97f, 0.95f, 0.88f, 1.f}, face{0.22f, 0.2f, 0.23f, 1.f};
    const Vec3 body{0.12f, 0.1f, 0.15f};
    const float r = 0.07f;
    Frame f = FourLegs("Sheep", {body, 0.09f, 0.018f, {0.f, 0.07f, 0.16f}, r, wool, face, face, face});
    // Wool: curls all over the body.
    for (int ring = 0; ring < 3; ++ring) {
        // Angles are in radians. The three rings lie at -0.35, 0.2 and 0.75, and the half step per
        // ring in `lon` staggers the curls so that they fill the gaps of the ring below.
        const float lat = -0.35f + 0.55f * float(ring);
        for (int i = 0; i < 7; ++i) {
            const float lon = (float(i) + 0.5f * float(ring)) / 7.f * 6.2832f;
            // The added 0.2 raises the rings, leaving the lowest just under the middle of the
            // body: sin(-0.35) + 0.2 is about -0.14. The vector is then no longer of unit length,
            // which Spot allows.
            Spot(f.Body(), body,
                 {std::cos(lon) * std::cos(lat), std::sin(lat) + 0.2f, std::sin(lon) * std::cos(lat)}, 0.05f,
                 wool);
        }
    }
    // One more curl closes the hole that the top ring leaves around the crown of the back.
    Spot(f.Body(), body, {0.f, 1.f, 0.f}, 0.055f, wool);
    f.Head().SetColor(face).SetTransform(At({0.f, -0.02f, 0.04f})).Sphere({0.05f, 0.05f, 0.06f}, 8, 5);
    for (float s : {-1.f, 0.f, 1.f}) {
        f.Head()
            .SetColor(wool)
            .SetTransform(At({0.03f * s, 0.06f, -0.005f + 0.01f * std::abs(s)}))
            .Sphere(Vec3(0.033f), 7, 5);
        // The loop visits 0 for the middle curl of the forelock, so ears are skipped there;
        // otherwise a third ear would sit in the centre of the head.
        if (s != 0.f)
            f.Head()
                .SetColor(face)
                .SetTransform(At({0.075f * s, 0.01f, -0.01f}))
                .Sphere({0.04f, 0.014f, 0.022f}, 6, 4);
    }
    // White is passed for the eyes because the face is nearly black.
    Eyes(f.Head(), r, 0.5f, 0.22f, 0.2f, Color(1.f));
    f.Tail().SetColor(wool).Sphere(Vec3(0.035f), 7, 5);
    return std::move(f.draft);
}

ModelDraft Bunny() {
    const Color grey{0.8f, 0.8f, 0.85f, 1.f};
    const float r = 0.085f;
    Frame f = FourLegs(
        "Bunny", {{0.1f, 0.095f, 0.12f}, 0.05f, 0.03f, {0.f, 0.11f, 0.1f}, r, grey, grey, grey, kWhite});
    f.Body().SetColor(kWhite).SetTransform(At({0.f, -0.01f, 0.06f})).Sphere({0.07f, 0.07f, 0.07f}, 8, 6);
    for (float s : {-1.f, 1.f}) {
        const engine::Mat4 ear = Turned({0.035f * s, 0.13f, -0.015f}, {-12.f, 0.f, -10.f * s});
        f.Head().SetColor(grey).SetTransform(ear).Sphere({0.025f, 0.085f, 0.016f}, 7, 5);
        // Multiplying the ear matrix by At makes the shift follow the ear's own tilt; the reverse
        // order would shift along the head's axes. The lining reaches 0.008 + 0.012 = 0.02
        // forward, past the ear's 0.016, while its back stays inside.
        f.Head()
            .SetColor(kPink)
            .SetTransform(ear * At({0.f, 0.f, 0.008f}))
            .Sphere({0.014f, 0.065f, 0.012f}, 6, 4);
        f.Head().SetColor(kWhite).SetTransform(At({0.022f * s, -0.035f, 0.07f})).Sphere(Vec3(0.028f), 7, 5);
    }
    f.Head().SetColor(kPink).SetTransform(At({0.f, -0.01f, 0.088f})).Sphere(Vec3(0.013f), 6, 4);
    Eyes(f.Head(), r, 0.45f, 0.22f, 0.19f);
    f.Tail().SetColor(kWhite).Sphere(Vec3(0.04f), 7, 5);
    return std::move(f.draft);
}

ModelDraft Frog() {
    const Color green{0.42f, 0.78f, 0.32f, 1.f}, light{0.82f, 0.93f, 0.55f, 1.f},
        toes{0.55f, 0.86f, 0.38f, 1.f};
    const float r = 0.085f;
    FourLegLook look{{0.13f, 0.07f, 0.12f}, 0.045f, 0.03f, {0.f, 0.04f, 0.09f}, r, green, green, green, toes};
    // legSpread is set by name after the positional fields, and before FourLegs reads the look.
    // Setting it later would not change the frame.
    look.legSpread = 0.85f;
    Frame f = FourLegs("Frog", look);
    f.Body().SetColor(light).SetTransform(At({0.f, -0.02f, 0.05f})).Sphere({0.1f, 0.05f, 0.08f}, 8, 5);
    f.Head().SetColor(green).SetTransform(At({0.f, -0.02f, 0.01f})).Sphere({0.11f, 0.06f, 0.085f}, 10, 6);
    for (float s : {-1.f, 1.f}) {
        // Lid, white and pupil are stacked forwards, with fronts at z = 0.068, 0.077 and 0.086, so
        // each shows through the one before. This takes the place of the Eyes helper used by the
        // other beasts.
        f.Head().SetColor(green).SetTransform(At({0.05f * s, 0.06f, 0.03f})).Sphere(Vec3(0.038f), 8, 6);
        f.Head().SetColor(Color(1.f)).SetTransform(At({0.05f * s, 0.065f, 0.05f})).Sphere(Vec3(0.027f), 7, 5);
        f.Head()
            .SetColor(palette::kEye)
            .SetTransform(At({0.05f * s, 0.067f, 0.072f}))
            .Sphere(Vec3(0.014f), 6, 4);
        f.Head()
            .SetColor(palette::kCheek)
            .SetTransform(At({0.075f * s, -0.02f, 0.06f}))
            .Sphere({0.018f, 0.01f, 0.01f}, 5, 3);
    }
    f.Head().SetColor(kNose).SetTransform(At({0.f, -0.025f, 0.09f})).Sphere({0.05f, 0.004f, 0.008f}, 8, 3);
    return std::move(f.draft);
}

ModelDraft Panda() {
    const float r = 0.1f;
    Frame f = FourLegs(
        "Panda",
        {{0.13f, 0.12f, 0.16f}, 0.08f, 0.042f, {0.f, 0.11f, 0.15f}, r, kWhite, kWhite, kBlack, kBlack});
    // The band is slightly wider and higher than the body, 0.133 by 0.123 against 0.13 by 0.12, so
    // it wraps right round the shoulders without being hidden by the white coat.
    f.Body().SetColor(kBlack).SetTransform(At({0.f, 0.f, 0.06f})).Sphere({0.133f, 0.123f, 0.05f}, 10, 6);
    RoundEars(f.Head(), {0.068f, 0.075f, -0.01f}, 0.035f, kBlack, kBlack);
    for (float s : {-1.f, 1.f}) {
        f.Head()
            .SetColor(kBlack)
            .SetTransform(Turned({0.04f * s, 0.012f, 0.083f}, {0.f, 0.f, 35.f * s}))
            .Sphere({0.026f, 0.034f, 0.02f}, 7, 5);
    }
    // The eyes are laid out for a head 8% larger than the real one, 0.108 instead of 0.1, to bring
    // them out over the black patches added above.
    Eyes(f.Head(), r * 1.08f, 0.38f, 0.14f, 0.14f);
    Muzzle(f.Head(), {0.f, -0.04f, 0.075f}, {0.045f, 0.033f, 0.03f}, kWhite, kBlack, 0.013f);
    f.Tail().SetColor(kWhite).Sphere(Vec3(0.025f), 6, 4);
    return std::move(f.draft);
}

ModelDraft Bear() {
    const Color brown{0.56f, 0.36f, 0.22f, 1.f}, tan{0.86f, 0.7f, 0.5f, 1.f}, paws{0.4f, 0.25f, 0.16f, 1.f};
    const float r = 0.095f;
    Frame f = FourLegs(
        "Bear", {{0.13f, 0.12f, 0.16f}, 0.08f, 0.04f, {0.f, 0.1f, 0.15f}, r, brown, brown, brown, paws});
    RoundEars(f.Head(), {0.065f, 0.07f, -0.01f}, 0.032f, brown, tan);
    Muzzle(f.Head(), {0.f, -0.028f, 0.075f}, {0.045f, 0.035f, 0.04f}, tan, kNose, 0.015f);
    Eyes(f.Head(), r, 0.38f, 0.2f);
    f.Tail().SetColor(brown).Sphere(Vec3(0.025f), 6, 4);
    return std::move(f.draft);
}

ModelDraft Elephant() {
    const Color grey{0.62f, 0.66f, 0.76f, 1.f}, nails{0.92f, 0.9f, 0.85f, 1.f}, ivory{1.f, 0.97f, 0.9f, 1.f};
    const float r = 0.105f;
    Frame f = FourLegs(
        "Elephant", {{0.14f, 0.13f, 0.18f}, 0.1f, 0.045f, {0.f, 0.08f, 0.17f}, r, grey, grey, grey, nails});
    for (float s : {-1.f, 1.f}) {
        const engine::Mat4 ear = Turned({0.1f * s, 0.01f, -0.02f}, {0.f, -20.f * s, -12.f * s});
        f.Head().SetColor(grey).SetTransform(ear).Sphere({0.015f, 0.085f, 0.075f}, 8, 6);
        // The x shift changes sign with the side so that the pink faces outwards on both ears. It
        // reaches 0.006 + 0.012 = 0.018 against the ear's half thickness of 0.015, leaving a thin
        // layer visible and the inner side grey.
        f.Head()
            .SetColor(kPink)
            .SetTransform(ear * At({0.006f * s, 0.f, 0.005f}))
            .Sphere({0.012f, 0.065f, 0.055f}, 7, 5);
        // A turn of 75 degrees rather than 90 leaves the tusks pointing forward and slightly up.
        f.Head()
            .SetColor(ivory)
            .SetTransform(Turned({0.04f * s, -0.06f, 0.075f}, {75.f, 0.f, 0.f}))
            .Cone(0.012f, 0.05f, 5);
    }
    Chain(f.Head().SetColor(grey), {0.f, -0.02f, 0.09f}, {0.f, -0.08f, 0.17f}, {0.f, -0.15f, 0.15f}, 0.034f,
          0.02f, 7);
    Eyes(f.Head(), r, 0.45f, 0.25f, 0.15f);
    f.Tail().SetColor(grey).SetTransform(Turned({}, {-160.f, 0.f, 0.f})).Cylinder(0.008f, 0.008f, 0.1f, 4);
    return std::move(f.draft);
}

ModelDraft Cat() {
    const Color coat{0.3f, 0.3f, 0.36f, 1.f}, eyes{0.98f, 0.83f, 0.2f, 1.f};
    const float r = 0.085f;
    Frame f = FourLegs(
        "Cat", {{0.085f, 0.08f, 0.14f}, 0.1f, 0.018f, {0.f, 0.1f, 0.13f}, r, coat, coat, coat, kWhite});
    f.Body().SetColor(kWhite).SetTransform(At({0.f, -0.01f, 0.09f})).Sphere(Vec3(0.055f), 8, 6);
    for (float s : {-1.f, 1.f}) {
        f.Head().SetColor(kWhite).SetTransform(At({0.022f * s, -0.03f, 0.068f})).Sphere(Vec3(0.03f), 7, 5);
    }
    f.Head().SetColor(kPink).SetTransform(At({0.f, -0.012f, 0.09f})).Sphere(Vec3(0.011f), 6, 4);
    Eyes(f.Head(), r, 0.42f, 0.2f, 0.13f, eyes);
    PointedEars(f.Head(), {0.05f, 0.06f, -0.005f}, 0.035f, 0.065f, 15.f, coat, kPink);
    // Chain takes its colour from the builder passed in, so SetColor has to come first.
    Chain(f.Tail().SetColor(coat), {0.f, 0.f, 0.f}, {0.f, 0.f, -0.14f}, {0.f, 0.16f, -0.13f}, 0.018f, 0.015f,
          22);
    return std::move(f.draft);
}

ModelDraft Dog() {
    const Color tan{0.92f, 0.76f, 0.5f, 1.f}, brown{0.52f, 0.32f, 0.2f, 1.f}, cream{0.99f, 0.93f, 0.82f, 1.f};
    const Color collar{0.9f, 0.2f, 0.25f, 1.f};
    const Vec3 body{0.1f, 0.09f, 0.15f};
    const float r = 0.09f;
    Frame f = FourLegs("Dog", {body, 0.1f, 0.024f, {0.f, 0.1f, 0.14f}, r, tan, tan, tan, kWhite});
    Spot(f.Body(), body, {0.2f, 1.f, -0.3f}, 0.07f, brown);
    f.Body()
        .SetColor(collar)
        .SetTransform(Turned({0.f, 0.06f, 0.1f}, {-30.f, 0.f, 0.f}))
        .Cylinder(0.05f, 0.05f, 0.02f, 10);
    for (float s : {-1.f, 1.f}) {
        // The positive turn on the +x side swings the lower end of the ear outwards, and the other
        // side mirrors it.
        f.Head()
            .SetColor(brown)
            .SetTransform(Turned({0.085f * s, -0.005f, -0.005f}, {0.f, 0.f, 12.f * s}))
            .Sphere({0.022f, 0.06f, 0.036f}, 7, 5);
    }
    Muzzle(f.Head(), {0.f, -0.03f, 0.08f}, {0.045f, 0.038f, 0.05f}, cream, kNose, 0.017f);
    Eyes(f.Head(), r, 0.4f, 0.25f);
    Chain(f.Tail().SetColor(tan), {0.f, 0.f, 0.f}, {0.f, 0.08f, -0.03f}, {0.f, 0.12f, 0.f}, 0.02f, 0.014f,
          10);
    return std::move(f.draft);
}

ModelDraft Unicorn() {
    const Color coat{0.97f, 0.93f, 1.f, 1.f}, gold{1.f, 0.8f, 0.3f, 1.f}, muzzle{0.98f, 0.84f, 0.94f, 1.f};
    const Color rainbow[] = {{1.f, 0.5f, 0.7f, 1.f},   {1.f, 0.7f, 0.3f, 1.f},  {1.f, 0.9f, 0.4f, 1.f},
                             {0.5f, 0.85f, 0.5f, 1.f}, {0.45f, 0.7f, 1.f, 1.f}, {0.7f, 0.5f, 0.95f, 1.f}};
    const float r = 0.075f;
    Frame f = FourLegs("Unicorn",
                       {{0.1f, 0.1f, 0.16f}, 0.15f, 0.022f, {0.f, 0.17f, 0.15f}, r, coat, coat, coat, gold});
    // The neck is painted on the body, as is the mane below, so a turn of the head node moves
    // neither. Moving the head position in the frame means reshaping both by hand.
    Chain(f.Body().SetColor(coat), {0.f, 0.04f, 0.1f}, {0.f, 0.1f, 0.13f}, {0.f, 0.15f, 0.14f}, 0.055f,
          0.045f, 4);
    f.Head().SetColor(muzzle).SetTransform(At({0.f, -0.03f, 0.065f})).Sphere({0.048f, 0.042f, 0.055f}, 8, 5);
    for (float s : {-1.f, 1.f}) {
        f.Head().SetColor(kNose).SetTransform(At({0.02f * s, -0.02f, 0.117f})).Sphere(Vec3(0.007f), 5, 3);
    }
    Eyes(f.Head(), r, 0.5f, 0.25f, 0.2f);
    PointedEars(f.Head(), {0.04f, 0.05f, -0.02f}, 0.018f, 0.05f, 15.f, coat, kPink);
    f.Head().SetColor(gold).SetTransform(Turned({0.f, 0.06f, 0.03f}, {35.f, 0.f, 0.f})).Cone(0.018f, 0.1f, 6);
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5 makes six balls run from t = 0 to exactly 1. The mane thus climbs from y =
        // 0.09 to 0.21 while z goes from 0.07 to 0.12. The loop count must match the number of
        // rainbow colours.
        const float t = float(i) / 5.f;
        f.Body()
            .SetColor(rainbow[i])
            .SetTransform(At({0.f, 0.09f + 0.12f * t, 0.07f + 0.05f * t}))
            .Sphere(Vec3(0.03f), 7, 5);
    }
    for (int i = 0; i < 6; ++i) {
        const float t = float(i) / 5.f;
        f.Tail()
            .SetColor(rainbow[i])
            .SetTransform(At({0.f, 0.02f - 0.1f * t * t, -0.03f - 0.06f * t}))
            .Sphere(Vec3(0.028f), 7, 5);
    }
    return std::move(f.draft);
}

ModelDraft Dino() {
    const Color teal{0.3f, 0.72f, 0.68f, 1.f}, belly{0.96f, 0.9f, 0.6f, 1.f}, spikes{1.f, 0.55f, 0.2f, 1.f};
    const Color claws{0.94f, 0.96f, 0.88f, 1.f};
    const Vec3 body{0.12f, 0.1f, 0.16f};
    const float r = 0.09f;
    Frame f = FourLegs("Dino", {body, 0.08f, 0.035f, {0.f, 0.1f, 0.17f}, r, teal, teal, teal, claws});
    f.Body().SetColor(belly).SetTransform(At({0.f, -0.03f, 0.04f})).Sphere({0.09f, 0.07f, 0.13f}, 8, 6);
    for (float z : {0.09f, 0.03f, -0.03f, -0.09f}) {
        // This is the height of the back at z, so the spikes follow its curve; z must stay within
        // the body's half length or the root is NaN. At z = 0.09 it gives about 0.083, and the
        // 0.01 taken off below sinks the base into the skin.
        const float y = body.y * std::sqrt(1.f - (z / body.z) * (z / body.z));
        f.Body().SetColor(spikes).SetTransform(At({0.f, y - 0.01f, z})).Cone(0.025f, 0.06f, 4);
    }
    f.Head().SetColor(teal).SetTransform(At({0.f, -0.025f, 0.06f})).Sphere({0.06f, 0.05f, 0.065f}, 8, 5);
    f.Head().SetColor(spikes).SetTransform(At({0.f, 0.08f, -0.01f})).Cone(0.02f, 0.045f, 4);
    for (float s : {-1.f, 1.f}) {
        f.Head().SetColor(kNose).SetTransform(At({0.02f * s, -0.01f, 0.12f})).Sphere(Vec3(0.007f), 5, 3);
    }
    Eyes(f.Head(), r, 0.45f, 0.3f, 0.18f);
    f.Tail().SetColor(teal).SetTransform(Turned({}, {-100.f, 0.f, 0.f})).Cone(0.05f, 0.2f, 7);
    f.Tail().SetColor(spikes).SetTransform(At({0.f, 0.03f, -0.07f})).Cone(0.018f, 0.045f, 4);
    return std::move(f.draft);
}

ModelDraft Tiger() {
    const Color orange{0.98f, 0.6f, 0.16f, 1.f}, stripe{0.16f, 0.11f, 0.1f, 1.f};
    const Vec3 body{0.11f, 0.1f, 0.17f};
    const float r = 0.095f;
    Frame f = FourLegs("Tiger", {body, 0.1f, 0.03f, {0.f, 0.1f, 0.16f}, r, orange, orange, orange, kWhite});
    // The same `body` sizes go to the frame and to Stripes, so the rings keep to the coat when the
    // body is resized.
    Stripes(f.Body(), body, {-0.12f, -0.07f, -0.02f, 0.03f}, stripe);
    f.Body().SetColor(kWhite).SetTransform(At({0.f, -0.035f, 0.03f})).Sphere({0.085f, 0.07f, 0.15f}, 8, 6);
    RoundEars(f.Head(), {0.062f, 0.07f, -0.01f}, 0.03f, orange, kWhite);
    for (float s : {-1.f, 1.f}) {
        f.Head().SetColor(kWhite).SetTransform(At({0.03f * s, -0.03f, 0.07f})).Sphere(Vec3(0.035f), 7, 5);
        f.Head()
            .SetColor(stripe)
            .SetTransform(Turned({0.07f * s, 0.03f, 0.05f}, {0.f, 0.f, 20.f * s}))
            .Sphere({0.01f, 0.03f, 0.02f}, 5, 3);
    }
    f.Head().SetColor(stripe).SetTransform(At({0.f, 0.075f, 0.05f})).Sphere({0.012f, 0.01f, 0.025f}, 5, 3);
    f.Head().SetColor(kPink).SetTransform(At({0.f, -0.012f, 0.098f})).Sphere(Vec3(0.014f), 6, 4);
    Eyes(f.Head(), r, 0.42f, 0.22f, 0.16f);
    Chain(f.Tail().SetColor(orange), {0.f, 0.f, 0.f}, {0.f, 0.f, -0.12f}, {0.f, 0.1f, -0.15f}, 0.02f, 0.018f,
          18);
    // The dark tip repeats the last point given to Chain; move the two together.
    f.Tail().SetColor(stripe).SetTransform(At({0.f, 0.1f, -0.15f})).Sphere(Vec3(0.022f), 6, 4);
    return std::move(f.draft);
}

}  // namespace models
