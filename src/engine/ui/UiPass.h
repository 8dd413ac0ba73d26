// Draws the UI over the frame: one dynamic vertex buffer holding every canvas's shapes, one draw
// call per batch (bitmap). The only part of the UI that calls GL.
//
//   Connection ui = ConnectUiPass(engine, textures);   // after the 3D pass; keep it while the window lives
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Engine;
class TextureCache;
class World;

class UiPass {
public:
    explicit UiPass(TextureCache& textures);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Draws the world's canvases into the bound framebuffer of `framebuffer` pixels.
    void Draw(const World& world, Vec2 framebuffer);
    int DrawCalls() const { return drawCalls_; }  // of the last Draw

private:
    void Init();

    TextureCache& textures_;
    GlProgram program_;
    GLint screenAt_ = -1, textureAt_ = -1;  // the program's uniforms, looked up once
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    UiElements elements_;
    UiMesh mesh_;
    int drawCalls_ = 0;
};

// Adds a UI pass to the engine's drawing passes; the pass lives as long as the connection.
[[nodiscard]] Connection ConnectUiPass(Engine& engine, TextureCache& textures);

}  // namespace engine
