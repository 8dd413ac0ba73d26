/*
 * Bakes the static mesh renderers under a root into one mesh in the root's space, with one
 * sub-mesh per slot. Combine gives each material a slot, copies the transformed vertices and
 * appends the triangles to the slot's index list, and to a second list if they cast shadows. A
 * slot number indexes the materials and both lists alike, so the three must grow together. The
 * sources are disabled as they are copied, and the objects that replace them are created after the
 * walk.
 */
#include "engine/render/StaticBatching.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "engine/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// A material with nothing but a colour for its shader: its colour can go into the vertices.
bool IsPlain(const Material& m) {
    return !m.texture && m.floats.empty();
}

// The sub-mesh a material's triangles go to: plain ones of one shader and flags share one, every
// other material has its own.
using Slot =
    std::tuple<const Material*, const Shader*, bool, bool>;  // material, shader, transparent, double-sided

// The null pointer makes plain materials compare equal: a red and a blue one with the same shader
// and flags share a slot, while a textured one keeps its own.
Slot SlotOf(const Material& m) {
    return {IsPlain(m) ? nullptr : &m, m.shader, m.transparent, m.doubleSided};
}

// The slots' triangles one after another, a sub-mesh each.
void SetSubMeshes(Mesh& mesh, const std::vector<std::vector<uint32_t>>& slots) {
    for (const std::vector<uint32_t>& slot : slots) {
        // The start is read before the slot's indices are appended: slots of 6 and 3 indices
        // become {0, 6} and {6, 3}.
        mesh.subMeshes.push_back({uint32_t(mesh.indices.size()), uint32_t(slot.size())});
        mesh.indices.insert(mesh.indices.end(), slot.begin(), slot.end());
    }
    mesh.MarkChanged();
}

}  // namespace

size_t StaticBatching::Combine(SceneObject& root, float shadowsAbove) {
    auto mesh = std::make_shared<Mesh>("Static Batch");
    // One sub-mesh per plain look (its colours baked in) and per other material, in order of first use.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::vector<uint32_t>> indices, shadowIndices;
    std::map<Slot, size_t> slots;
    auto slotFor = [&](const std::shared_ptr<Material>& m) {
        // The next free index becomes the slot number, which the push_back below then fills.
        auto [it, fresh] = slots.try_emplace(SlotOf(*m), materials.size());
        if (fresh) {
            auto material = m;
            if (IsPlain(*m)) {
                // A white copy, since the colours go into the vertices and the shared original
                // must stay as it is. A later change to the original's colour does not reach the
                // batch.
                material = std::make_shared<Material>("Vertex Colours", Color(1.f), *m->shader);
                material->transparent = m->transparent;
                material->doubleSided = m->doubleSided;
            }
            materials.push_back(std::move(material));
            indices.emplace_back();
            shadowIndices.emplace_back();
        }
        return it->second;
    };

    const Mat4 toRoot = root.WorldToLocalMatrix();
    size_t merged = 0;
    std::vector<uint32_t> copied;  // where each source vertex went for the current sub-mesh
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!r->isStatic || !r->Enabled() || !r->mesh || r->SharedMaterials().empty()) continue;
        const Mesh& source = *r->mesh;
        const Mat4 m = toRoot * r->Owner().LocalToWorldMatrix();
        // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1,
        // 1), normal (1, 1, 0) becomes (0.5, 1, 0) before normalising.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const bool mirrored = glm::determinant(glm::mat3(m)) < 0.f;
        const auto& mats = r->SharedMaterials();
        for (size_t s = 0; s < source.SubMeshCount(); ++s) {
            const std::shared_ptr<Material>& material = mats[std::min(s, mats.size() - 1)];
            if (!material) continue;
            const size_t slot = slotFor(material);
            // Each sub-mesh gets its own copies of the vertices it uses, coloured by its material.
            const Color tint = IsPlain(*material) ? material->color : Color(1.f);
            copied.assign(source.VertexCount(), UINT32_MAX);
            // Returns the vertex's index in the merged mesh, copying it on first use only, so
            // triangles of one sub-mesh go on sharing corners.
            auto vertex = [&](uint32_t i) {
                if (copied[i] != UINT32_MAX) return copied[i];
                copied[i] = uint32_t(mesh->positions.size());
                mesh->positions.push_back(Vec3(m * Vec4(source.positions[i], 1.f)));
                const Vec3 n = i < source.normals.size() ? source.normals[i] : Vec3(0.f, 1.f, 0.f);
                mesh->normals.push_back(glm::normalize(normalMatrix * n));
                mesh->colors.push_back((i < source.colors.size() ? source.colors[i] : Color(1.f)) * tint);
                mesh->uvs.push_back(i < source.uvs.size() ? source.uvs[i] : Vec2(0.f));
                return copied[i];
            };
            const bool casts = r->castShadows && !material->transparent;
            const SubMesh sub = source.GetSubMesh(s);
            // Whole triangles only: of 7 indices, those at 0 and 3 start one and the last is
            // dropped.
            for (uint32_t k = sub.firstIndex; k + 2 < sub.firstIndex + sub.indexCount; k += 3) {
                const uint32_t a = vertex(source.indices[k]), b = vertex(source.indices[k + 1]),
                               c = vertex(source.indices[k + 2]);
                // Mirroring reverses the winding, so two corners swap to keep the front face in
                // front.
                const std::initializer_list<uint32_t> triangle{a, mirrored ? c : b, mirrored ? b : c};
                indices[slot].insert(indices[slot].end(), triangle);
                const auto& p = mesh->positions;
                // The highest corner decides, measured in the root's space: with a limit of 0, a
                // triangle lying flat at 0 is left out, one reaching 0.5 is kept.
                if (casts && std::max({p[a].y, p[b].y, p[c].y}) > shadowsAbove)
                    shadowIndices[slot].insert(shadowIndices[slot].end(), triangle);
            }
        }
        // Keeps the source from being drawn beside its copy, and makes a later Combine pass over
        // it.
        r->SetEnabled(false);
        ++merged;
    }
    if (merged == 0) return 0;
    auto shadows = std::make_shared<Mesh>("Static Shadows");
    // All positions are copied, so the same indices are valid in both meshes.
    shadows->positions = mesh->positions;
    SetSubMeshes(*mesh, indices);
    // Slots without shadow triangles stay as empty sub-meshes, which keeps sub-mesh and material
    // numbers in step.
    SetSubMeshes(*shadows, shadowIndices);
    auto& batch = root.GetWorld().CreateObject("Static Batch", &root).AddComponent<MeshRenderer>();
    batch.mesh = mesh;
    batch.SetSharedMaterials(materials);
    // The separate shadow mesh casts instead, without the triangles at or below the limit.
    batch.castShadows = false;
    if (!shadows->indices.empty()) {
        auto& caster = root.GetWorld().CreateObject("Static Shadows", &root).AddComponent<MeshRenderer>();
        caster.mesh = shadows;
        caster.SetSharedMaterials(materials);
        caster.shadowsOnly = true;
    }
    return merged;
}

}  // namespace engine
