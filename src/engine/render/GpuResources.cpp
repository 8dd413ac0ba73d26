/*
 * Keeps the GL copies of meshes, render textures and shader programs, each made when first asked
 * for. UploadInstances fills one shared buffer and BindMesh then points a mesh's vertex array into
 * it, so the upload has to come before the binds. Meshes and targets are cached by the CPU
 * object's id and refer to it through a weak pointer, so the cache keeps nothing alive, and Sweep
 * frees the entries whose object has gone. Programs are keyed by shader address and stay until
 * this object is destroyed. The calls need the GL context that made the names to be current.
 */
#include "engine/render/GpuResources.h"

#include <cstddef>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 12;    // position 3, normal 3, colour 4, uv 2
constexpr GLuint kModelAttribute = 4;   // four columns
constexpr GLuint kNormalAttribute = 8;  // three columns

// OpenGL ES 3.0 draws have no base instance, so the first instance is chosen by moving the
// attribute pointers. With tightly packed floats an instance takes 64 + 36 = 100 bytes, so
// firstInstance 3 starts reading at byte 300. The pointers take whichever buffer is bound to
// GL_ARRAY_BUFFER at the time of the call, so the caller binds instances_ first.
void PointInstances(size_t firstInstance) {
    const GLsizei stride = sizeof(InstanceData);
    const size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        const size_t offset = base + offsetof(InstanceData, model) + column * sizeof(Vec4);
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    }
    for (GLuint column = 0; column < 3; ++column) {
        const size_t offset = base + offsetof(InstanceData, normal) + column * sizeof(glm::vec3);
        glVertexAttribPointer(kNormalAttribute + column, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    }
}
}  // namespace

GpuResources::~GpuResources() {
    for (auto& [id, m] : meshes_) Free(m);
    for (auto& [id, t] : targets_) Free(t);
    if (instances_) glDeleteBuffers(1, &instances_);
}

GLint ShaderProgram::FloatLocation(Material::FloatId id) const {
    // New slots hold kUnresolved (-2), which differs from GL's -1 for a missing uniform, so a name
    // the program lacks is also looked up just once.
    if (id >= floatLocations_.size()) floatLocations_.resize(id + 1, kUnresolved);
    if (floatLocations_[id] == kUnresolved) floatLocations_[id] = gl.Uniform(Material::FloatName(id));
    return floatLocations_[id];
}

const ShaderProgram& GpuResources::Program(const Shader& shader) {
    auto it = programs_.find(&shader);
    if (it == programs_.end()) {
        GlProgram gl(shader.Name(), shader.VertexSource(), shader.FragmentSource());
        // The locations are read before the next line moves the program away.
        ShaderLocations at(gl);
        it = programs_.emplace(&shader, ShaderProgram(std::move(gl), at)).first;
    }
    return it->second;
}

void GpuResources::UploadInstances(std::span<const InstanceData> instances) {
    if (!instances_) glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Respecifies the whole store but keeps the buffer name, so vertex arrays that already point
    // at the buffer stay valid.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

void GpuResources::BindMesh(const std::shared_ptr<const Mesh>& mesh, size_t firstInstance) {
    GpuMesh& m = meshes_[mesh->Id()];
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        m.source = mesh;
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        // Attributes 4 to 10 are the seven matrix columns; divisor 1 advances them once per
        // instance instead of per vertex. Both settings are stored in the vertex array, so they
        // are made once.
        for (GLuint a = kModelAttribute; a < kNormalAttribute + 3; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Runs before the version check because firstInstance can differ between draws of an unchanged
    // mesh.
    PointInstances(firstInstance);
    // A new entry has version 0 while a mesh starts at 1, so the first bind falls through to the
    // upload.
    if (m.version == mesh->Version()) return;
    m.version = mesh->Version();
    const size_t n = mesh->VertexCount();
    std::vector<float>& data = staging_;
    data.resize(n * kFloatsPerVertex);
    for (size_t i = 0; i < n; ++i) {
        float* v = &data[i * kFloatsPerVertex];
        const Vec3 p = mesh->positions[i];
        // Attribute arrays shorter than the positions are filled up here with an upward normal,
        // white and a zero UV, without touching the mesh.
        const Vec3 nrm = i < mesh->normals.size() ? mesh->normals[i] : Vec3(0.f, 1.f, 0.f);
        const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color(1.f);
        const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0.f);
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z,
                                                c.r, c.g, c.b, c.a,   uv.x,  uv.y};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    // The index buffer binding belongs to the vertex array, so m.vao must still be bound here;
    // later binds then bring the indices along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_DYNAMIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Must match the order of the values packed above: the attributes start at floats 0, 3, 6 and
    // 10, so the UV begins at byte 40 of a 48-byte vertex.
    const int sizes[] = {3, 3, 4, 2};
    size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += size_t(sizes[attribute]);
    }
}

// Size, format and depth bits are read only when the entry is created. That call also leaves the
// new framebuffer bound, while later calls return early and change no GL state.
GpuResources::GpuTarget& GpuResources::Target(const std::shared_ptr<RenderTexture>& target) {
    GpuTarget& t = targets_[target->Id()];
    if (t.fbo) return t;
    t.source = target;
    const int w = target->Width(), h = target->Height();
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (target->Format() == RenderTextureFormat::Color) {
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and with level 0 alone the texture would
        // be incomplete when sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    }
    if (target->DepthBits() > 0) {
        // Internal format and data type have to agree: 16 bits or fewer use the 16-bit pair, while
        // 24 or 32 both give the 24-bit one.
        const bool deep = target->DepthBits() > 16;
        glGenTextures(1, &t.depth);
        glBindTexture(GL_TEXTURE_2D, t.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, deep ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, w, h, 0,
                     GL_DEPTH_COMPONENT, deep ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
        // Point filtering: depth values are compared, not blended.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    }
    // With no colour image, colour output and reads are switched off. This is state of the
    // framebuffer itself, so it needs setting only once.
    if (!t.color) {
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    t.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Logged once per target, since the entry keeps its framebuffer and later calls return before
    // the check.
    if (!t.complete) Log::Error(Format("Render texture {0}x{1} is not usable on this GPU", w, h));
    return t;
}

bool GpuResources::BindTarget(const std::shared_ptr<RenderTexture>& target) {
    GpuTarget& t = Target(target);
    // Needed even after Target, which binds the framebuffer only when it creates it.
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    return t.complete;
}

GLuint GpuResources::TargetTexture(const std::shared_ptr<RenderTexture>& target) {
    GpuTarget& t = Target(target);
    return t.color ? t.color : t.depth;
}

void GpuResources::Free(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    // Resetting the names makes a second Free harmless, and version 0 would force a fresh upload.
    m = {};
}

void GpuResources::Free(GpuTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteTextures(1, &t.depth);
    t = {};
}

// Erasing gives back the next iterator, so the loops advance by hand only past entries they keep.
void GpuResources::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        Free(it->second);
        it = meshes_.erase(it);
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        Free(it->second);
        it = targets_.erase(it);
    }
}

}  // namespace engine
