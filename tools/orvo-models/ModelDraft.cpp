/*
 * Builds the node tree and the material slots of a model. The constructor makes root node 0;
 * materials have to be declared before Part asks for them by name.
 */
#include "ModelDraft.h"

#include <stdexcept>

namespace models {

ModelDraft::ModelDraft(std::string name) {
    nodes_.push_back(DraftNode{std::move(name)});
}

int ModelDraft::AddNode(std::string name, int parent, engine::Vec3 position, engine::Vec3 eulerDegrees) {
    DraftNode node{std::move(name)};
    node.position = position;
    node.eulerDegrees = eulerDegrees;
    nodes_.push_back(std::move(node));
    const int index = int(nodes_.size() - 1);
    nodes_.at(size_t(parent)).children.push_back(index);
    return index;
}

void ModelDraft::AddMaterial(std::string name, engine::Color color) {
    materials_.push_back({std::move(name), color});
}

engine::MeshBuilder& ModelDraft::Part(int node, const std::string& material) {
    bool known = false;
    for (const DraftMaterial& m : materials_) known = known || m.name == material;
    // A misspelt name stops here instead of giving a primitive without a material.
    if (!known) throw std::logic_error("model " + Name() + " uses the undeclared material " + material);
    for (DraftSlot& slot : Node(node).slots) {
        // An existing builder keeps its last transform and colour; only a new slot starts at white
        // and identity.
        if (slot.material == material) return slot.builder;
    }
    DraftSlot& slot = Node(node).slots.emplace_back(material);
    slot.builder.SetColor(engine::Color(1.f)).SetTransform(engine::Mat4(1.f));
    return slot.builder;
}

}  // namespace models
