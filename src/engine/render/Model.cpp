/*
 * Loads models through a cache and turns them into object trees. A load reads the file, points
 * nodes with equal meshes at one of them, then looks for a second file whose name ends in "_far",
 * attached only if each of its mesh nodes finds a match in the near model. Building an instance
 * walks the nodes from the roots, giving each object its placement and renderer. Every far look in
 * one instance gets the same root object, so the parts switch together.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/AssetLoader.h"
#include "engine/Log.h"
#include "engine/render/GltfReader.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// Exact comparison, with no tolerance: vertices that differ by a rounding step count as different.
// Materials are not looked at here; ShareEqualMeshes compares them first.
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
    // Only the nodes' indices change. The duplicates stay in `meshes`, so meshMaterials still
    // lines up with it and no other index moves.
    for (Model::Node& node : model.nodes) {
        if (node.mesh >= 0) node.mesh = first[size_t(node.mesh)];
    }
}
// Walks the nodes below `index` placed by `place`, widening `low`..`high` (y) by their meshes.
void MeasureHeight(const Model& model, int index, const Mat4& parent, float& low, float& high) {
    const Model::Node& n = model.nodes[size_t(index)];
    // Read from the right: a vertex is scaled, then rotated, then moved, then placed by the
    // parent. Another order would shear or displace the parts below.
    const Mat4 place = parent * glm::translate(Mat4(1.f), n.position) * glm::mat4_cast(n.rotation) *
                       glm::scale(Mat4(1.f), n.scale);
    if (n.mesh >= 0) {
        // Measures the vertices themselves rather than a turned bounding box, which could come out
        // taller than the mesh.
        for (const Vec3& p : model.meshes[size_t(n.mesh)]->positions) {
            const float y = (place * Vec4(p, 1.f)).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    for (int child : n.children) MeasureHeight(model, child, place, low, high);
}

// Names stand in for the materials because the near and far files are read separately and need not
// share material objects. Slot order counts, and a null slot gives an empty name.
std::vector<std::string> MaterialNames(const std::vector<std::shared_ptr<Material>>& materials) {
    std::vector<std::string> names;
    for (const auto& m : materials) names.push_back(m ? m->name : std::string());
    return names;
}

// The far look of `model`, if its file is there: each of its meshes hangs on a node of the same
// name in `model` whose mesh has the same material slots, so it can be drawn with that node's.
void AttachFarLook(Model& model, const std::string& farName) {
    const auto file = AssetLoader::Current().Resolve(farName, {".glb", ".gltf"});
    if (!file) return;
    std::string error;
    // LoadFile, not Load: the far model gets no cache entry and is not searched for a far look of
    // its own.
    std::shared_ptr<Model> far = Model::LoadFile(*file, error);
    if (!far) {
        Log::Error(Format("Model {0} could not be loaded: {1}; the near look is drawn at every size",
                          file->string(), error));
        return;
    }
    // Every mesh node is checked before anything is attached. One mismatch leaves `far` null, so a
    // model never switches with some of its parts missing.
    for (const Model::Node& n : far->nodes) {
        if (n.mesh < 0) continue;
        const int near = model.FindNode(n.name);
        if (near < 0 || model.nodes[size_t(near)].mesh < 0 ||
            MaterialNames(model.meshMaterials[size_t(model.nodes[size_t(near)].mesh)]) !=
                MaterialNames(far->meshMaterials[size_t(n.mesh)])) {
            Log::Error(
                Format("Model {0}: node {1} has no node with the same materials in {2}; the near "
                       "look is drawn at every size",
                       file->string(), n.name, model.name));
            return;
        }
    }
    // The range starts inside out so the first vertex sets both ends; heights from -0.1 to 0.3
    // give 0.4. With no vertices it stays inverted and the height is 0.
    float low = 1e30f, high = -1e30f;
    for (int root : model.roots) MeasureHeight(model, root, Mat4(1.f), low, high);
    model.height = high > low ? high - low : 0.f;
    model.far = std::move(far);
}
}  // namespace

std::shared_ptr<const Model> Model::Load(const std::string& assetName) {
    // Each name is looked up once a run: a missing or broken model asked for by every animal of a
    // tail is reported once, and a found one costs no look at the disk again.
    auto& cache = AssetLoader::Current().Cache<const Model>();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    std::shared_ptr<const Model> model;
    if (const auto file = AssetLoader::Current().Resolve(assetName, {".glb", ".gltf"})) {
        std::string error;
        std::shared_ptr<Model> loaded = LoadFile(*file, error);
        if (!loaded) Log::Error(Format("Model {0} could not be loaded: {1}", file->string(), error));
        // Done before the model becomes const and enters the cache. A model read by LoadFile alone
        // has no far look.
        if (loaded) AttachFarLook(*loaded, assetName + "_far");
        model = std::move(loaded);
    } else {
        Log::Error(Format("Model {0} not found (looked for {0}.glb and {0}.gltf under {1})", assetName,
                          AssetLoader::Current().Root().string()));
    }
    // A null result is stored as well, so a file added later is not noticed until ClearCache.
    cache[assetName] = model;
    return model;
}

std::shared_ptr<Model> Model::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<Model> model = ReadGltf(file, error);
    if (model) ShareEqualMeshes(*model);
    return model;
}

// The name is copied into the builder and the model is loaded when the builder first runs, not
// when the template is made.
Template::Builder Model::TemplateFor(const std::string& assetName) {
    return [assetName](World& world, SceneObject* parent) -> SceneObject& {
        if (auto model = Load(assetName)) return model->Instantiate(world, parent);
        return world.CreateObject(assetName, parent);
    };
}

// Objects already built keep their meshes and materials through their own shared pointers; only
// later loads read the files again.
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
    // With one root its object doubles as the root that far looks measure by. With several, or
    // none, a holding object takes that part.
    if (roots.size() == 1) {
        const Node& n = nodes[size_t(roots[0])];
        SceneObject& object = world.CreateObject(n.name, parent);
        Build(world, object, roots[0], object);
        return object;
    }
    SceneObject& object = world.CreateObject(name, parent);
    for (int root : roots) Build(world, world.CreateObject(nodes[size_t(root)].name, &object), root, object);
    return object;
}

void Model::Build(World& world, SceneObject& object, int index, const SceneObject& root) const {
    const Node& n = nodes[size_t(index)];
    object.SetLocalPosition(n.position);
    object.SetLocalRotation(n.rotation);
    object.SetLocalScale(n.scale);
    if (n.mesh >= 0) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = meshes[size_t(n.mesh)];
        renderer.SetSharedMaterials(meshMaterials[size_t(n.mesh)]);
        // A part with no counterpart in the far model still gets a far look, with a null mesh, so
        // it vanishes while the model is small instead of being drawn over the far mesh.
        if (far) {
            const int farNode = far->FindNode(n.name);
            const int farMesh = farNode >= 0 ? far->nodes[size_t(farNode)].mesh : -1;
            renderer.far =
                MeshRenderer::FarLook{farMesh >= 0 ? far->meshes[size_t(farMesh)] : nullptr, &root, height};
        }
    }
    // Each child object is created under its parent before its own Build fills it in, while `root`
    // is passed down unchanged.
    for (int child : n.children)
        Build(world, world.CreateObject(nodes[size_t(child)].name, &object), child, root);
}

}  // namespace engine
