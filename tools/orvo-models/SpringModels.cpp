// Props of the blossom theme: a cherry tree in flower and a windmill.
#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Color;
using engine::Mat4;
using engine::Vec3;

// Builds two props as ModelDraft values and returns them to the caller. Each function registers
// its materials first, then makes an upright root and hangs the parts under it. Parts pick a
// material by its name, so the strings given to AddMaterial and Part must stay the same.
const Color kBlossom{0.98f, 0.7f, 0.8f, 1.f};
const Color kBlossomLight{1.f, 0.86f, 0.9f, 1.f};
const Color kMillWall{0.97f, 0.94f, 0.88f, 1.f};
const Color kMillCap{0.42f, 0.52f, 0.72f, 1.f};
const Color kSail{0.62f, 0.42f, 0.3f, 1.f};

}  // namespace

ModelDraft BlossomTree() {
    ModelDraft d("BlossomTree");
    d.AddMaterial("Bark", palette::kBark);
    d.AddMaterial("Blossom", kBlossom);
    d.AddMaterial("BlossomLight", kBlossomLight);
    const int tree = UprightRoot(d, "blossom");
    // A short trunk forking into a wide, flat crown of puffs.
    d.Part(tree, "Bark").Cylinder(0.07f, 0.05f, 0.55f, 6);
    // The rotation applies before the move, so the branch tilts about its own base, 0.6 radians
    // towards -x, and then rises to 0.45, inside the 0.55 high trunk.
    d.Part(tree, "Bark")
        .SetTransform(glm::rotate(At({0.f, 0.45f, 0.f}), 0.6f, Vec3(0.f, 0.f, 1.f)))
        .Cylinder(0.04f, 0.03f, 0.3f, 5);
    const Vec3 puffs[] = {{0.f, 0.72f, 0.f},
                          {-0.24f, 0.68f, 0.08f},
                          {0.22f, 0.7f, -0.1f},
                          {0.05f, 0.68f, 0.24f},
                          {-0.05f, 0.7f, -0.24f}};
    // Even puffs take Blossom and odd ones BlossomLight: three dark, two light.
    for (size_t i = 0; i < std::size(puffs); ++i) {
        d.Part(tree, i % 2 ? "BlossomLight" : "Blossom")
            .SetTransform(At(puffs[i]))
            .Sphere({0.22f, 0.16f, 0.22f}, 7, 4);
    }
    d.Part(tree, "BlossomLight").SetTransform(At({0.02f, 0.86f, 0.02f})).Sphere({0.18f, 0.13f, 0.18f}, 7, 4);
    return d;
}

ModelDraft Windmill() {
    ModelDraft d("Windmill");
    d.AddMaterial("Wall", kMillWall);
    d.AddMaterial("MillCap", kMillCap);
    d.AddMaterial("Sail", kSail);
    d.AddMaterial("Door", palette::kDoor);
    const int mill = UprightRoot(d, "windmill");
    d.Part(mill, "Wall").Cylinder(0.3f, 0.2f, 0.9f, 8);
    // The cap starts at 0.9, the height of the wall, and its radius of 0.25 overhangs the wall's
    // top radius of 0.2.
    d.Part(mill, "MillCap").SetTransform(At({0.f, 0.9f, 0.f})).Cone(0.25f, 0.28f, 8);
    d.Part(mill, "Door").Box({0.f, 0.14f, -0.27f}, {0.14f, 0.28f, 0.04f});
    // Four sails on a hub in front of the cap, a little tilted so none hides another.
    const int hub = d.AddNode("sails", mill, {0.f, 0.82f, -0.26f}, {0.f, 0.f, 20.f});
    d.Part(hub, "Sail").Box({0.f, 0.f, 0.f}, {0.07f, 0.07f, 0.06f});
    for (int k = 0; k < 4; ++k) {
        // Both boxes below are laid out for a sail pointing up; this turns them about the hub by
        // 0, 90, 180 and 270 degrees.
        const Mat4 arm = glm::rotate(Mat4(1.f), glm::radians(90.f * float(k)), Vec3(0.f, 0.f, 1.f));
        d.Part(hub, "Sail").SetTransform(arm).Box({0.f, 0.3f, 0.f}, {0.02f, 0.56f, 0.02f});
        // The cloth spans x 0.01 to 0.13, so it begins at the spar's edge, on the same side of
        // every arm.
        d.Part(hub, "Sail").SetTransform(arm).Box({0.07f, 0.34f, 0.f}, {0.12f, 0.42f, 0.01f});
    }
    return d;
}

}  // namespace models
