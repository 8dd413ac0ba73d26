// Props that give the themes their own shapes: a pine, a pine with snow on its tiers and a barn.
#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Color;
using engine::Mat4;
using engine::Vec3;

const Color kNeedle{0.2f, 0.52f, 0.36f, 1.f};
const Color kNeedleLight{0.28f, 0.62f, 0.4f, 1.f};
const Color kSnow{0.97f, 0.98f, 1.f, 1.f};
const Color kBarn{0.78f, 0.28f, 0.22f, 1.f};
const Color kBarnRoof{0.36f, 0.33f, 0.36f, 1.f};
const Color kTrim{0.98f, 0.96f, 0.92f, 1.f};

struct Tier {
    float y, radius, height;
};
// Three cones from wide to narrow; the trunk starts below the ground the theme sinks trees into.
constexpr Tier kTiers[] = {{0.3f, 0.34f, 0.46f}, {0.54f, 0.27f, 0.4f}, {0.77f, 0.19f, 0.34f}};

ModelDraft PineDraft(const std::string& name, bool snow) {
    ModelDraft d(name);
    d.AddMaterial("Bark", palette::kBark);
    d.AddMaterial("Needle", kNeedle);
    d.AddMaterial("NeedleLight", kNeedleLight);
    if (snow) d.AddMaterial("Snow", kSnow);
    const int pine = UprightRoot(d, "pine");
    d.Part(pine, "Bark").Cylinder(0.07f, 0.05f, 0.4f, 6);
    for (size_t i = 0; i < std::size(kTiers); ++i) {
        const Tier& t = kTiers[i];
        d.Part(pine, i % 2 ? "NeedleLight" : "Needle")
            .SetTransform(At({0.f, t.y, 0.f}))
            .Cone(t.radius, t.height, 7);
        if (!snow) continue;
        // A cap sharing the tier's tip, a little proud of it so the two never fight.
        const float k = 0.5f;
        d.Part(pine, "Snow")
            .SetTransform(At({0.f, t.y + t.height * (1.f - k) - 0.004f, 0.f}))
            .Cone(t.radius * k * 1.06f, t.height * k + 0.008f, 7);
    }
    return d;
}
}  // namespace

ModelDraft Pine() {
    return PineDraft("Pine", false);
}

ModelDraft SnowPine() {
    return PineDraft("SnowPine", true);
}

ModelDraft Barn() {
    ModelDraft d("Barn");
    d.AddMaterial("BarnWall", kBarn);
    d.AddMaterial("Roof", kBarnRoof);
    d.AddMaterial("Trim", kTrim);
    const int barn = UprightRoot(d, "barn");
    engine::MeshBuilder& wall = d.Part(barn, "BarnWall");
    wall.Box({0.f, 0.28f, 0.f}, {0.8f, 0.56f, 0.62f});
    // Gable ends under a steep roof.
    wall.Triangle({-0.4f, 0.56f, 0.31f}, {-0.4f, 0.86f, 0.f}, {-0.4f, 0.56f, -0.31f});
    wall.Triangle({0.4f, 0.56f, -0.31f}, {0.4f, 0.86f, 0.f}, {0.4f, 0.56f, 0.31f});
    engine::MeshBuilder& roof = d.Part(barn, "Roof");
    for (float s : {-1.f, 1.f}) {
        const float z = 0.37f * s, x = 0.45f * s;
        roof.Quad({-x, 0.52f, -z}, {-x, 0.9f, 0.f}, {x, 0.9f, 0.f}, {x, 0.52f, -z});
        roof.Quad({x, 0.48f, -z}, {x, 0.86f, 0.f}, {-x, 0.86f, 0.f}, {-x, 0.48f, -z});  // underside
    }
    engine::MeshBuilder& trim = d.Part(barn, "Trim");
    // The big door on the front with its white frame and cross.
    trim.Box({0.f, 0.2f, -0.315f}, {0.3f, 0.4f, 0.015f});
    d.Part(barn, "BarnWall").Box({0.f, 0.19f, -0.322f}, {0.24f, 0.34f, 0.012f});
    for (float s : {-1.f, 1.f}) {
        trim.SetTransform(glm::rotate(At({0.f, 0.19f, -0.33f}), s * 0.95f, Vec3(0.f, 0.f, 1.f)));
        trim.Box({0.f, 0.f, 0.f}, {0.035f, 0.4f, 0.01f});
    }
    trim.SetTransform(Mat4(1.f));
    trim.Box({0.f, 0.66f, -0.3f}, {0.14f, 0.12f, 0.03f});  // hay loft hatch
    return d;
}

}  // namespace models
