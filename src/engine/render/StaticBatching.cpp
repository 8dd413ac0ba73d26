#include "engine/render/StaticBatching.h"

#include <map>
#include <memory>

#include "engine/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

size_t StaticBatching::Combine(SceneObject& root) {
    auto mesh = std::make_shared<Mesh>("Static Batch");
    std::vector<std::shared_ptr<Material>> materials;
    std::map<const Material*, std::vector<uint32_t>> indicesByMaterial;
    const Mat4 toRoot = root.WorldToLocalMatrix();
    size_t merged = 0;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!r->isStatic || !r->Enabled() || !r->mesh || r->SharedMaterials().empty()) continue;
        const Mesh& source = *r->mesh;
        const Mat4 m = toRoot * r->Owner().LocalToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const bool mirrored = glm::determinant(glm::mat3(m)) < 0.f;
        const uint32_t base = uint32_t(mesh->positions.size());
        for (size_t i = 0; i < source.VertexCount(); ++i) {
            mesh->positions.push_back(Vec3(m * Vec4(source.positions[i], 1.f)));
            const Vec3 n = i < source.normals.size() ? source.normals[i] : Vec3(0.f, 1.f, 0.f);
            mesh->normals.push_back(glm::normalize(normalMatrix * n));
            mesh->colors.push_back(i < source.colors.size() ? source.colors[i] : Color(1.f));
            mesh->uvs.push_back(i < source.uvs.size() ? source.uvs[i] : Vec2(0.f));
        }
        const auto& mats = r->SharedMaterials();
        for (size_t s = 0; s < source.SubMeshCount(); ++s) {
            const std::shared_ptr<Material>& material = mats[std::min(s, mats.size() - 1)];
            if (!material) continue;
            auto [it, fresh] = indicesByMaterial.try_emplace(material.get());
            if (fresh) materials.push_back(material);
            const SubMesh sub = source.GetSubMesh(s);
            for (uint32_t k = sub.firstIndex; k + 2 < sub.firstIndex + sub.indexCount; k += 3) {
                const uint32_t a = source.indices[k], b = source.indices[k + 1], c = source.indices[k + 2];
                it->second.insert(it->second.end(),
                                  {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
            }
        }
        r->SetEnabled(false);
        ++merged;
    }
    if (merged == 0) return 0;
    for (const auto& material : materials) {
        const std::vector<uint32_t>& indices = indicesByMaterial[material.get()];
        mesh->subMeshes.push_back({uint32_t(mesh->indices.size()), uint32_t(indices.size())});
        mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
    }
    mesh->MarkChanged();
    auto& batch = root.GetWorld().CreateObject("Static Batch", &root).AddComponent<MeshRenderer>();
    batch.mesh = mesh;
    batch.SetSharedMaterials(materials);
    return merged;
}

}  // namespace engine
