// A scene object: name, active flag, parent and owned children, local placement, layer and
// components. Objects are made by World::CreateObject or from templates, never with `new`.
//
//   SceneObject& egg = world.CreateObject("Egg", &map);
//   egg.SetLocalPosition({1, 0, 2});
//   auto& look = egg.AddComponent<EggLook>();
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/NodePose.h"
#include "engine/Object.h"

namespace engine {

class Scene;
class World;

class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return *world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Scene* GetScene() const { return scene_; }

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True from the Destroy request on, although the object stays usable until the frame ends.
    bool IsDestroying() const { return destroying_; }

    // --- hierarchy
    SceneObject* Parent() const { return parent_; }
    // Moves this object under `parent` (null: a root of its scene). The local placement is kept
    // unless `keepWorldPlacement` is set. `parent` must not be this object or lie below it (asserted).
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
    size_t ChildCount() const { return children_.size(); }
    SceneObject& GetChild(size_t index) const { return *children_.at(index); }
    // The direct child with this name, or a path of names separated by '/'; null if none.
    SceneObject* Find(std::string_view path) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    bool IsChildOf(const SceneObject& ancestor) const;

    // --- placement; rotations as Euler angles are in degrees (see Math.h)
    Vec3 LocalPosition() const { return pose_ ? Followed().position : localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (pose_) StopFollowing();
        localPosition_ = p;
        Moved();
    }
    Quat LocalRotation() const { return pose_ ? Followed().rotation : localRotation_; }
    void SetLocalRotation(Quat q);
    // The Euler angles last set (kept as given, e.g. 360), or derived from the rotation.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return pose_ ? Followed().scale : localScale_; }
    void SetLocalScale(Vec3 s) {
        if (pose_) StopFollowing();
        localScale_ = s;
        Moved();
    }

    // --- animated placement (see NodePose.h)
    // Shows `source->row[index]` as the local placement until placed by hand or put under another
    // parent; null: back to a placement of its own, the one shown now. Whoever moves the row on
    // calls PoseMoved on an object at or above this one; the source must outlive the following.
    void FollowPose(const PoseSource* source, uint32_t index = 0);
    const PoseSource* FollowedPose() const { return pose_; }
    // The placement of this object and all below it changed without a setter.
    void PoseMoved() { Moved(); }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 LossyScale() const;
    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    // --- components
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object's or the first descendant's (depth first) component of type T.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    // Calls `fn` with each component of type T in order, without making a list of them.
    template <typename T, typename Fn>
    void ForEachComponent(Fn&& fn) const {
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get())) fn(*t);
        }
    }

private:
    // A kind no other derives from is told by its type alone, much cheaper than a cast's search
    // of the class tree (the interface's walk asks every object for four kinds each frame).
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) {
            return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // The world placement of this object and all below it is out of date. Whatever is out of date
    // has everything below it out of date too, so the walk stops there.
    void Moved() {
        if (!worldDirty_) MovedNow();
    }
    void MovedNow();
    const NodePose& Followed() const { return pose_->row[poseIndex_]; }
    // Keeps the pose shown as this object's own and tells the source.
    void StopFollowing();
    // Brings localToWorld_ and worldRotation_ up to date, and the parents' first.
    void Refresh() const;
    void RefreshActive();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    World* world_;
    std::string name_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    Vec3 eulerHint_{0.f};
    bool eulerHintValid_ = true;
    mutable Mat4 localToWorld_{1.f};  // LocalToWorldMatrix and Rotation, while worldDirty_ is unset
    mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable bool worldDirty_ = true;
    const PoseSource* pose_ = nullptr;
    uint32_t poseIndex_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

}  // namespace engine
