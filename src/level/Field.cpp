/*
 * Turns a field outline into renderer meshes: Make sets the theme's materials, gets cap and band
 * from FieldShape and passes each through FlatMesh. Cap points arrive in level coordinates and are
 * laid at y = 0 with level y as scene z, while the band is already in scene form. A null renderer
 * just skips its part.
 */
#include "level/Field.h"

#include "level/FieldShape.h"
#include "level/Theme.h"

namespace Orvo {

std::shared_ptr<engine::Mesh> Field::FlatMesh(const char* name, const std::vector<engine::Vec3>& vertices,
                                              const std::vector<int32_t>& triangles) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->positions = vertices;
    mesh->normals.assign(vertices.size(), engine::Vec3(0.f, 1.f, 0.f));
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const auto a = uint32_t(triangles[k]), b = uint32_t(triangles[k + 1]), c = uint32_t(triangles[k + 2]);
        // The ear clipper and the strip alternate their turn; the renderer culls faces turned away.
        const bool up = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]).y >= 0.f;
        // Swapping b and c reverses the winding: (0,0,0), (1,0,0), (0,0,1) has a cross product
        // with y = -1, so it is stored as a, c, b.
        mesh->indices.insert(mesh->indices.end(), {a, up ? b : c, up ? c : b});
    }
    mesh->colors.assign(vertices.size(), engine::Color(1.f));
    mesh->uvs.assign(vertices.size(), engine::Vec2(0.f));
    mesh->MarkChanged();
    return mesh;
}

void Field::Make(const std::vector<engine::Vec2>& points, const std::vector<float>& radius,
                 const Theme& theme) {
    if (capRenderer) capRenderer->SetSharedMaterial(theme.fieldLight);
    if (sideRenderer) sideRenderer->SetSharedMaterial(theme.fieldDark);
    const FieldShape shape = FieldShape::Make(points, radius);
    std::vector<engine::Vec3> cap;
    cap.reserve(shape.capVertices.size());
    for (engine::Vec2 p : shape.capVertices) cap.emplace_back(p.x, 0.f, p.y);
    if (capRenderer) capRenderer->mesh = FlatMesh("Field Cap", cap, shape.capTriangles);
    if (sideRenderer) sideRenderer->mesh = FlatMesh("Field Side", shape.sideVertices, shape.sideTriangles);
}

}  // namespace Orvo
