// One grass field of a level: the light cap with rounded corners and the dark band along its
// front that reads as the field's thickness from the tilted camera. The geometry is FieldShape's;
// this component puts it into the two renderers of the field template ("Field").
//
//   SceneObject* made = world.Instantiate(world.FindTemplate(WorldTemplateName::Field), &level);
//   Field* field = made->GetComponent<Field>();
//   field->Make(data.points, data.radius, theme);
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

class Theme;

class Field : public engine::Component {
public:
    engine::MeshRenderer* capRenderer = nullptr;   // gets the theme's fieldLight
    engine::MeshRenderer* sideRenderer = nullptr;  // gets the theme's fieldDark

    // Builds both meshes; `points` needs at least 2 entries (fewer give empty meshes).
    void Make(const std::vector<engine::Vec2>& points, const std::vector<float>& radius, const Theme& theme);

    // A flat mesh in the level plane, every triangle turned to face up.
    static std::shared_ptr<engine::Mesh> FlatMesh(const char* name, const std::vector<engine::Vec3>& vertices,
                                                  const std::vector<int32_t>& triangles);
};

}  // namespace Orvo
