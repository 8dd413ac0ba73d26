/*
 * Draws the running level as flat coloured shapes in a draw pass of the engine. The constructor
 * records the vertex layout and connects Draw, which reads the gameplay objects afresh each time,
 * gathers vertices in level units and hands them over in batches. Flush uploads one batch into the
 * shared buffer, draws it and empties the list. Nothing of the level is kept between frames, and
 * the order of the batches decides what lies on top.
 */
#include "app/PlanView.h"

#include "gameplay/Animal.h"
#include "gameplay/CameraController.h"
#include "gameplay/Character.h"
#include "gameplay/Egg.h"
#include "gameplay/Gameplay.h"
#include "level/Level.h"
#include "level/Node.h"
#include "level/Path.h"

namespace app {

namespace {
// The centre lands in the middle of the view and scale turns level units into clip units, so no
// matrix is needed.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
uniform vec2 center;
uniform vec2 scale;
uniform float pointSize;
out vec4 vColor;
void main() {
    gl_Position = vec4((position - center) * scale, 0.0, 1.0);
    gl_PointSize = pointSize;
    vColor = color;
}
)";
// gl_PointCoord runs from 0 to 1 across a point, so dropping what is over 0.5 from its middle
// leaves a disc. It has no meaning for triangles, hence the switch.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
uniform bool roundPoints;
out vec4 fragColor;
void main() {
    if (roundPoints && length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
    fragColor = vColor;
}
)";

const engine::Color kRoad{0.45f, 0.42f, 0.38f, 1.f};
const engine::Color kBridge{0.62f, 0.45f, 0.28f, 1.f};
const engine::Color kEgg{1.f, 0.97f, 0.86f, 1.f};
const engine::Color kCoin{1.f, 0.8f, 0.1f, 1.f};
const engine::Color kArrow{0.2f, 0.9f, 0.3f, 1.f};
const engine::Color kLeader{0.9f, 0.2f, 0.15f, 1.f};
const engine::Color kTail{1.f, 1.f, 1.f, 1.f};
// Matched by index with character.arrows, so it must have an entry for each arrow there.
const engine::Vec2 kArrowDirections[4] = {{-1.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}};

engine::Vec2 Plane(engine::Vec3 p) {
    return {p.x, p.z};
}
}  // namespace

PlanView::PlanView(engine::Engine& engine) : program_("plan view", kVertex, kFragment) {
    glGenBuffers(1, &buffer_);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    // The vertex array records this layout together with the buffer bound now, so Draw need not
    // repeat it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // The callback holds this, so the view must stay at one address while connected; copying is
    // deleted.
    pass_ = engine.drawPasses.Connect([this](engine::Vec2 size) { Draw(size); });
}

// Needs the GL context to be current still.
PlanView::~PlanView() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

void PlanView::Flush(GLenum mode, float pointSize, std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    glUniform1f(program_.Uniform("pointSize"), pointSize);
    glUniform1i(program_.Uniform("roundPoints"), mode == GL_POINTS);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, GLsizei(vertices.size()));
    vertices.clear();
}

void PlanView::Draw(engine::Vec2 framebuffer) {
    const Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    if (!program_.IsValid() || !gameplay || !gameplay->level || !gameplay->character ||
        !gameplay->cameraController || framebuffer.x <= 0.f || framebuffer.y <= 0.f)
        return;
    const Orvo::CameraController& camera = *gameplay->cameraController;
    const Orvo::Character& character = *gameplay->character;
    // The level's width (the camera's stored bounds lie 2 inside it) plus a unit each side.
    const float width = std::max(camera.maxx - camera.minx + 6.f, 4.f);
    const float unitsPerNdc = width / 2.f;
    // Units stay square on screen: at 540x960 and a width of 10 the scale is 0.2 by 0.1125, and a
    // unit covers 54 pixels both ways.
    const engine::Vec2 scale(1.f / unitsPerNdc, framebuffer.x / framebuffer.y / unitsPerNdc);
    const float pixelsPerUnit = framebuffer.x / width;

    program_.Use();
    glUniform2f(program_.Uniform("center"), camera.lookAt.x, camera.lookAt.z);
    glUniform2f(program_.Uniform("scale"), scale.x, scale.y);
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array, and glBufferData in Flush writes
    // to whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);

    std::vector<Vertex> v;
    // A strip of road width for every segment of every path, from its node to its node.
    auto quad = [&v](engine::Vec2 a, engine::Vec2 b, float halfWidth, engine::Color c) {
        const engine::Vec2 d = b - a;
        // A zero length, as when a path's end point lies on its node, would divide by zero in the
        // normal below.
        if (glm::length(d) <= 0.f) return;
        const engine::Vec2 n = engine::Vec2(-d.y, d.x) / glm::length(d) * halfWidth;
        // Two triangles that share the diagonal from a - n to b + n.
        for (engine::Vec2 p : {a - n, a + n, b + n, a - n, b + n, b - n}) v.push_back({p, c});
    };
    for (const auto& path : gameplay->level->Paths()) {
        const auto& p = path->points;
        if (p.empty()) continue;
        quad(path->a->pos, Plane(p.front()), 0.2f, kRoad);
        for (size_t i = 1; i < p.size(); ++i) {
            // The height of the segment's far point alone decides its colour.
            quad(Plane(p[i - 1]), Plane(p[i]), 0.2f, std::abs(p[i].y) > 0.05f ? kBridge : kRoad);
        }
        quad(Plane(p.back()), path->b->pos, 0.2f, kRoad);
    }
    // Arrows at the waiting node.
    for (size_t i = 0; i < character.arrows.size(); ++i) {
        const engine::SceneObject* arrow = character.arrows[i];
        if (!arrow || !arrow->ActiveInHierarchy()) continue;
        const engine::Vec2 at = Plane(arrow->Position());
        const engine::Vec2 d = kArrowDirections[i], n(-d.y, d.x);
        // A triangle with its tip one unit out from the arrow object and a base half a unit out,
        // half a unit wide.
        for (engine::Vec2 p : {at + d * 1.0f, at + d * 0.5f + n * 0.25f, at + d * 0.5f - n * 0.25f})
            v.push_back({p, kArrow});
    }
    Flush(GL_TRIANGLES, 1.f, v);
    // Round joints at the nodes, then eggs, tail and leader on top.
    for (const Orvo::Node* node : gameplay->level->Nodes()) v.push_back({node->pos, kRoad});
    // 0.4 is the full width of the strips, twice their half width of 0.2, so the discs fill the
    // gaps where strips meet at an angle.
    Flush(GL_POINTS, 0.4f * pixelsPerUnit, v);
    for (const auto& path : gameplay->level->Paths()) {
        for (const auto& egg : path->eggs) {
            if (!egg || !egg->ActiveInHierarchy()) continue;
            const auto* e = egg->GetComponent<Orvo::Egg>();
            v.push_back({Plane(egg->Position()), e && e->IsCoin() ? kCoin : kEgg});
        }
    }
    Flush(GL_POINTS, 0.2f * pixelsPerUnit, v);
    // Counts down so that the leader, index 0, is drawn last and covers the tail. The test comes
    // before the decrement, so an empty list ends at once.
    for (size_t i = character.animals.size(); i-- > 0;) {
        v.push_back({Plane(character.animals[i]->Owner().Position()), i == 0 ? kLeader : kTail});
    }
    Flush(GL_POINTS, 0.35f * pixelsPerUnit, v);
    glBindVertexArray(0);
}

}  // namespace app
