// A view into the world: perspective or orthographic, with a background, a viewport and an
// optional render target. Matrices and screen <-> world conversions are plain maths, so they work
// in headless runs; screen points are pixels with (0, 0) at the bottom left of the screen (or of
// the target texture), and their z is the distance in front of the camera in world units.
//
//   Camera& cam = world.CreateObject("Main Camera").AddComponent<Camera>();
//   cam.Owner().SetLocalPosition({0, 10, -10});
//   cam.Owner().SetLocalEulerAngles({45, 0, 0});
//   Vec3 ground = cam.ScreenToWorldPoint({x, y, 14.1f});
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/render/Mesh.h"

namespace engine {

class RenderTexture;
class Shader;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;      // degrees, vertical
    float orthographicSize = 5.f;  // world units, half the view's height
    float nearClipPlane = 0.3f;    // world units
    float farClipPlane = 1000.f;   // world units
    Color backgroundColor{0.55f, 0.78f, 0.52f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Vec4 rect{0.f, 0.f, 1.f, 1.f};  // viewport x, y, width, height as fractions of the target
    // Where the view's centre line meets the viewport, in normalised device units (-1..1 across it,
    // y up): a shifted lens frames a part of the viewport without tilting the camera.
    Vec2 lensShift{0.f};
    float depth = 0.f;                             // cameras render from lowest to highest depth
    uint32_t cullingMask = ~0u;                    // bit n set: objects on layer n are drawn
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // Draws every object with `shader` instead of its materials' shaders (null: off).
    void SetReplacementShader(const Shader* shader) { replacementShader_ = shader; }
    void ResetReplacementShader() { replacementShader_ = nullptr; }
    const Shader* ReplacementShader() const { return replacementShader_; }

    // Raised right after this camera has rendered, while its target is still bound.
    Signal<Camera&> postRender;

    // The enabled camera drawing to the screen with the lowest depth; null if none.
    static Camera* Main();

    // While enabled, the camera is in its world's list of cameras.
    void OnEnable() override;
    void OnDisable() override;

    // Size in pixels of what the camera draws into: its texture, else the screen.
    Vec2 TargetSize() const;
    // The viewport in pixels: x, y, width, height.
    Vec4 PixelRect() const;
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    // Camera space looks down -z with +x to the right (the usual GL convention).
    Mat4 WorldToCameraMatrix() const;
    Mat4 CameraToWorldMatrix() const { return glm::inverse(WorldToCameraMatrix()); }
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // False when a box (in the space `localToWorld` maps from) lies wholly outside the view.
    bool CanSee(const Bounds& box, const Mat4& localToWorld) const;
    // How many pixels of the view something `size` units tall at `world` covers (the whole view's
    // height for what stands at or behind the camera).
    float PixelsTall(Vec3 world, float size) const;

private:
    // The point of camera space (left-handed, +z forward) seen at pixel (x, y), `distance` ahead.
    Vec3 LocalPointAt(Vec2 screen, float distance) const;

    const Shader* replacementShader_ = nullptr;
};

}  // namespace engine
