// A loaded scene: a name and the root objects it owns, in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    int Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    // The root objects in sibling order.
    std::vector<SceneObject*> RootObjects() const;
    size_t RootCount() const { return roots_.size(); }

private:
    friend class World;
    friend class SceneObject;

    int handle_;
    std::string name_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
