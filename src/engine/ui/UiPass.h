// Draws the UI over the frame: one dynamic vertex buffer holding every canvas's shapes, one draw
// call per batch (bitmap). The only part of the UI that calls GL.
//
//   Connection ui = ConnectUiPass(engine);   // after the 3D pass; keep it while the window lives
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Engine;
class Texture;
class World;

class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Draws the world's canvases into the bound framebuffer of `framebuffer` pixels.
    void Draw(const World& world, Vec2 framebuffer);
    int DrawCalls() const { return drawCalls_; }  // of the last Draw

private:
    struct Upload {
        unsigned version = 0;
        std::unique_ptr<Texture> texture;
        bool used = false;
    };
    void Init();
    Texture& TextureFor(const Bitmap& bitmap);

    GlProgram program_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    UiMesh mesh_;
    std::map<uint64_t, Upload> textures_;  // by bitmap serial
    int drawCalls_ = 0;
};

// Adds a UI pass to the engine's drawing passes; the pass lives as long as the connection.
[[nodiscard]] Connection ConnectUiPass(Engine& engine);

}  // namespace engine
