// Props of the desert theme: a saguaro cactus, a palm and a flat-roofed clay house.
#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Color;
using engine::Mat4;
using engine::Vec3;

const Color kCactus{0.36f, 0.62f, 0.4f, 1.f};
const Color kCactusLight{0.5f, 0.72f, 0.44f, 1.f};
const Color kFrond{0.3f, 0.66f, 0.32f, 1.f};
const Color kPalmBark{0.72f, 0.52f, 0.32f, 1.f};
const Color kClay{0.9f, 0.66f, 0.46f, 1.f};
const Color kClayTop{0.8f, 0.54f, 0.36f, 1.f};
const Color kBeam{0.48f, 0.32f, 0.2f, 1.f};

}  // namespace

ModelDraft Cactus() {
    ModelDraft d("Cactus");
    // Materials come first, as Part throws for a name that is not declared yet.
    d.AddMaterial("Cactus", kCactus);
    d.AddMaterial("CactusLight", kCactusLight);
    const int cactus = UprightRoot(d, "cactus");
    d.Part(cactus, "Cactus").Cylinder(0.1f, 0.09f, 0.95f, 8);
    // A flattened dome as wide as the trunk's top radius, 0.09, closes the trunk.
    d.Part(cactus, "Cactus").SetTransform(At({0.f, 0.95f, 0.f})).Sphere({0.09f, 0.06f, 0.09f}, 8, 3);
    // Two arms that bend upwards, one each side at different heights.
    for (float s : {-1.f, 1.f}) {
        const float y = s < 0.f ? 0.42f : 0.56f;
        // A quarter turn about z lays the cylinder on its side: for s = 1 its +y axis points to
        // +x, for s = -1 to -x.
        d.Part(cactus, "CactusLight")
            .SetTransform(glm::rotate(At({0.f, y, 0.f}), s * -1.5708f, Vec3(0.f, 0.f, 1.f)))
            .Cylinder(0.06f, 0.06f, 0.2f, 6);
        // The upright half starts 0.02 below the arm's axis to fill the elbow. For y = 0.42 it
        // runs from 0.40 to 0.68, where the cap sits.
        d.Part(cactus, "CactusLight")
            .SetTransform(At({0.2f * s, y - 0.02f, 0.f}))
            .Cylinder(0.06f, 0.055f, 0.28f, 6);
        d.Part(cactus, "CactusLight")
            .SetTransform(At({0.2f * s, y + 0.26f, 0.f}))
            .Sphere({0.055f, 0.04f, 0.055f}, 6, 3);
    }
    return d;
}

ModelDraft Palm() {
    ModelDraft d("Palm");
    d.AddMaterial("PalmBark", kPalmBark);
    d.AddMaterial("Frond", kFrond);
    const int palm = UprightRoot(d, "palm");
    // A leaning trunk of stacked rings and a crown of drooping fronds.
    for (int i = 0; i < 5; ++i) {
        const float t = float(i) / 5.f;
        // The offset grows with the square of t, so the trunk curves: 0.006 for the second ring,
        // 0.096 for the last. Each ring's foot is wider than the top of the ring below, which
        // gives the bark its steps.
        d.Part(palm, "PalmBark")
            .SetTransform(At({0.05f * t * t * 3.f, 0.22f * float(i), 0.f}))
            .Cylinder(0.07f - 0.01f * t, 0.06f - 0.01f * t, 0.22f, 6);
    }
    const Vec3 top{0.12f, 1.1f, 0.f};
    for (int k = 0; k < 6; ++k) {
        // Read from the inside out: the leaf tilts 1.2 radians away from upright, turns to its
        // place in the circle, then moves to the crown. Its tip ends about 0.41 out and 0.16 above
        // `top`.
        const Mat4 frond =
            glm::rotate(glm::rotate(At(top), glm::radians(60.f * float(k)), Vec3(0.f, 1.f, 0.f)), 1.2f,
                        Vec3(0.f, 0.f, 1.f));
        // Centred at half its length, so the leaf pivots about its base.
        d.Part(palm, "Frond").SetTransform(frond).Box({0.f, 0.22f, 0.f}, {0.04f, 0.44f, 0.12f});
    }
    return d;
}

ModelDraft Adobe() {
    ModelDraft d("Adobe");
    d.AddMaterial("Clay", kClay);
    d.AddMaterial("ClayTop", kClayTop);
    d.AddMaterial("Beam", kBeam);
    d.AddMaterial("Door", palette::kDoor);
    d.AddMaterial("Window", palette::kWindow);
    const int house = UprightRoot(d, "adobe");
    d.Part(house, "Clay").Box({0.f, 0.26f, 0.f}, {0.76f, 0.52f, 0.6f});
    // Starts at 0.51, just inside the lower block, so no gap shows.
    d.Part(house, "Clay").Box({0.16f, 0.64f, 0.06f}, {0.36f, 0.26f, 0.36f});  // the upper room
    d.Part(house, "ClayTop").Box({0.f, 0.53f, 0.f}, {0.8f, 0.04f, 0.64f});
    d.Part(house, "ClayTop").Box({0.16f, 0.78f, 0.06f}, {0.4f, 0.04f, 0.4f});
    // The beams reach 0.01 into the front wall at z = -0.3 and stick out 0.07.
    for (float x : {-0.25f, -0.08f, 0.09f, 0.26f})
        d.Part(house, "Beam").Box({x, 0.46f, -0.33f}, {0.04f, 0.04f, 0.08f});
    d.Part(house, "Door").Box({-0.18f, 0.15f, -0.305f}, {0.16f, 0.3f, 0.02f});
    d.Part(house, "Window").Box({0.16f, 0.3f, -0.305f}, {0.14f, 0.12f, 0.02f});
    return d;
}

}  // namespace models
