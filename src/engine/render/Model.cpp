#include "engine/render/Model.h"

#include <algorithm>
#include <map>

#include "engine/AssetLoader.h"
#include "engine/Log.h"
#include "engine/render/GltfReader.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<const Model> Model::Load(const std::string& assetName) {
    // Each name is looked up once a run: a missing or broken model asked for by every animal of a
    // tail is reported once, and a found one costs no look at the disk again.
    auto& cache = AssetLoader::Current().Cache<const Model>();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    std::shared_ptr<const Model> model;
    if (const auto file = AssetLoader::Current().Resolve(assetName, {".glb", ".gltf"})) {
        std::string error;
        model = LoadFile(*file, error);
        if (!model) Log::Error(Format("Model {0} could not be loaded: {1}", file->string(), error));
    } else {
        Log::Error(Format("Model {0} not found (looked for {0}.glb and {0}.gltf under {1})", assetName,
                          AssetLoader::Current().Root().string()));
    }
    cache[assetName] = model;
    return model;
}

namespace {
bool SameGeometry(const Mesh& a, const Mesh& b) {
    return a.positions == b.positions && a.normals == b.normals && a.colors == b.colors && a.uvs == b.uvs &&
           a.indices == b.indices && a.SubMeshCount() == b.SubMeshCount() &&
           std::equal(a.subMeshes.begin(), a.subMeshes.end(), b.subMeshes.begin(), [](SubMesh x, SubMesh y) {
               return x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
           });
}

// Nodes whose meshes are the same (an animal's left and right legs, its two wings) are given one
// of them: the render system draws every placement of one mesh in a single call.
void ShareEqualMeshes(Model& model) {
    std::vector<int> first(model.meshes.size());
    for (size_t i = 0; i < model.meshes.size(); ++i) {
        first[i] = int(i);
        for (size_t j = 0; j < i; ++j) {
            if (first[j] == int(j) && model.meshMaterials[j] == model.meshMaterials[i] &&
                SameGeometry(*model.meshes[j], *model.meshes[i])) {
                first[i] = int(j);
                break;
            }
        }
    }
    for (Model::Node& node : model.nodes) {
        if (node.mesh >= 0) node.mesh = first[size_t(node.mesh)];
    }
}
}  // namespace

std::shared_ptr<Model> Model::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<Model> model = ReadGltf(file, error);
    if (model) ShareEqualMeshes(*model);
    return model;
}

Template::Builder Model::TemplateFor(const std::string& assetName) {
    return [assetName](World& world, SceneObject* parent) -> SceneObject& {
        if (auto model = Load(assetName)) return model->Instantiate(world, parent);
        return world.CreateObject(assetName, parent);
    };
}

void Model::ClearCache() {
    AssetLoader::Current().Cache<const Model>().clear();
}

int Model::FindNode(const std::string& nodeName) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == nodeName) return int(i);
    }
    return -1;
}

SceneObject& Model::Instantiate(World& world, SceneObject* parent) const {
    if (roots.size() == 1) {
        const Node& n = nodes[size_t(roots[0])];
        SceneObject& object = world.CreateObject(n.name, parent);
        Build(world, object, roots[0]);
        return object;
    }
    SceneObject& object = world.CreateObject(name, parent);
    for (int root : roots) Build(world, world.CreateObject(nodes[size_t(root)].name, &object), root);
    return object;
}

void Model::Build(World& world, SceneObject& object, int index) const {
    const Node& n = nodes[size_t(index)];
    object.SetLocalPosition(n.position);
    object.SetLocalRotation(n.rotation);
    object.SetLocalScale(n.scale);
    if (n.mesh >= 0) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = meshes[size_t(n.mesh)];
        renderer.SetSharedMaterials(meshMaterials[size_t(n.mesh)]);
    }
    for (int child : n.children) Build(world, world.CreateObject(nodes[size_t(child)].name, &object), child);
}

}  // namespace engine
