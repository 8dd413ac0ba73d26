// A flat top-down drawing of the running level (roads, eggs, arrows, the leader and its tail) so
// that a level can be played in the desktop window before the 3D renderer exists. It follows the
// gameplay camera's look-at point and shows the level's full width.
//
//   app::PlanView plan(engine);   // draws after every frame while it lives
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/GlProgram.h"

namespace app {

class PlanView {
public:
    explicit PlanView(engine::Engine& engine);
    ~PlanView();
    PlanView(const PlanView&) = delete;
    PlanView& operator=(const PlanView&) = delete;

private:
    struct Vertex {
        engine::Vec2 position;  // level plane
        engine::Color color;
    };
    void Draw(engine::Vec2 framebuffer);
    void Flush(GLenum mode, float pointSize, std::vector<Vertex>& vertices);

    engine::GlProgram program_;
    GLuint buffer_ = 0;
    GLuint vertexArray_ = 0;
    engine::Connection pass_;
};

}  // namespace app
