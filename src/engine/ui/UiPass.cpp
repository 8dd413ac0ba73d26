/*
 * Renders the UI mesh with one shader program and one set of buffers. Each Draw collects the
 * elements, rebuilds the mesh, uploads it whole and then issues one indexed call per batch, in
 * batch order, so later shapes cover earlier ones. The GL objects are made by the first Draw that
 * has something to show. Draw and the destructor both need the GL context to be current.
 */
#include "engine/ui/UiPass.h"

#include <GLES3/gl3.h>

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Maps screen pixels with y up to clip space: on a screen 1920 wide, x = 0 gives -1, 960 gives 0
// and 1440 gives 0.5.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSdf;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vSdf;
void main() {
    vUv = aUv;
    vColor = aColor;
    vSdf = aSdf;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Text samples a distance field: the edge sits at 0.5, smoothed over about one screen pixel.
const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vSdf;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (vSdf > 0.5) {
        float w = max(fwidth(t.a) * 0.7, 0.002);
        fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, t.a));
    } else {
        fragColor = t * vColor;
    }
}
)";

}  // namespace

UiPass::UiPass(TextureCache& textures) : textures_(textures) {}

UiPass::~UiPass() {
    // The names stay 0 if Init never ran, and then no GL call is made here.
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void UiPass::Init() {
    program_ = GlProgram("ui", kVertex, kFragment);
    screenAt_ = program_.Uniform("uScreen");
    textureAt_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the index buffer binding and, for each attribute, the array buffer
    // bound when its pointer is set. Both buffers must therefore be bound after this line and
    // before the pointers.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = GLsizei(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, sdf));
    glBindVertexArray(0);
}

void UiPass::Draw(const World& world, Vec2 framebuffer) {
    drawCalls_ = 0;
    elements_.Collect(world);
    BuildUiMesh(elements_, mesh_);
    textures_.Sweep();  // after the rebuild let go of last frame's bitmaps
    // Leaving here comes after the sweep, so textures are still released on frames with no UI.
    if (mesh_.Batches().empty() || framebuffer.x <= 0.f || framebuffer.y <= 0.f) return;
    if (!vao_) Init();
    // Init has set vao_ even if the program failed to build, so a failed build is not tried again
    // on later frames.
    if (!program_.IsValid()) return;

    // Depth testing and culling are noted here and switched back on at the end if they were on.
    // The UI is flat and a mirrored element has reversed winding, so either test could drop its
    // triangles.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque frame keeps it opaque: source 0.5
    // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    glUniform2f(screenAt_, framebuffer.x, framebuffer.y);
    glUniform1i(textureAt_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh_.Vertices().size() * sizeof(UiVertex)),
                 mesh_.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh_.Indices().size() * sizeof(uint32_t)),
                 mesh_.Indices().data(), GL_STREAM_DRAW);
    for (const UiBatch& batch : mesh_.Batches()) {
        glBindTexture(GL_TEXTURE_2D, textures_.TextureFor(batch.bitmap));
        // The offset is in bytes: firstIndex 6 starts at byte 24. Indices count from the start of
        // the whole vertex buffer, so batches need no base vertex.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       (void*)(uintptr_t(batch.firstIndex) * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    if (depth) glEnable(GL_DEPTH_TEST);
    if (cull) glEnable(GL_CULL_FACE);
}

Connection ConnectUiPass(Engine& engine, TextureCache& textures) {
    auto pass = std::make_shared<UiPass>(textures);
    World* world = &engine.world;
    // The callback shares ownership of the pass, which keeps it alive while connected. The world
    // and the texture cache are held by plain pointer and reference, so they must outlive the
    // connection.
    return engine.drawPasses.Connect([pass, world](Vec2 framebuffer) { pass->Draw(*world, framebuffer); });
}

}  // namespace engine
