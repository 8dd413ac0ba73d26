/*
 * Keeps a tree of objects with their ownership, activity and placement. Each object is owned by
 * its parent's child list or its scene's root list, so changing the parent moves a unique_ptr
 * between lists. Setters write local values and mark the subtree out of date; world matrices are
 * worked out on the next read, parents first. While an object follows a pose row, that row stands
 * in for its local values, and a local setter first copies the row back and ends the following.
 * Activity is cached per object and pushed down the tree, calling component hooks on the way.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set and the component listed before the world hears of it, so code reached from
    // there finds it in place.
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_->Register(c);
    world_->Activate(c);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // The walk runs from the top down, so the parent's cached flag is already current. If the
    // result is unchanged, nothing below can change either and the walk ends.
    const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (now) {
            world_->Activate(c);
        } else if (c.enableCalled_) {
            // Cleared before the hook, so a nested SetActive(false) from inside it does not call
            // OnDisable a second time.
            c.enableCalled_ = false;
            c.OnDisable();
        }
        if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    // For a root the list is reached through scene_, which must be set by then.
    return parent_ ? parent_->children_ : scene_->roots_;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    // Starts at the parent, so an object does not count as its own child; SetParent tests that
    // case itself.
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    const bool cycle = parent && (parent == this || parent->IsChildOf(*this));
    assert(!cycle && "an object can not be put under itself or its own descendant");
    // Builds without asserts still refuse the move here; a cycle would make the upward walks
    // endless and leave the subtree owning itself.
    if (cycle) return;
    // World values are read while the old parent still applies.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    // Siblings() depends on parent_, so the old list must be fetched before parent_ changes.
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    parent_ = parent;
    if (pose_) StopFollowing();  // whoever moves the row on may no longer reach it
    // The local values may be the same, but the world placement now depends on another parent.
    Moved();
    Scene* scene = parent ? parent->scene_ : scene_;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    // The new parent may belong to another scene, so the whole subtree takes over its scene
    // pointer.
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.f);
        // Divides axis by axis: a world scale of 2 under a parent scaled by 4 becomes a local
        // scale of 0.5.
        SetLocalScale(worldScale / parentScale);
    }
    // The new parent may differ in activity, so hooks may run here, after the tree is complete
    // again.
    RefreshActive();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // An empty path gives this object itself. For "a/b" the first round finds child "a" and leaves
    // "b". Among children of equal name only the first is followed, without going back to try the
    // others.
    const SceneObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

size_t SceneObject::SiblingIndex() const {
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = Siblings();
    const size_t from = SiblingIndex();
    // SIZE_MAX thus means the last place.
    index = std::min(index, list.size() - 1);
    if (index == from) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + long(from));
    // The index is the final position: moving a to 2 in a, b, c, d leaves b, c, d after the erase
    // and gives b, c, a, d.
    list.insert(list.begin() + long(index), std::move(self));
}

void SceneObject::SetLocalRotation(Quat q) {
    if (pose_) StopFollowing();
    localRotation_ = q;
    // The remembered angles no longer describe this rotation.
    eulerHintValid_ = false;
    Moved();
}

Vec3 SceneObject::LocalEulerAngles() const {
    return eulerHintValid_ && !pose_ ? eulerHint_ : EulerFromQuat(LocalRotation());
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    if (pose_) StopFollowing();
    localRotation_ = QuatFromEuler(degrees);
    eulerHint_ = degrees;
    eulerHintValid_ = true;
    Moved();
}

void SceneObject::FollowPose(const PoseSource* source, uint32_t index) {
    if (source == pose_ && index == poseIndex_) return;
    if (pose_) {
        // The pose shown is copied before the source changes, so following null leaves the object
        // where it stands.
        const NodePose shown = Followed();
        localPosition_ = shown.position;
        localRotation_ = shown.rotation;
        localScale_ = shown.scale;
        eulerHintValid_ = false;
    }
    pose_ = source;
    poseIndex_ = index;
    Moved();
}

void SceneObject::StopFollowing() {
    // Must come first, as FollowPose(nullptr) clears pose_ and the source could no longer be told.
    pose_->broken = true;
    FollowPose(nullptr);
}

void SceneObject::MovedNow() {
    worldDirty_ = true;
    for (auto& child : children_) child->Moved();
}

void SceneObject::Refresh() const {
    if (!worldDirty_) return;
    if (parent_) {
        // Going parents first also keeps the rule Moved relies on: nothing up to date lies below
        // something out of date.
        parent_->Refresh();
        localToWorld_ = parent_->localToWorld_ * LocalMatrix();
        // Kept apart from the matrix, whose columns also carry scale.
        worldRotation_ = parent_->worldRotation_ * LocalRotation();
    } else {
        localToWorld_ = LocalMatrix();
        worldRotation_ = LocalRotation();
    }
    worldDirty_ = false;
}

Mat4 SceneObject::LocalMatrix() const {
    const NodePose local = pose_ ? Followed() : NodePose{localPosition_, localRotation_, localScale_};
    Mat4 m = glm::mat4_cast(local.rotation);
    // Scaling the rotation's columns makes points scale first, then rotate, then shift by the
    // position in the last column.
    m[0] *= local.scale.x;
    m[1] *= local.scale.y;
    m[2] *= local.scale.z;
    m[3] = Vec4(local.position, 1.f);
    return m;
}

Mat4 SceneObject::LocalToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

Mat4 SceneObject::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vec3 SceneObject::Position() const {
    // Needs the parent's matrix only, so this object's own cached matrix is not refreshed.
    return parent_ ? Vec3(parent_->LocalToWorldMatrix() * Vec4(LocalPosition(), 1.f)) : LocalPosition();
}

void SceneObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocalMatrix() * Vec4(world, 1.f)) : world);
}

Quat SceneObject::Rotation() const {
    Refresh();
    return worldRotation_;
}

void SceneObject::SetRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

Vec3 SceneObject::EulerAngles() const {
    // A root can return the angles as they were set, such as 360; under a parent they are derived
    // from the combined rotation.
    return parent_ ? EulerFromQuat(Rotation()) : LocalEulerAngles();
}

void SceneObject::SetEulerAngles(Vec3 degrees) {
    if (parent_) {
        SetRotation(QuatFromEuler(degrees));
    } else {
        SetLocalEulerAngles(degrees);
    }
}

Vec3 SceneObject::LossyScale() const {
    // Multiplies per axis and ignores rotation, so it is only approximate below a rotated parent
    // with uneven scale.
    return parent_ ? parent_->LossyScale() * LocalScale() : LocalScale();
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.f));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.f));
}

}  // namespace engine
