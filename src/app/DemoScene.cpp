#include "app/DemoScene.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowCaster.h"

namespace app {

namespace {
using namespace engine;

void AddGround(World& world) {
    auto mesh = std::make_shared<Mesh>("Ground");
    MeshBuilder(*mesh).Box({0.f, -0.05f, 2.f}, {16.f, 0.1f, 24.f});
    auto& r = world.CreateObject("Ground").AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(std::make_shared<Material>("Grass", Color(0.58f, 0.8f, 0.42f, 1.f)));
}

void AddCameras(World& world) {
    SceneObject& view = world.CreateObject("Main Camera");
    view.SetLocalPosition({0.f, 11.f, -9.f});
    view.SetLocalEulerAngles({52.f, 0.f, 0.f});
    Camera& camera = view.AddComponent<Camera>();
    camera.fieldOfView = 40.f;
    camera.backgroundColor = Color(0.55f, 0.78f, 0.93f, 1.f);

    SceneObject& sun = world.CreateObject("Light Camera");
    sun.SetLocalEulerAngles({55.f, -30.f, 0.f});
    sun.SetLocalPosition(Vec3(0.f, 0.f, 3.f) - sun.Forward() * 12.f);
    Camera& light = sun.AddComponent<Camera>();
    light.orthographic = true;
    light.orthographicSize = 10.f;
    light.nearClipPlane = 0.5f;
    light.farClipPlane = 40.f;
    light.depth = -1.f;  // the shadow map is ready before the view draws
    sun.AddComponent<Light>();
    sun.AddComponent<ShadowCaster>();
}
}  // namespace

void RegisterDemoScene(World& world) {
    world.RegisterScene(kDemoScene, [](World& w, Scene&) {
        AddCameras(w);
        AddGround(w);
        auto box = std::make_shared<Mesh>("Box");
        MeshBuilder b(*box);
        b.SetColor({1.f, 0.6f, 0.3f, 1.f});
        b.Box({0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});
        b.SetColor({0.9f, 0.9f, 0.3f, 1.f});
        b.SetTransform(glm::translate(Mat4(1.f), Vec3(2.f, 0.f, 1.f)));
        b.Sphere({0.5f, 0.7f, 0.5f}, 10, 6);
        b.SetTransform(glm::translate(Mat4(1.f), Vec3(-2.f, 0.f, 1.f)));
        b.Cylinder(0.5f, 0.3f, 1.2f, 8);
        auto& r = w.CreateObject("Shapes").AddComponent<MeshRenderer>();
        r.mesh = box;
        r.SetSharedMaterial(std::make_shared<Material>("White"));
    });
}

}  // namespace app
