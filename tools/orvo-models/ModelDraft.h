// A model being put together from simple parts: named nodes, each with solids in named material
// slots. Node 0 is the root and carries the model's name.
//
//   ModelDraft egg("Egg");
//   egg.Part(0, "Shell").Lathe(profile, 10);
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Math.h"
#include "engine/render/MeshBuilder.h"

namespace models {

// A part's placement: moved to `p`, not turned.
inline engine::Mat4 At(engine::Vec3 p) {
    return glm::translate(engine::Mat4(1.f), p);
}

struct DraftSlot {
    std::string material;
    engine::Mesh mesh;
    engine::MeshBuilder builder{mesh};  // writes into `mesh`, so a slot never moves
    explicit DraftSlot(std::string m) : material(std::move(m)) {}
    DraftSlot(const DraftSlot&) = delete;
    DraftSlot& operator=(const DraftSlot&) = delete;
};

struct DraftNode {
    std::string name;
    engine::Vec3 position{0.f};
    engine::Vec3 eulerDegrees{0.f};
    engine::Vec3 scale{1.f};
    std::vector<int> children;
    std::deque<DraftSlot> slots;  // a deque keeps builders in place as slots are added
};

struct DraftMaterial {
    std::string name;
    engine::Color color;
};

class ModelDraft {
public:
    explicit ModelDraft(std::string name);

    const std::string& Name() const { return nodes_[0].name; }
    // A new node under `parent`, placed relative to it.
    int AddNode(std::string name, int parent, engine::Vec3 position, engine::Vec3 eulerDegrees = {});
    DraftNode& Node(int index) { return nodes_.at(size_t(index)); }
    const std::deque<DraftNode>& Nodes() const { return nodes_; }
    const std::vector<DraftMaterial>& Materials() const { return materials_; }

    // Declares a material; slots refer to materials by name.
    void AddMaterial(std::string name, engine::Color color);
    // The builder of the slot of `material` on `node`, created on first use; its colour is white
    // (the material gives the colour) and its placement the identity.
    engine::MeshBuilder& Part(int node, const std::string& material);

private:
    std::deque<DraftNode> nodes_;  // a deque keeps nodes, and the builders in them, in place
    std::vector<DraftMaterial> materials_;
};

}  // namespace models
