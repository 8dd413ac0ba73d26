/*
 * Hands the world a builder that lays out a small fixed map by hand, together with cameras, birds,
 * effects and a UI panel. Models enter through Place, which loads, instantiates and poses one, and
 * gives null when the model does not load. Roads, river and props all go under one Map object,
 * which is marked static and combined before the birds, effects and UI are added outside it, so
 * those stay out of the static batches. Where a ground position is a Vec2, its y is the world's z.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include "app/UiDemoScene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/StaticBatching.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/AnimalAnimations.h"
#include "gameplay/Effects.h"

namespace app {

namespace {
using namespace engine;

// A small road network in level coordinates, built the way the map builder places pieces.
struct DemoNode {
    Vec2 pos;
    const char* model;
    float yaw;
};
// Both ends are indices into kNodes, so reordering the nodes means renumbering kEdges.
struct DemoEdge {
    int a, b;
    // Within 0.1 of zero the edge is flat; above that it is a bridge, below it a tunnel, with the
    // middle piece at half this value.
    float height;
};
constexpr DemoNode kNodes[] = {
    {{-2.5f, 0}, "Models/road_end", 0}, {{0, 0}, "Models/road_t", 180},   {{3, 0}, "Models/road_corner", 180},
    {{3, 5}, "Models/road_corner", 90}, {{0, 5}, "Models/road_cross", 0}, {{-2.5f, 5}, "Models/road_end", 0},
    {{0, 9}, "Models/road_end", 0},
};
// Each edge runs along x or along z, which AddRoads relies on when it turns the pieces. The two of
// height 2 cross z = 2, where the river lies.
constexpr DemoEdge kEdges[] = {{0, 1, 0}, {1, 2, 0}, {1, 4, 2}, {2, 3, 2}, {3, 4, 0}, {4, 5, 0}, {4, 6, -2}};

using MaterialSet = std::vector<std::shared_ptr<Material>>;

SceneObject* Place(World& world, const char* model, SceneObject* parent, Vec3 position, Vec3 euler = {},
                   const MaterialSet* materials = nullptr) {
    auto m = Model::Load(model);
    if (!m) return nullptr;
    SceneObject& o = m->Instantiate(world, parent);
    o.SetLocalPosition(position);
    // A zero rotation is not applied, so the model then keeps the rotation it was instantiated
    // with.
    if (euler != Vec3(0.f)) o.SetLocalEulerAngles(euler);
    // Pieces of one kind share one material set, as a theme gives them, so they batch together.
    if (materials) {
        for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>()) r->SetSharedMaterials(*materials);
    }
    return &o;
}

// The materials of the model's first mesh: road, curb (and portal) for roads, water and bank for rivers.
MaterialSet MaterialsOf(const char* model) {
    auto m = Model::Load(model);
    return m && !m->meshMaterials.empty() ? m->meshMaterials[0] : MaterialSet{};
}

void AddRoads(World& world, SceneObject& map) {
    const MaterialSet set = MaterialsOf("Models/road_tunnel");
    const MaterialSet* roads = &set;
    for (const DemoNode& n : kNodes) {
        SceneObject& node = world.CreateObject("Node", &map);
        node.SetLocalPosition({n.pos.x, 0.f, n.pos.y});
        Place(world, n.model, &node, {}, {0.f, n.yaw, 0.f}, roads);
        // Junctions and crossings carry the intersection marker.
        const std::string model = n.model;
        // The name is held as a std::string so that == compares the text; on two char pointers it
        // would compare addresses.
        if (model == "Models/road_t" || model == "Models/road_cross")
            Place(world, "Models/road_dot", &node, {});
    }
    for (const DemoEdge& e : kEdges) {
        const Vec2 a = kNodes[e.a].pos, b = kNodes[e.b].pos;
        SceneObject& edge = world.CreateObject("Edge", &map);
        edge.SetLocalPosition({(a.x + b.x) / 2, 0.f, (a.y + b.y) / 2});
        // Pieces are laid along the edge's local x, so an edge running along z is turned a
        // quarter. One angle is enough because no edge is diagonal.
        if (std::abs(a.y - b.y) > 0.1f) edge.SetLocalEulerAngles({0.f, 90.f, 0.f});
        // The length left between the node pieces, 0.4 short at each end: nodes 1 and 2 are 3
        // apart, which gives 2.2.
        const float m = glm::distance(a, b) - 0.8f;
        if (std::abs(e.height) < 0.1f) {
            if (SceneObject* s = Place(world, "Models/road_straight", &edge, {}, {}, roads))
                s->SetLocalScale({m, 1.f, 1.f});
            continue;
        }
        const char* ramp = e.height > 0 ? "Models/road_bridge" : "Models/road_tunnel";
        Place(world, ramp, &edge, {-m / 2, 0.f, 0.f}, {}, roads);
        // The same ramp model serves both ends; the far one is turned half round so that the two
        // mirror each other about the middle.
        Place(world, ramp, &edge, {m / 2, 0.f, 0.f}, {0.f, 180.f, 0.f}, roads);
        if (SceneObject* s =
                Place(world, "Models/road_straight", &edge, {0.f, e.height * 0.5f, 0.f}, {}, roads)) {
            // The ramps take 3.2 of the length. A bridge between nodes 5 apart has m = 4.2 and a
            // middle of 1; the tunnel, 4 apart, has m = 3.2 and about nothing left, so the floor
            // keeps its scale above zero.
            s->SetLocalScale({std::max(m - 3.2f, 0.001f), 1.f, 1.f});
        }
    }
}

void AddRiver(World& world, SceneObject& map) {
    Place(world, "Models/river_straight", &map, {0.f, 0.f, 2.f})->SetLocalScale({8.f, 1.f, 1.f});
    Place(world, "Models/river_corner", &map, {5.f, 0.f, 2.f}, {0.f, 90.f, 0.f});
    Place(world, "Models/river_straight", &map, {5.f, 0.f, -1.f}, {0.f, 90.f, 0.f})
        ->SetLocalScale({4.f, 1.f, 1.f});
}

void AddProps(World& world, SceneObject& map) {
    for (Vec2 p : {Vec2(-1.8f, 0.f), Vec2(-0.9f, 0.f), Vec2(1.f, 5.f), Vec2(2.f, 5.f), Vec2(0.f, 7.f)}) {
        Place(world, "Models/egg", &map, {p.x, 0.f, p.y});
    }
    for (float x : {-1.8f, -1.3f, -0.8f}) Place(world, "Models/coin", &map, {x, 0.f, 5.f});
    // Only x and z are used here; the loop below gives all the trees one height of its own.
    const Vec3 trees[] = {{-4.f, 0, -2.f}, {-2.f, 0, -2.2f}, {4.4f, 0, 6.5f}, {-4.2f, 0, 7.f},
                          {2.2f, 0, 8.2f}, {-1.6f, 0, 3.f},  {1.6f, 0, 3.6f}, {-4.5f, 0, 3.5f}};
    // Counts on through the trees and then the buildings, so neighbours in the lists differ by a
    // quarter turn. Eight trees leave it at 8, two full turns, so the first building faces 45
    // degrees again.
    int turn = 0;
    for (Vec3 p : trees)
        Place(world, "Models/tree", &map, {p.x, -0.21f, p.z}, {-90.f, 45.f + 90.f * float(turn++), 0.f});
    for (Vec3 p : {Vec3(1.5f, 0, -1.6f), Vec3(-1.8f, 0, 7.6f), Vec3(4.f, 0, 5.2f), Vec3(-3.6f, 0, 0.9f)}) {
        Place(world, "Models/building", &map, p, {-90.f, 45.f + 90.f * float(turn++), 0.f});
    }
}

SceneObject* Bird(World& world, const char* model, SceneObject& parent, Vec3 position, float yaw,
                  const char* state, float time) {
    SceneObject* bird = Place(world, model, &parent, position, {0.f, yaw, 0.f});
    if (!bird) return nullptr;
    auto& animator = bird->AddComponent<Animator>();
    animator.controller = Orvo::BirdAnimations();
    // Differing start times keep birds that share a state from moving in step.
    animator.Play(state, -1, time);
    return bird;
}

void AddAnimals(World& world) {
    SceneObject& character = world.CreateObject("Character");
    // The leader runs along +x on the road from the T junction, its tail behind it, kicking up dust.
    for (int i = 0; i <= 3; ++i) {
        // The hen stands at x = 2.1 and the chicks at 1.5, 0.9 and 0.3.
        SceneObject* bird = Bird(world, i == 0 ? "Models/hen" : "Models/chick", character,
                                 {2.1f - 0.6f * float(i), 0.f, 0.f}, 90.f, "Run", 0.23f * float(i));
        // The dust hangs under its bird, so it needs one that loaded, and it is moved on by 0.6
        // here instead of being started with Play like the other effects.
        if (bird) Orvo::AddRunDust(world.CreateObject("Dust", bird)).Simulate(0.6f);
    }
    Bird(world, "Models/chick", character, {-0.6f, 0.f, 5.5f}, 200.f, "Idle2", 0.f);
    Bird(world, "Models/hen", character, {-2.5f, 0.f, 5.f}, 160.f, "Idle3", 0.3f);
    if (SceneObject* joined =
            Bird(world, "Models/chick", character, {-2.5f, 0.f, 0.f}, 200.f, "Idle3", 0.6f)) {
        Orvo::AddSmoke(world.CreateObject("Smoke", joined)).Play();
    }
}

void AddEffects(World& world) {
    SceneObject& confetti = world.CreateObject("Confetti");
    confetti.SetLocalPosition({1.5f, 0.3f, 7.f});
    Orvo::AddConfetti(confetti).Play();
    SceneObject& hit = world.CreateObject("Hit");
    hit.SetLocalPosition({3.f, 0.3f, 5.f});
    Orvo::AddHit(hit).Play();
    SceneObject& egg = world.CreateObject("Egg Break");
    egg.SetLocalPosition({-1.f, 0.1f, 5.f});
    Orvo::AddEggBreak(egg).Play();
}

void AddGround(World& world) {
    auto mesh = std::make_shared<Mesh>("Ground");
    // The box is 0.1 thick and centred at -0.05, so its top lies at y = 0, the level the map
    // pieces are placed on.
    MeshBuilder(*mesh).Box({0.f, -0.05f, 3.f}, {40.f, 0.1f, 40.f});
    auto& r = world.CreateObject("Ground").AddComponent<MeshRenderer>();
    r.mesh = mesh;
    // The same colour as the main camera's background, so the edge of the ground does not show
    // against it.
    r.SetSharedMaterial(std::make_shared<Material>("Grass", Color(0.6f, 0.83f, 0.45f, 1.f)));
}

void AddCameras(World& world) {
    SceneObject& view = world.CreateObject("Main Camera");
    view.SetLocalEulerAngles({54.f, 0.f, 0.f});
    // Forward() follows from the rotation, so the angles must be set first. Stepping back 16.5
    // from the point to look at keeps that point in the centre of the view, whatever the tilt.
    view.SetLocalPosition(Vec3(0.7f, 0.f, 3.f) - view.Forward() * 16.5f);
    Camera& camera = view.AddComponent<Camera>();
    camera.fieldOfView = 46.f;
    camera.backgroundColor = Color(0.6f, 0.83f, 0.45f, 1.f);

    SceneObject& sun = world.CreateObject("Light Camera");
    sun.SetLocalEulerAngles({50.f, -30.f, 0.f});
    // Aimed like the main camera, 12 back from its point, which lies well inside the clip range of
    // 0.5 to 30 set below.
    sun.SetLocalPosition(Vec3(0.5f, 0.f, 3.f) - sun.Forward() * 12.f);
    Camera& light = sun.AddComponent<Camera>();
    light.orthographic = true;
    light.orthographicSize = 13.f;
    light.nearClipPlane = 0.5f;
    light.farClipPlane = 30.f;
    light.depth = -1.f;  // the shadow map is ready before the view draws
    sun.AddComponent<Light>();
    sun.AddComponent<ShadowCaster>();
}
// The panel of UI controls, shrunk into the lower right corner so the world stays in view.
void AddUiPanel(World& w) {
    SceneObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& corner = CreateUiObject(w, canvas, "Corner");
    auto& rect = *corner.GetComponent<RectTransform>();
    rect.Stretch();
    // Scaling works about the pivot. The stretched rect fills the canvas, so with the pivot at its
    // lower right the panel shrinks into that corner; a centred pivot would leave it in the middle
    // of the screen.
    rect.pivot = {1.f, 0.f};
    corner.SetLocalScale(Vec3(0.42f));
    BuildUiDemoPanel(w, corner);
}
}  // namespace

void RegisterDemoScene(World& world) {
    world.RegisterScene(kDemoScene, [](World& w, Scene&) {
        AddCameras(w);
        AddGround(w);
        SceneObject& map = w.CreateObject("Map");
        AddRoads(w, map);
        AddRiver(w, map);
        AddProps(w, map);
        // This pass and Combine cover what is under the map now; a piece added to it later would
        // be left out of both.
        for (MeshRenderer* r : map.GetComponentsInChildren<MeshRenderer>()) r->isStatic = true;
        StaticBatching::Combine(map);
        AddAnimals(w);
        AddEffects(w);
        AddUiPanel(w);
    });
}

}  // namespace app
