// Draws the 3D world: every enabled camera in order of depth, each into its viewport or render
// texture, opaque objects first, then transparent ones farthest first. What repeats is drawn at
// once: every placement of one mesh with one material is an instance of a single draw call, and
// neighbours in the transparent order that share a material (the dust of a whole tail) are merged
// into one mesh, drawn in the same order. One per GL context; the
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
        bool mirrored;  // the model matrix turns faces inside out
    };
    // One draw call: `instances` placements from `firstInstance` of the uploaded ones.
    struct Batch {
        const Draw* draw;  // mesh, sub-mesh, material and shader of them all
        std::shared_ptr<const Mesh> mesh;
        size_t subMesh;
        size_t firstInstance;
        size_t instances;
        bool mirrored;
    };

    void RenderCamera(Camera& camera, const std::vector<Renderer*>& renderers, Vec2 framebuffer);
    void Collect(Camera& camera, const std::vector<Renderer*>& renderers, std::vector<Draw>& opaque,
                 std::vector<Draw>& transparent);
    // Groups sorted draws into batches and their placements into instances_; `merge` also joins
    // neighbours of one material whose meshes differ.
    void AddBatches(const std::vector<Draw>& draws, bool merge, std::vector<Batch>& batches);
    std::shared_ptr<const Mesh> Merge(const Draw* first, const Draw* last);
    void Submit(const Batch& batch, const Mat4& viewProjection);
    // Sets the frame's light and shadow values on `program`, once per program and camera.
    void ApplyGlobals(const ShaderProgram& program);
    void PublishLight(Vec3 cameraForward);

    Engine& engine_;
    GpuResources gpu_;
    TextureCache& textures_;
    Connection pass_;
    RenderStats stats_;
    const ShaderProgram* current_ = nullptr;
    const Material* currentMaterial_ = nullptr;
    std::vector<const ShaderProgram*> globalsApplied_;
    std::vector<Camera*> cameras_;  // this frame's, in order of depth
    std::shared_ptr<Material> fallback_;
    std::vector<Draw> opaque_, transparent_;
    std::vector<Batch> opaqueBatches_, transparentBatches_;
    std::vector<InstanceData> instances_;
    std::vector<std::shared_ptr<Mesh>> merged_;  // reused each frame
    size_t mergedUsed_ = 0;
};

}  // namespace engine
