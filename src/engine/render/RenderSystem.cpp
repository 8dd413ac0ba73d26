/*
 * Draws the world with OpenGL, once per camera in order of depth. For each camera the renderers
 * are filtered and culled into opaque and transparent draws, the lists are sorted, runs of like
 * draws become batches, the instance data is uploaded in one go, and the batches are submitted,
 * opaque ones first. Batches point into the draw lists and index the shared instance list, so
 * neither may change between batching and submitting. Program and material tracking restarts with
 * each camera, because light and view may differ.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/StableSortInPlace.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameGlobals.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Separate units let the shadow map stay bound while materials change the main texture.
constexpr GLint kMainTextureUnit = 0;
constexpr GLint kShadowMapUnit = 1;
constexpr size_t kWholeMesh = SIZE_MAX;  // a draw of every sub-mesh at once

// A layer outside 0 to 31 has no bit in the mask and is drawn by every camera; testing the range
// first also avoids an invalid shift. Layer 5 tests bit 0x20.
bool DrawsLayer(const Camera& camera, int layer) {
    return layer < 0 || layer > 31 || (camera.cullingMask & (1u << uint32_t(layer))) != 0;
}
}  // namespace

RenderSystem::RenderSystem(Engine& engine, TextureCache& textures)
    : engine_(engine), textures_(textures), fallback_(std::make_shared<Material>("Default", Color(1.f))) {
    pass_ = engine.drawPasses.Connect([this](Vec2 framebuffer) { Render(engine_.world, framebuffer); });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Render(World& world, Vec2 framebuffer) {
    // Reset once per frame, so the counts add up over all cameras.
    stats_ = {};
    gpu_.Sweep();
    textures_.Sweep();
    // Rendering comes after the frame's destroys, so the lists hold no object on its way out.
    cameras_ = world.Cameras();
    // Sorts a copy, leaving the world's list alone. Lower depths draw first and later cameras
    // paint over them; equal depths keep the world's order.
    StableSortInPlace(cameras_, [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras_) RenderCamera(*c, world.Renderers(), framebuffer);

    // Leave plain state for the passes after this one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(framebuffer.x), GLsizei(framebuffer.y));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Runs for each camera because the built-in light, used when there is no main one, leans with the
// view. Its fixed part is about 1.12 long and the view adds at most 0.3, so the sum cannot vanish
// before it is normalized.
void RenderSystem::PublishLight(Vec3 cameraForward) {
    Vec3 direction = glm::normalize(cameraForward * 0.3f + Vec3(0.4f, -1.f, 0.3f));
    Color color(1.f, 0.97f, 0.9f, 1.f), ambient(0.62f, 0.64f, 0.7f, 1.f);
    float intensity = 0.55f;
    if (Light* light = Light::Main()) {
        direction = light->Direction();
        color = light->color;
        ambient = light->ambientColor;
        intensity = light->intensity;
    }
    FrameGlobals& frame = engine_.state.Get<FrameGlobals>();
    frame.lightDirection = Vec4(direction, 0.f);
    frame.lightColor = color * intensity;
    frame.ambientColor = ambient;
}

void RenderSystem::RenderCamera(Camera& camera, const std::vector<Renderer*>& renderers, Vec2 framebuffer) {
    Vec4 viewport;
    if (camera.targetTexture) {
        // A target that cannot be bound skips the whole camera: it is not counted and postRender
        // is not emitted.
        if (!gpu_.BindTarget(camera.targetTexture)) return;
        viewport = camera.PixelRect();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const Vec4 r = camera.rect;
        // The rect holds fractions of the window: {0.5, 0, 0.5, 1} at 1280 by 720 becomes {640, 0,
        // 640, 720}, its right half.
        viewport = {r.x * framebuffer.x, r.y * framebuffer.y, r.z * framebuffer.x, r.w * framebuffer.y};
    }
    glViewport(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.z), GLsizei(viewport.w));
    // glClear ignores the viewport, so without the scissor box one camera's clear would wipe out
    // the others' parts of the window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.z), GLsizei(viewport.w));
    // glClear leaves depth untouched while depth writes are off, so they are turned on first.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        // Keeps the colours of earlier cameras but lets this one draw in front of everything.
        // Flags other than these two clear nothing.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ++stats_.cameras;
    PublishLight(camera.Owner().Forward());

    // The lists keep their room from frame to frame: a long tail makes thousands of draws.
    std::vector<Draw>& opaque = opaque_;
    std::vector<Draw>& transparent = transparent_;
    Collect(camera, renderers, opaque, transparent);
    // Brings equal draws together so they can be instanced, and keeps program and material changes
    // few. The depth test settles what is in front, so distance plays no part.
    std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
        return std::tuple(a.shader, a.material->Id(), a.mesh->Id(), a.subMesh, a.mirrored) <
               std::tuple(b.shader, b.material->Id(), b.mesh->Id(), b.subMesh, b.mirrored);
    });
    // The sorting order outranks distance; within one order the farthest goes first for blending.
    // Sub-meshes of one renderer share a distance, and the stable sort keeps their slot order.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    // Both batch lists index this one array, so it is emptied once here and uploaded only after
    // both are built.
    instances_.clear();
    mergedUsed_ = 0;
    std::vector<Batch>& opaqueBatches = opaqueBatches_;
    std::vector<Batch>& transparentBatches = transparentBatches_;
    AddBatches(opaque, false, opaqueBatches);
    AddBatches(transparent, true, transparentBatches);
    gpu_.UploadInstances(instances_);

    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    // Forces the first batch to set everything again: code run since the last camera may have
    // bound another program.
    current_ = nullptr;
    currentMaterial_ = nullptr;
    globalsApplied_.clear();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (const Batch& b : opaqueBatches) Submit(b, viewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so they cannot hide
    // one another.
    glDepthMask(GL_FALSE);
    for (const Batch& b : transparentBatches) Submit(b, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // Emptied, not freed, so that no mesh is held past its frame.
    opaque.clear();
    transparent.clear();
    opaqueBatches.clear();
    transparentBatches.clear();
    camera.postRender.Emit(camera);
}

void RenderSystem::Collect(Camera& camera, const std::vector<Renderer*>& renderers, std::vector<Draw>& opaque,
                           std::vector<Draw>& transparent) {
    const Shader* replacement = camera.ReplacementShader();
    const Vec3 eye = camera.Owner().Position();
    for (Renderer* r : renderers) {
        if (!r->Owner().ActiveInHierarchy() || !DrawsLayer(camera, r->Owner().Layer())) continue;
        // With a replacement shader only shadow casters are drawn; without one, renderers meant
        // only for shadows are left out.
        if (replacement ? !r->castShadows : r->shadowsOnly) continue;
        Mat4 model(1.f);
        // The renderer may choose its mesh by camera and also fills in `model`, so culling and
        // mirroring must come after this call.
        std::shared_ptr<const Mesh> mesh = r->MeshFor(camera, model);
        if (!mesh || mesh->indices.empty()) continue;
        if (!camera.CanSee(mesh->ComputeBounds(), model)) {
            ++stats_.culled;
            continue;
        }
        const auto& materials = r->SharedMaterials();
        // A negative determinant means the matrix mirrors. Scale {-1, 1, 1} does; {-1, -1, 1}
        // amounts to a half turn and does not.
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0.f;
        if (replacement) {
            // One shader for every slot: an opaque mesh goes down in a single draw.
            bool opaqueOnly = true;
            // A null slot also fails this test, since its sub-mesh must be skipped in the loop
            // below. An empty material list passes.
            for (const auto& m : materials) opaqueOnly = opaqueOnly && m && !m->transparent;
            if (opaqueOnly) {
                // The fallback material stands in for the real ones, so placements of one mesh
                // with different materials still sort together and become one batch.
                opaque.push_back(
                    {mesh, kWholeMesh, fallback_.get(), replacement, model, 0.f, r->sortingOrder, mirrored});
                continue;
            }
        }
        float distance = -1.f;  // measured only for transparent draws, which are sorted by it
        for (size_t i = 0; i < mesh->SubMeshCount(); ++i) {
            // When there are more sub-meshes than materials the last one repeats: three sub-meshes
            // with two materials use 0, 1, 1.
            const Material* m =
                materials.empty() ? fallback_.get() : materials[std::min(i, materials.size() - 1)].get();
            if (!m) continue;
            if (replacement && m->transparent) continue;
            if (m->transparent && distance < 0.f) {
                // Measured to the centre of the placed bounds, at most once per renderer; a
                // negative value means not yet measured.
                distance = glm::length(Vec3(model * Vec4(mesh->ComputeBounds().Center(), 1.f)) - eye);
            }
            Draw d{mesh,    i, m, replacement ? replacement : m->shader, model, distance, r->sortingOrder,
                   mirrored};
            (m->transparent ? transparent : opaque).push_back(std::move(d));
        }
    }
}

void RenderSystem::ApplyGlobals(const ShaderProgram& program) {
    // Uniform values stay with their program in OpenGL, so once per camera is enough even if
    // drawing switches away and back. The program must be in use when this is called.
    if (std::find(globalsApplied_.begin(), globalsApplied_.end(), &program) != globalsApplied_.end()) return;
    globalsApplied_.push_back(&program);
    const FrameGlobals& frame = engine_.state.Get<FrameGlobals>();
    const ShaderLocations& at = program.at;
    glUniform4fv(at.lightDirection, 1, glm::value_ptr(frame.lightDirection));
    glUniform4fv(at.lightColor, 1, glm::value_ptr(frame.lightColor));
    glUniform4fv(at.ambientColor, 1, glm::value_ptr(frame.ambientColor));
    glUniform1f(at.shadowOn, frame.shadowMap ? 1.f : 0.f);
    glUniformMatrix4fv(at.shadowMatrix, 1, GL_FALSE, glm::value_ptr(frame.shadowMatrix));
    glUniform1f(at.shadowBias, frame.shadowBias);
    glUniform1f(at.oneMinusShadowStrength, frame.oneMinusShadowStrength);
    // A negative location means the shader has no shadow map, so no texture is bound.
    if (at.shadowTex >= 0) {
        glActiveTexture(GL_TEXTURE0 + GLenum(kShadowMapUnit));
        glBindTexture(GL_TEXTURE_2D, frame.shadowMap ? gpu_.TargetTexture(frame.shadowMap) : 0);
        glUniform1i(at.shadowTex, kShadowMapUnit);
        // Back to unit 0, so later texture binds do not replace the shadow map.
        glActiveTexture(GL_TEXTURE0);
    }
}

// Turns a sorted list into batches by joining neighbours only, which preserves the order. For
// meshes A, A, B of one material, the opaque list gives two batches, A twice and B once; with
// `merge` all three become a single mesh.
void RenderSystem::AddBatches(const std::vector<Draw>& draws, bool merge, std::vector<Batch>& batches) {
    auto sameLook = [](const Draw& a, const Draw& b) {
        return a.shader == b.shader && a.material == b.material;
    };
    auto sameMesh = [](const Draw& a, const Draw& b) {
        return a.mesh == b.mesh && a.subMesh == b.subMesh && a.mirrored == b.mirrored;
    };
    for (size_t i = 0; i < draws.size();) {
        const Draw& d = draws[i];
        size_t end = i + 1;
        while (end < draws.size() && sameLook(draws[end], d) && sameMesh(draws[end], d)) ++end;
        if (merge) {
            size_t run = end;
            while (run < draws.size() && sameLook(draws[run], d)) ++run;
            if (run > end) {
                // Other meshes of the same look follow: one mesh of them all, in their order.
                instances_.push_back({Mat4(1.f), glm::mat3(1.f)});
                // Its faces are turned the right way round already.
                batches.push_back(
                    {&d, Merge(&draws[i], &draws[run]), kWholeMesh, instances_.size() - 1, 1, false});
                // The merged batch covers the draws from `i` up to `run`, repeated meshes
                // included, so all of them are passed over.
                i = run;
                continue;
            }
        }
        // firstInstance is the list's size before this batch's entries are added, so the batch
        // must be pushed ahead of the loop below.
        batches.push_back({&d, d.mesh, d.subMesh, instances_.size(), end - i, d.mirrored});
        // The inverse transpose keeps normals at right angles to their faces when the scale
        // differs between axes.
        for (size_t k = i; k < end; ++k)
            instances_.push_back({draws[k].model, glm::transpose(glm::inverse(glm::mat3(draws[k].model)))});
        i = end;
    }
}

std::shared_ptr<const Mesh> RenderSystem::Merge(const Draw* first, const Draw* last) {
    // Merged meshes come from a pool that is reused from the start for each camera. Within one
    // camera every merge takes its own, because all are filled before the first is drawn.
    if (mergedUsed_ == merged_.size()) merged_.push_back(std::make_shared<Mesh>("Merged"));
    Mesh& out = *merged_[mergedUsed_++];
    out.positions.clear();
    out.normals.clear();
    out.colors.clear();
    out.uvs.clear();
    out.indices.clear();
    for (const Draw* d = first; d != last; ++d) {
        const Mesh& m = *d->mesh;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d->model)));
        // Indices count within their own mesh and are shifted past the vertices already copied:
        // after a mesh of 4 vertices, index 2 becomes 6.
        const uint32_t base = uint32_t(out.positions.size());
        // Copies all the mesh's vertices, not just those its sub-mesh uses, so that one shift fits
        // every index. Missing normals, colours and texture coordinates get defaults to keep the
        // arrays equally long.
        for (size_t i = 0; i < m.VertexCount(); ++i) {
            out.positions.push_back(Vec3(d->model * Vec4(m.positions[i], 1.f)));
            out.normals.push_back(normalMatrix * (i < m.normals.size() ? m.normals[i] : Vec3(0.f, 1.f, 0.f)));
            out.colors.push_back(i < m.colors.size() ? m.colors[i] : Color(1.f));
            out.uvs.push_back(i < m.uvs.size() ? m.uvs[i] : Vec2(0.f));
        }
        const SubMesh s = m.GetSubMesh(d->subMesh);
        // Stops before an incomplete triangle: 7 indices give two triangles and the last index is
        // dropped.
        for (uint32_t k = s.firstIndex; k + 2 < s.firstIndex + s.indexCount; k += 3) {
            const uint32_t a = m.indices[k], b = m.indices[k + 1], c = m.indices[k + 2];
            // Mirroring reverses the winding, so two corners are swapped back. That lets mirrored
            // and plain draws share one mesh under a single front-face setting.
            out.indices.insert(out.indices.end(),
                               {base + a, base + (d->mirrored ? c : b), base + (d->mirrored ? b : c)});
        }
    }
    // The pooled mesh keeps its identity while its contents change, so the change has to be
    // announced.
    out.MarkChanged();
    return merged_[mergedUsed_ - 1];
}

void RenderSystem::Submit(const Batch& batch, const Mat4& viewProjection) {
    const Draw& d = *batch.draw;
    const ShaderProgram& program = gpu_.Program(*d.shader);
    const GlProgram& gl = program.gl;
    if (!gl.IsValid()) return;
    if (current_ != &program) {
        gl.Use();
        current_ = &program;
        // Material values belong to the program they were set on, so a new program needs them set
        // again even for the same material.
        currentMaterial_ = nullptr;
        glUniformMatrix4fv(program.at.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        ApplyGlobals(program);
    }
    if (currentMaterial_ != d.material) {
        if (currentMaterial_) {
            // Values of the previous material that this one does not set go back to zero.
            for (const Material::FloatValue& f : currentMaterial_->floats) {
                if (d.material->FindFloat(f.id)) continue;
                if (GLint u = program.FloatLocation(f.id); u >= 0) glUniform1f(u, 0.f);
            }
        }
        currentMaterial_ = d.material;
        if (d.material->doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        glUniform4fv(program.at.color, 1, glm::value_ptr(d.material->color));
        const GLuint texture = d.material->texture ? textures_.TextureFor(d.material->texture) : 0;
        // Tells the shader whether to sample. It is 0 both for a material without a texture and
        // when the cache returns none.
        glUniform1f(program.at.hasTexture, texture ? 1.f : 0.f);
        if (texture) {
            glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
            glBindTexture(GL_TEXTURE_2D, texture);
            glUniform1i(program.at.mainTex, kMainTextureUnit);
        }
        for (const Material::FloatValue& f : d.material->floats) {
            if (GLint u = program.FloatLocation(f.id); u >= 0) glUniform1f(u, f.value);
        }
    }
    // Front faces are clockwise on screen in this left-handed world; a mirroring matrix flips them.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    // The instanced draw call below counts from zero, so the batch's place in the shared instance
    // data is given here.
    gpu_.BindMesh(batch.mesh, batch.firstInstance);
    const SubMesh s = batch.subMesh == kWholeMesh ? SubMesh{0, uint32_t(batch.mesh->indices.size())}
                                                  : batch.mesh->GetSubMesh(batch.subMesh);
    if (s.indexCount == 0) return;
    // The offset is in bytes: a first index of 36 starts at byte 144.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(s.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(s.firstIndex) * sizeof(uint32_t)),
                            GLsizei(batch.instances));
    ++stats_.drawCalls;
    // Counts every instance: 36 indices drawn 10 times add 120 triangles.
    stats_.triangles += long(s.indexCount / 3 * batch.instances);
}

}  // namespace engine
