/*
 * Holds the tree of nodes and mesh slots that a model is assembled from. Nodes are appended and
 * refer to each other by index, so an index stays valid. Part checks the material against those
 * already declared, then hands out a builder that writes straight into the slot's mesh. Folding
 * copies these meshes into the parent, so it belongs after the drawing.
 */
#include "ModelDraft.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace models {

namespace {
bool g_far = false;  // a FarDetail lives
}

FarDetail::FarDetail() {
    g_far = true;
}
FarDetail::~FarDetail() {
    // A flag, not a count: guards must not overlap, as the end of one restores full detail for
    // slots created later.
    g_far = false;
}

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
    if (!known) throw std::logic_error("model " + Name() + " uses the undeclared material " + material);
    for (DraftSlot& slot : Node(node).slots) {
        // An existing slot's builder comes back as it was left, so an earlier transform or colour
        // still applies.
        if (slot.material == material) return slot.builder;
    }
    DraftSlot& slot = Node(node).slots.emplace_back(material);
    slot.builder.SetColor(engine::Color(1.f)).SetTransform(engine::Mat4(1.f));
    // Half the facets, and nothing as small as the glint in an eye.
    if (g_far) slot.builder.SetDetail(0.5f, 0.03f);
    return slot.builder;
}

int ModelDraft::Find(const std::string& name) const {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].name == name) return int(i);
    }
    return -1;
}

void ModelDraft::FoldIntoParent(int node) {
    int parent = -1;
    for (size_t i = 0; i < nodes_.size() && parent < 0; ++i) {
        const std::vector<int>& c = nodes_[i].children;
        if (std::find(c.begin(), c.end(), node) != c.end()) parent = int(i);
    }
    if (parent < 0) throw std::logic_error("model " + Name() + ": the root has no parent to fold into");
    // Children go first: their meshes land in this node's slots and then move up with its own.
    for (int child : std::vector<int>(Node(node).children)) FoldIntoParent(child);
    DraftNode& n = Node(node);
    const engine::Mat4 place = glm::translate(engine::Mat4(1.f), n.position) *
                               glm::mat4_cast(engine::QuatFromEuler(n.eulerDegrees)) *
                               glm::scale(engine::Mat4(1.f), n.scale);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; no
    // scale factor may be 0.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
    for (const DraftSlot& slot : n.slots) {
        // Makes sure the slot exists, so the search below finds it.
        Part(parent, slot.material);
        auto same = [&](const DraftSlot& s) { return s.material == slot.material; };
        engine::Mesh& into = std::find_if(Node(parent).slots.begin(), Node(parent).slots.end(), same)->mesh;
        const engine::Mesh& from = slot.mesh;
        // Taken before vertices are added: with 24 already there, index 3 becomes 27.
        const auto base = uint32_t(into.VertexCount());
        for (size_t i = 0; i < from.VertexCount(); ++i) {
            into.positions.push_back(engine::Vec3(place * engine::Vec4(from.positions[i], 1.f)));
            into.normals.push_back(glm::normalize(turn * from.normals[i]));
            into.colors.push_back(from.colors[i]);
            into.uvs.push_back(from.uvs[i]);
        }
        for (uint32_t index : from.indices) into.indices.push_back(base + index);
    }
    // The emptied node stays in the tree, so other indices hold, but builders taken from it no
    // longer exist.
    n.slots.clear();
}

}  // namespace models
