#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
constexpr float kRiverHalf = 0.5f;  // half the river's width
constexpr float kWater = 0.012f;    // water surface, just above the ground
constexpr float kBank = 0.1f;       // width of the sandy bank on each side
constexpr float kBankTop = 0.022f;

ModelDraft RiverDraft(const std::string& name) {
    ModelDraft d(name);
    d.AddMaterial("Water", palette::kWater);
    d.AddMaterial("Bank", palette::kSand);
    return d;
}
}  // namespace

ModelDraft RiverStraight() {
    ModelDraft d = RiverDraft("RiverStraight");
    d.Part(0, "Water").Box({0.f, kWater / 2, 0.f}, {1.f, kWater, 2 * kRiverHalf});
    for (float z : {-kRiverHalf, kRiverHalf})
        d.Part(0, "Bank").Box({0.f, kBankTop / 2, z}, {1.f, kBankTop, kBank});
    return d;
}

ModelDraft RiverCorner() {
    ModelDraft d = RiverDraft("RiverCorner");
    // A quarter ring about (+1, -1): it joins the +x side to the -z side, like the road corner.
    const engine::Mat4 pivot = glm::translate(engine::Mat4(1.f), {1.f, 0.f, -1.f});
    d.Part(0, "Water")
        .SetTransform(pivot)
        .ArcBand(1.f - kRiverHalf, 1.f + kRiverHalf, 0.f, kWater, 0.f, 90.f, 10);
    engine::MeshBuilder& bank = d.Part(0, "Bank").SetTransform(pivot);
    for (float r : {1.f - kRiverHalf, 1.f + kRiverHalf})
        bank.ArcBand(r - kBank / 2, r + kBank / 2, 0.f, kBankTop, 0.f, 90.f, 10);
    return d;
}

}  // namespace models
