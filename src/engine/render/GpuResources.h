// The GL side of meshes, render targets and shaders for one GL context: uploaded on first use,
// refreshed when a mesh changes, freed once nothing holds the CPU object any more. Bitmaps have
// their own TextureCache, which the UI pass shares.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLocations.h"

namespace engine {

// A shader's linked program and where it takes the values the render system sets.
struct ShaderProgram {
    ShaderProgram(GlProgram program, ShaderLocations locations) : gl(std::move(program)), at(locations) {}

    GlProgram gl;
    ShaderLocations at;

    // Where the program takes a material float, looked up by its name the first time; -1: nowhere.
    GLint FloatLocation(Material::FloatId id) const;

private:
    static constexpr GLint kUnresolved = -2;
    mutable std::vector<GLint> floatLocations_;  // by float id
};

// What one instance of an instanced draw reads: its placement and the matrix for its normals.
struct InstanceData {
    Mat4 model;
    glm::mat3 normal;
};

class GpuResources {
public:
    GpuResources() = default;
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    // The linked program of `shader`; invalid (and logged once) if it does not compile.
    const ShaderProgram& Program(const Shader& shader);
    // Binds the vertex array of `mesh`, uploading it first if it is new or changed, with its
    // instance attributes reading the uploaded instances from `firstInstance` on.
    void BindMesh(const std::shared_ptr<const Mesh>& mesh, size_t firstInstance);
    // Replaces the instances that draws read (one buffer, refilled for every camera).
    void UploadInstances(std::span<const InstanceData> instances);
    // Binds the framebuffer of `target` (creating it on first use); false if it is incomplete.
    bool BindTarget(const std::shared_ptr<RenderTexture>& target);
    // The texture to sample from `target`: its colour image, or its depth image for Depth targets.
    GLuint TargetTexture(const std::shared_ptr<RenderTexture>& target);
    // Frees the GPU copies whose CPU objects are gone.
    void Sweep();

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
    };
    struct GpuTarget {
        std::weak_ptr<RenderTexture> source;
        GLuint fbo = 0, color = 0, depth = 0;
        bool complete = false;
    };
    static void Free(GpuMesh& m);
    static void Free(GpuTarget& t);
    GpuTarget& Target(const std::shared_ptr<RenderTexture>& target);

    std::unordered_map<const Shader*, ShaderProgram> programs_;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTarget> targets_;
    GLuint instances_ = 0;
    std::vector<float> staging_;  // interleaved vertices on their way up, kept for the next mesh
};

}  // namespace engine
