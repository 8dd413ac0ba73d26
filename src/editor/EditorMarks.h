// Square frames the editor lays on the level to point at things: the selection, the layout's
// problems, the click target. One component draws one kind, in one colour and size, at every
// point it is given; its frames are kept and reused as the points change.
//
//   marks.Show(points);   // after each change
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

class EditorMarks : public engine::Component {
public:
    engine::Color color{1.f, 0.45f, 0.1f, 1.f};
    float halfSize = 0.25f;  // level units from the centre to a side
    float height = 0.35f;    // above roads and eggs

    void Show(const std::vector<engine::Vec2>& points);
    // The rectangle's outline, or none.
    void Outline(std::optional<std::pair<engine::Vec2, engine::Vec2>> corners);

    // An unlit renderer of `mesh` in `color` on `o`.
    static engine::MeshRenderer& Drawn(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh,
                                       engine::Color color);
    // A square frame around its centre, `half` to a side.
    static std::shared_ptr<engine::Mesh> FrameMesh(float half);

private:
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<engine::Weak<engine::SceneObject>> frames_;
    std::vector<engine::Weak<engine::SceneObject>> outline_;  // its four sides
};

}  // namespace Orvo
