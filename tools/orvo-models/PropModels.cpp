/*
 * Builds the egg, coin, tree and house from simple solids, and the upright root that the tree and
 * house hang on. Each function declares its materials, picks the node to draw on and returns the
 * finished draft. Solids are drawn y-up, and neighbouring ones overlap slightly or stand proud of
 * each other so that faces don't coincide.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "Catalogue.h"
#include "Palette.h"

namespace models {

namespace {
using engine::Mat4;
using engine::Vec3;

}  // namespace

// The two pitches cancel: the child's +90 takes (0, 1, 0) to (0, 0, 1) and the root's -90 takes it
// back. Draw on the returned node, since solids on node 0 get the root's pitch alone.
int UprightRoot(ModelDraft& d, const std::string& child) {
    d.Node(0).eulerDegrees = {-90.f, 0.f, 0.f};
    return d.AddNode(child, 0, {0.f, 0.f, 0.f}, {90.f, 0.f, 0.f});
}

ModelDraft Egg() {
    ModelDraft d("Egg");
    d.AddMaterial("Shell", palette::kShell);
    // Pairs of radius and height from the bottom up. Radius 0 at both ends closes the shell, and
    // the widest ring, 0.1 at height 0.09, puts the blunt end down.
    d.Part(0, "Shell")
        .Lathe({{0.f, 0.f},
                {0.055f, 0.01f},
                {0.085f, 0.04f},
                {0.1f, 0.09f},
                {0.098f, 0.14f},
                {0.085f, 0.19f},
                {0.06f, 0.235f},
                {0.03f, 0.265f},
                {0.f, 0.28f}},
               10);
    return d;
}

ModelDraft Coin() {
    ModelDraft d("Coin");
    d.AddMaterial("Gold", palette::kGold);
    d.AddMaterial("GoldDeep", palette::kGoldDeep);
    // Standing up, its faces towards -z and +z.
    const int coin = d.AddNode("coin", 0, {0.f, 0.24f, 0.f}, {90.f, 0.f, 0.f});
    d.Part(coin, "Gold").SetTransform(At({0.f, -0.025f, 0.f})).Cylinder(0.15f, 0.15f, 0.05f, 16);
    // Thicker than the gold disc, so it stands out by 0.007 on both faces.
    d.Part(coin, "GoldDeep").SetTransform(At({0.f, -0.032f, 0.f})).Cylinder(0.095f, 0.095f, 0.064f, 16);
    return d;
}

ModelDraft Tree() {
    ModelDraft d("Tree");
    d.AddMaterial("Bark", palette::kBark);
    d.AddMaterial("Leaf", palette::kLeaf);
    d.AddMaterial("LeafLight", palette::kLeafLight);
    const int tree = UprightRoot(d, "tree");
    // The theme sinks trees 0.21 into the ground: the trunk starts below it.
    d.Part(tree, "Bark").Cylinder(0.08f, 0.055f, 0.62f, 6);
    // Reaches down to 0.45 and so hides the trunk's top at 0.62.
    d.Part(tree, "Leaf").SetTransform(At({0.f, 0.72f, 0.f})).Sphere({0.3f, 0.27f, 0.3f}, 7, 5);
    d.Part(tree, "Leaf").SetTransform(At({-0.16f, 0.86f, -0.06f})).Sphere({0.17f, 0.16f, 0.17f}, 6, 4);
    d.Part(tree, "LeafLight").SetTransform(At({0.1f, 0.95f, 0.05f})).Sphere({0.19f, 0.18f, 0.19f}, 7, 5);
    return d;
}

ModelDraft Building() {
    ModelDraft d("Building");
    d.AddMaterial("Wall", palette::kWall);
    d.AddMaterial("Roof", palette::kRoof);
    d.AddMaterial("Door", palette::kDoor);
    d.AddMaterial("Window", palette::kWindow);
    const int house = UprightRoot(d, "house");
    engine::MeshBuilder& wall = d.Part(house, "Wall");
    wall.Box({0.f, 0.3f, 0.f}, {0.7f, 0.6f, 0.6f});
    // The gables list their corners in opposite orders so that both face outwards. Their peak at
    // 0.86 meets the ridge of the roof's underside.
    wall.Triangle({-0.35f, 0.6f, 0.3f}, {-0.35f, 0.86f, 0.f}, {-0.35f, 0.6f, -0.3f});
    wall.Triangle({0.35f, 0.6f, -0.3f}, {0.35f, 0.86f, 0.f}, {0.35f, 0.6f, 0.3f});
    engine::MeshBuilder& roof = d.Part(house, "Roof");
    for (float s : {-1.f, 1.f}) {
        // Flipping x together with z makes the second slope a half turn of the first, not a mirror
        // image, which keeps the corner order and so the facing.
        const float z = 0.38f * s, x = 0.42f * s;
        roof.Quad({-x, 0.56f, -z}, {-x, 0.9f, 0.f}, {x, 0.9f, 0.f}, {x, 0.56f, -z});
        roof.Quad({x, 0.52f, -z}, {x, 0.86f, 0.f}, {-x, 0.86f, 0.f}, {-x, 0.52f, -z});  // underside
        roof.Quad({-x, 0.52f, -z}, {-x, 0.56f, -z}, {x, 0.56f, -z}, {x, 0.52f, -z});    // eave
    }
    // Its base at 0.73 is the roof's height at z = 0.19, the chimney's outer edge, so no gap opens
    // below it.
    roof.Box({0.2f, 0.86f, 0.14f}, {0.1f, 0.26f, 0.1f});  // chimney
    // Sunk 0.005 into the wall and 0.015 proud of it, which avoids coplanar faces that would
    // flicker.
    d.Part(house, "Door").Box({0.f, 0.16f, -0.305f}, {0.16f, 0.32f, 0.02f});
    engine::MeshBuilder& window = d.Part(house, "Window");
    for (float s : {-1.f, 1.f}) {
        window.Box({0.22f * s, 0.38f, -0.305f}, {0.13f, 0.13f, 0.02f});
        window.Box({0.355f * s, 0.36f, 0.f}, {0.02f, 0.14f, 0.18f});
        window.Box({0.18f * s, 0.36f, 0.305f}, {0.14f, 0.14f, 0.02f});
    }
    return d;
}

}  // namespace models
