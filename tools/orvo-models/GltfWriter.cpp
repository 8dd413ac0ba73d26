/*
 * Turns a draft into a tinygltf model in memory and saves it as one binary file. WriteGlb creates
 * the single buffer, copies the materials, then walks the nodes; for each one AddMesh converts the
 * slots and Add appends their raw data to that buffer. Materials, nodes and children are linked by
 * index, so materials and nodes keep the draft's order. The x mirroring is spread over positions,
 * normals, triangle order, translations and rotations, and these must change together.
 */
#include "GltfWriter.h"

#include "engine/render/TinyGltf.h"

#include <cfloat>
#include <cstdio>
#include <cstring>

namespace models {

namespace {
using engine::Vec3;

struct Writer {
    tinygltf::Model gltf;
    // Needs buffers[0] to exist, so WriteGlb adds the buffer before the first mesh.
    std::vector<unsigned char>& bytes() { return gltf.buffers[0].data; }

    // Appends `data` as a buffer view and accessor; returns the accessor index.
    int Add(const void* data, size_t size, int componentType, int type, size_t count, int target,
            const std::vector<double>& min = {}, const std::vector<double>& max = {}) {
        while (bytes().size() % 4) bytes().push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Read after the padding and before the data goes in: glTF wants offsets that are a
        // multiple of the component size, which is 4 for the floats and 32-bit indices used here.
        view.byteOffset = bytes().size();
        view.byteLength = size;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        bytes().insert(bytes().end(), p, p + size);
        gltf.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = int(gltf.bufferViews.size() - 1);
        a.componentType = componentType;
        a.type = type;
        a.count = count;
        a.minValues = min;
        a.maxValues = max;
        gltf.accessors.push_back(a);
        return int(gltf.accessors.size() - 1);
    }

    // Makes one primitive per filled slot, since a glTF primitive has a single material. Returns
    // the mesh index, or -1 for a node without geometry, which tinygltf takes as no mesh.
    int AddMesh(const DraftNode& node, const std::vector<DraftMaterial>& materials) {
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const DraftSlot& slot : node.slots) {
            const engine::Mesh& m = slot.mesh;
            if (m.indices.empty()) continue;
            std::vector<float> positions, normals;
            Vec3 lo(FLT_MAX), hi(-FLT_MAX);
            for (size_t i = 0; i < m.VertexCount(); ++i) {
                const Vec3 p(-m.positions[i].x, m.positions[i].y, m.positions[i].z);
                // The bounds come from the mirrored point, because negating x swaps the ends: 0.1
                // to 0.3 becomes -0.3 to -0.1. glTF requires them for POSITION.
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                positions.insert(positions.end(), {p.x, p.y, p.z});
                normals.insert(normals.end(), {-m.normals[i].x, m.normals[i].y, m.normals[i].z});
            }
            // Mirroring turns the faces inside out; swapping two corners turns them back.
            std::vector<uint32_t> indices;
            for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                // Triangle 0, 1, 2 is written as 0, 2, 1.
                indices.insert(indices.end(), {m.indices[t], m.indices[t + 2], m.indices[t + 1]});
            }
            tinygltf::Primitive prim;
            prim.mode = TINYGLTF_MODE_TRIANGLES;
            prim.attributes["POSITION"] =
                Add(positions.data(), positions.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                    m.VertexCount(), TINYGLTF_TARGET_ARRAY_BUFFER, {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
            prim.attributes["NORMAL"] =
                Add(normals.data(), normals.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                    m.VertexCount(), TINYGLTF_TARGET_ARRAY_BUFFER);
            // Vertex colours only where a slot paints its parts in several colours.
            bool painted = false;
            // Part starts a slot in white, and glTF multiplies COLOR_0 by the material colour, so
            // an all-white slot looks the same without the attribute.
            for (const engine::Color& c : m.colors) painted = painted || c != engine::Color(1.f);
            if (painted) {
                std::vector<float> colors;
                for (const engine::Color& c : m.colors) colors.insert(colors.end(), {c.r, c.g, c.b, c.a});
                prim.attributes["COLOR_0"] =
                    Add(colors.data(), colors.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                        m.VertexCount(), TINYGLTF_TARGET_ARRAY_BUFFER);
            }
            prim.indices = Add(indices.data(), indices.size() * 4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                               TINYGLTF_TYPE_SCALAR, indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            for (size_t k = 0; k < materials.size(); ++k) {
                // The position in the draft's list is also the glTF material index. If two
                // materials share a name, the later one wins.
                if (materials[k].name == slot.material) prim.material = int(k);
            }
            mesh.primitives.push_back(prim);
        }
        if (mesh.primitives.empty()) return -1;
        gltf.meshes.push_back(mesh);
        return int(gltf.meshes.size() - 1);
    }
};
}  // namespace

bool WriteGlb(const ModelDraft& draft, const std::filesystem::path& file) {
    Writer w;
    w.gltf.asset.version = "2.0";
    w.gltf.asset.generator = "orvo-models";
    w.gltf.buffers.emplace_back();
    for (const DraftMaterial& m : draft.Materials()) {
        tinygltf::Material material;
        material.name = m.name;
        material.pbrMetallicRoughness.baseColorFactor = {m.color.r, m.color.g, m.color.b, m.color.a};
        // The glTF default is 1, fully metallic, so matte colours need an explicit 0.
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        material.pbrMetallicRoughness.roughnessFactor = 1.0;
        // Under the default mode, OPAQUE, alpha would be ignored.
        if (m.color.a < 1.f) material.alphaMode = "BLEND";
        w.gltf.materials.push_back(material);
    }
    for (const DraftNode& n : draft.Nodes()) {
        tinygltf::Node node;
        node.name = n.name;
        // Nodes that only group others are written too; leaving one out would shift the indices in
        // children.
        node.mesh = w.AddMesh(n, draft.Materials());
        node.children = n.children;
        if (n.position != Vec3(0.f)) node.translation = {-n.position.x, n.position.y, n.position.z};
        if (n.eulerDegrees != Vec3(0.f)) {
            const engine::Quat q = engine::QuatFromEuler(n.eulerDegrees);
            // Mirroring x keeps turns about x and reverses those about y and z.
            node.rotation = {q.x, -q.y, -q.z, q.w};
        }
        // Scale has no sign to flip, as mirroring an axis leaves its stretch unchanged.
        if (n.scale != Vec3(1.f)) node.scale = {n.scale.x, n.scale.y, n.scale.z};
        w.gltf.nodes.push_back(node);
    }
    tinygltf::Scene scene;
    scene.name = draft.Name();
    // Node 0 is the root, and the other nodes are reached through children.
    scene.nodes = {0};
    w.gltf.scenes.push_back(scene);
    w.gltf.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags mean: images not embedded, buffers embedded, no pretty printing, binary output.
    if (!writer.WriteGltfSceneToFile(&w.gltf, file.string(), false, true, false, true)) {
        std::fprintf(stderr, "orvo-models: could not write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace models
