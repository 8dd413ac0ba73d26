// A 3D model loaded from a glTF 2.0 file (.glb or .gltf): a tree of named nodes, their meshes and
// materials. A model loads once and is cached by name; each Instantiate builds a fresh object tree
// sharing the meshes and materials, and the far look of the file named after it with "_far", if
// there is one. glTF is right-handed (+x left when facing +z); the loader turns it into this
// engine's left-handed space by mirroring x, so a model facing +z still faces +z.
//
//   if (auto egg = Model::Load("Models/egg")) egg->Instantiate(world, &map);
//   world.RegisterTemplate("Egg", Model::TemplateFor("Models/egg"));
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Model {
public:
    struct Node {
        std::string name;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
        int mesh = -1;  // index into meshes, -1 for none
        std::vector<int> children;
    };

    std::string name;
    std::vector<Node> nodes;
    std::vector<int> roots;  // nodes of the default scene
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::vector<std::shared_ptr<Material>>> meshMaterials;  // one per sub-mesh
    // The lighter look drawn while an instance is small on screen ("Models/chick_far" beside
    // "Models/chick"), matched to this model node by node name; null when there is none.
    std::shared_ptr<const Model> far;
    float height = 0.f;  // of the whole model as it stands, in its root's units

    // The cached model of an asset name ("Models/egg" finds assets/Models/egg.glb or .gltf);
    // null, with one error naming the file, when it is missing or malformed.
    static std::shared_ptr<const Model> Load(const std::string& assetName);
    // Reads a file without the cache; null and `error` set on failure.
    static std::shared_ptr<Model> LoadFile(const std::filesystem::path& file, std::string& error);
    // A template that instantiates the named model (an empty object when it cannot be loaded).
    static Template::Builder TemplateFor(const std::string& assetName);
    // Forgets every cached model.
    static void ClearCache();

    // Builds the object tree under `parent`. A model with a single root node becomes that node's
    // object; otherwise an object named after the model holds the roots.
    SceneObject& Instantiate(World& world, SceneObject* parent = nullptr) const;
    // The index of the first node with this name, or -1.
    int FindNode(const std::string& nodeName) const;

private:
    void Build(World& world, SceneObject& object, int node, const SceneObject& root) const;
};

}  // namespace engine
