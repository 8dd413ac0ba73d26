// Draws the 3D world: every enabled camera in order of depth, each into its viewport or render
// texture, opaque objects first, then transparent ones farthest first. One per GL context; the
// program makes it right after the backend (so it runs before the UI pass) and never when
// headless, so no GL call happens without a display.
//
//   platform::DesktopBackend backend(540, 960, "orvo");
//   engine::TextureCache textures;                     // shared with the UI pass
//   engine::RenderSystem renderer(engine, textures);   // connected to engine.drawPasses
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/render/GpuResources.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class Engine;
class Material;
class Mesh;
class Renderer;
class World;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    long triangles = 0;
    int culled = 0;  // renderers skipped by a camera because they lay outside its view
};

class RenderSystem {
public:
    RenderSystem(Engine& engine, TextureCache& textures);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Renders every camera of `world` for a framebuffer of `framebuffer` pixels.
    void Render(World& world, Vec2 framebuffer);
    // What the last Render drew.
    const RenderStats& LastFrame() const { return stats_; }

private:
    struct Draw {
        std::shared_ptr<const Mesh> mesh;
        size_t subMesh;
        const Material* material;
        const Shader* shader;
        Mat4 model;
        float distance;  // from the camera, for sorting transparent draws
        int order;
    };

    void RenderCamera(Camera& camera, const std::vector<Renderer*>& renderers, Vec2 framebuffer);
    void Collect(Camera& camera, const std::vector<Renderer*>& renderers, std::vector<Draw>& opaque,
                 std::vector<Draw>& transparent);
    void Submit(const Draw& draw, const Mat4& viewProjection);
    void ApplyGlobals(const GlProgram& program);
    void PublishLight(Vec3 cameraForward);

    GpuResources gpu_;
    TextureCache& textures_;
    Connection pass_;
    RenderStats stats_;
    const GlProgram* current_ = nullptr;
    const Material* currentMaterial_ = nullptr;
    std::vector<const GlProgram*> globalsApplied_;
    std::shared_ptr<Material> fallback_;
};

}  // namespace engine
