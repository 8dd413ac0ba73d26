/*
 * Keeps the scene trees and drives the life of what is in them. Destroying takes two steps:
 * Destroy marks and queues, then FlushDestroyed runs the closing hooks and frees the memory.
 * Components sit in three lists that the passes walk by index, so a removal leaves a null hole
 * that CompactUpdateList closes later. Template and scene builders run between BeginBuild and
 * EndBuild, and activations requested meanwhile wait for the outermost EndBuild. ProcessSceneLoads
 * needs a rising frame number, because a load becomes due only on a later frame than its request.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <new>

#include "engine/Log.h"

namespace engine {

World::World() = default;

World::~World() {
    // Index loops: an OnDestroy may still create objects (a manager asked for late), and those
    // must be torn down too.
    for (size_t s = 0; s < scenes_.size(); ++s) {
        auto& roots = scenes_[s]->roots_;
        if (scenes_[s].get() != persistentScene_) {
            for (size_t r = 0; r < roots.size(); ++r) Teardown(*roots[r]);
            continue;
        }
        // What survives scene changes (the run-long managers) goes newest first, so none outlives
        // what it points into.
        for (size_t done = 0; done < roots.size();) {
            // Each round covers the roots added during the previous one. With three roots the
            // order is 2, 1, 0; if their hooks add two more, the next round does 4, 3 and stops
            // when nothing new appears.
            const size_t end = roots.size();
            for (size_t r = end; r > done; --r) Teardown(*roots[r - 1]);
            done = end;
        }
    }
    // Memory is released only after the loops above, so a hook can still reach objects that were
    // torn down before it.
    scenes_.clear();
}

// --- objects

Scene& World::NewScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(nextSceneHandle_++, name));
    return *scenes_.back();
}

Scene& World::DefaultScene() {
    // Roots made by a scene's builder belong to that scene, even while another one is active.
    if (buildingScene_) return *buildingScene_;
    if (!activeScene_) {
        activeScene_ = &NewScene("Main");
        activeScene_->loaded_ = true;
    }
    return *activeScene_;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    ref.parent_ = parent;
    // A child takes its scene and active state from its parent; only roots go through
    // DefaultScene, which may create a scene on demand.
    if (parent) {
        ref.scene_ = parent->scene_;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = DefaultScene();
        ref.scene_ = &scene;
        ref.activeInHierarchy_ = true;
        scene.roots_.push_back(std::move(object));
    }
    return ref;
}

// Marks the whole subtree at once, so passes and searches skip it for the rest of the frame. Only
// the top object is queued, since Teardown and the final erase take its descendants along. A
// second call finds the mark and does nothing.
void World::Destroy(SceneObject& object) {
    if (object.destroying_) return;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
        for (auto& child : o->children_) stack.push_back(child.get());
    }
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.parent_) {
        Log::Warning(
            Format("DontDestroyOnLoad works on root objects only; '{0}' has a parent", object.Name()));
        return;
    }
    if (!persistentScene_) {
        persistentScene_ = &NewScene("DontDestroyOnLoad");
        persistentScene_->loaded_ = true;
    }
    if (object.scene_ == persistentScene_) return;
    auto& from = object.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
    persistentScene_->roots_.push_back(std::move(*it));
    from.erase(it);
    // Every object stores its own scene pointer, so the whole subtree must be repointed, not just
    // the root that moved.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistentScene_;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
}

namespace {
constexpr size_t kNotListed = SIZE_MAX;

// Nulls the entry instead of erasing it, so the slots of other components and the index of a
// running pass stay valid. Resetting the slot makes a repeated call harmless, as when a component
// leaves a pass early and is unregistered later.
void Unlist(std::vector<Component*>& list, size_t& slot) {
    if (slot == kNotListed) return;
    list[slot] = nullptr;
    slot = kNotListed;
}

// Closes the holes and renumbers the slots, keeping the order: [A, null, C] becomes [A, C], and
// C's slot changes from 2 to 1. Without the renumbering, a later Unlist would null the wrong
// component.
void Compact(std::vector<Component*>& list, size_t Component::*slot) {
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = i;
}
}  // namespace

void World::Register(Component& component) {
    component.updateSlot_ = updateList_.size();
    updateList_.push_back(&component);
    component.updaterSlot_ = updaters_.size();
    updaters_.push_back(&component);
    component.lateUpdaterSlot_ = lateUpdaters_.size();
    lateUpdaters_.push_back(&component);
}

void World::Unregister(Component& component) {
    if (component.tornDown_) return;
    component.tornDown_ = true;
    Unlist(updateList_, component.updateSlot_);
    Unlist(updaters_, component.updaterSlot_);
    Unlist(lateUpdaters_, component.lateUpdaterSlot_);
    updateListHasHoles_ = true;
}

void World::DropUpdater(Component& component) {
    Unlist(updaters_, component.updaterSlot_);
    updateListHasHoles_ = true;
}

void World::DropLateUpdater(Component& component) {
    Unlist(lateUpdaters_, component.lateUpdaterSlot_);
    updateListHasHoles_ = true;
}

void World::Activate(Component& component) {
    if (buildDepth_ > 0) {
        // The flag keeps a component from being queued twice when it is activated repeatedly
        // during one build.
        if (!component.awaitingBuild_) {
            component.awaitingBuild_ = true;
            pendingAwake_.emplace_back(component);
        }
        return;
    }
    AwakeAndEnable(component);
}

// Awake runs once per component, and OnEnable only while it is not already counted as enabled.
// Both flags are set before their hook, so a nested call cannot run the same hook again.
void World::AwakeAndEnable(Component& c) {
    if (c.destroying_ || !c.owner_->ActiveInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is checked again because Awake may have disabled or destroyed the component, or
    // deactivated its object.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.owner_->ActiveInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

// Only the outermost build releases the waiting components. If a scene builder (depth 1)
// instantiates a template (depth 2), the inner call drops the depth to 1 and returns; the scene's
// own call reaches 0 and wakes everything.
void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // The list is moved out first, because an Awake may start another build that fills
    // pendingAwake_ again.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& weak : pending) {
        if (Component* c = weak.Get()) {
            c->awaitingBuild_ = false;
            AwakeAndEnable(*c);
        }
    }
}

// Closing hooks mirror the opening ones: OnDisable runs only after an OnEnable, and OnDestroy only
// if Awake ran. A component that was never awoken leaves the lists silently.
void World::Teardown(Component& c) {
    if (c.tornDown_) return;
    c.destroying_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
}

void World::Teardown(SceneObject& object) {
    object.destroying_ = true;
    // Indexes are used because a hook may add components or children, which would invalidate
    // iterators; the additions are torn down as well. An object's own components go before its
    // children.
    for (size_t i = 0; i < object.components_.size(); ++i) Teardown(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) Teardown(*object.children_[i]);
}

void World::EraseFromOwner(SceneObject& object) {
    auto& list = object.Siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) list.erase(it);
}

void World::FlushDestroyed() {
    // Hooks may destroy further objects, which land in the emptied queues and are handled by
    // another round before this returns.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        auto objects = std::move(destroyObjects_);
        destroyComponents_.clear();
        destroyObjects_.clear();
        for (auto& weak : components) {
            Component* c = weak.Get();
            if (!c) continue;
            Teardown(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        for (auto& weak : objects) {
            SceneObject* o = weak.Get();
            if (!o) continue;
            Teardown(*o);
            EraseFromOwner(*o);
        }
    }
    // Scenes being unloaded go once their objects are gone.
    for (size_t i = 0; i < scenes_.size();) {
        Scene& scene = *scenes_[i];
        if (!scene.unloading_) {
            ++i;
            continue;
        }
        // Catches roots that were added after UnloadScene queued the existing ones.
        for (size_t r = 0; r < scene.roots_.size(); ++r) Teardown(*scene.roots_[r]);
        // The name is copied because erasing the scene frees it before the signal is raised. The
        // index stays put, as the next scene has moved into this position.
        const std::string name = scene.Name();
        if (activeScene_ == &scene) activeScene_ = nullptr;
        scenes_.erase(scenes_.begin() + long(i));
        sceneUnloaded.Emit(name);
    }
    // If the active scene is gone, the oldest loaded scene other than the persistent one takes
    // over; with none left it stays null.
    if (!activeScene_) {
        for (auto& s : scenes_) {
            if (s.get() != persistentScene_ && s->loaded_) {
                activeScene_ = s.get();
                break;
            }
        }
    }
    CompactUpdateList();
}

void World::CompactUpdateList() {
    if (!updateListHasHoles_) return;
    Compact(updateList_, &Component::updateSlot_);
    Compact(updaters_, &Component::updaterSlot_);
    Compact(lateUpdaters_, &Component::lateUpdaterSlot_);
    updateListHasHoles_ = false;
}

// --- templates

void World::RegisterTemplate(std::string name, Template::Builder build) {
    templates_[std::move(name)] = std::move(build);
}

Template World::FindTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error(Format("Template '{0}' is not registered", name));
        return {};
    }
    return {name, it->second};
}

SceneObject* World::Instantiate(const Template& what, SceneObject* parent) {
    if (!what) {
        Log::Error(Format("Cannot instantiate the empty template '{0}'", what.name));
        return nullptr;
    }
    BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = &what.build(*this, parent);
    } catch (const std::bad_alloc&) {
        // The build depth must be restored before rethrowing, or every later activation would wait
        // for a build that never ends.
        EndBuild();
        throw;
    } catch (const std::exception& e) {
        Log::Error(Format("Template '{0}' failed to build: {1}", what.name, e.what()));
    }
    EndBuild();
    return root;
}

// --- scenes

void World::RegisterScene(std::string name, SceneBuilder build) {
    sceneBuilders_[std::move(name)] = std::move(build);
}

SceneLoad World::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto state = std::make_shared<SceneLoadState>();
    state->name = name;
    // The request is stamped with the last processed frame, so one made during or after
    // ProcessSceneLoads(7) is due at frame 8, even if a load callback made it.
    pendingLoads_.push_back({state, mode, lastFrame_});
    return state;
}

// Clearing `loaded_` hides the scene from lookups and counts immediately, while its memory lasts
// until FlushDestroyed. It also makes a second unload return false.
bool World::UnloadScene(Scene& scene) {
    if (!scene.loaded_ || &scene == persistentScene_) return false;
    scene.loaded_ = false;
    scene.unloading_ = true;
    for (auto& root : scene.roots_) Destroy(*root);
    return true;
}

bool World::UnloadScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    return scene && UnloadScene(*scene);
}

size_t World::SceneCount() const {
    size_t n = 0;
    for (auto& s : scenes_) n += (s.get() != persistentScene_ && s->loaded_) ? 1 : 0;
    return n;
}

Scene& World::GetSceneAt(size_t index) const {
    for (auto& s : scenes_) {
        // Skips the same scenes as SceneCount, so valid indices run from 0 to SceneCount() - 1.
        if (s.get() == persistentScene_ || !s->loaded_) continue;
        if (index-- == 0) return *s;
    }
    throw std::out_of_range("scene index out of range");
}

Scene* World::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_) {
        if (s.get() != persistentScene_ && s->loaded_ && s->Name() == name) return s.get();
    }
    return nullptr;
}

void World::ProcessSceneLoads(long frame) {
    lastFrame_ = frame;
    std::vector<PendingLoad> due;
    std::erase_if(pendingLoads_, [&](PendingLoad& p) {
        if (p.requestedFrame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& load : due) {
        SceneLoadState& state = *load.state;
        auto builder = sceneBuilders_.find(state.name);
        if (builder == sceneBuilders_.end()) {
            Log::Error(Format("Scene asset '{0}' is not registered", state.name));
        } else {
            // Old scenes are unloaded only once the builder is known to exist, so an unregistered
            // name leaves the running scenes alone. The flush finishes their closing hooks before
            // the new scene is built.
            if (load.mode == LoadMode::Single) {
                for (auto& s : scenes_) {
                    if (s.get() != persistentScene_) UnloadScene(*s);
                }
                FlushDestroyed();
            }
            Scene& scene = NewScene(state.name);
            Scene* outer = buildingScene_;
            buildingScene_ = &scene;
            BeginBuild();
            bool built = true;
            try {
                builder->second(*this, scene);
            } catch (const std::exception& e) {
                Log::Error(Format("Scene asset '{0}' failed to build: {1}", state.name, e.what()));
                built = false;
            }
            buildingScene_ = outer;
            // Set before EndBuild so that Awake hooks can find the scene by name, and also after a
            // failed build, since UnloadScene refuses a scene that is not loaded.
            scene.loaded_ = true;
            EndBuild();
            if (built) {
                if (load.mode == LoadMode::Single || !activeScene_) activeScene_ = &scene;
                state.scene = &scene;
            } else {
                UnloadScene(scene);
                FlushDestroyed();
            }
        }
        // `completed` is raised for failed loads too, with a null scene, so waiting code is always
        // answered; sceneLoaded is raised only on success.
        state.done = true;
        if (state.scene) sceneLoaded.Emit(*state.scene, load.mode);
        state.completed.Emit(state);
    }
}

// --- frame passes

void World::Update() {
    // The count is fixed up front, so components added during the pass wait for the next one.
    // Start runs right before the first Update, and may itself disable or destroy the component,
    // hence the second check.
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (!c || !c->enableCalled_ || c->destroying_) continue;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            if (!c->enableCalled_ || c->destroying_) continue;
        }
        c->Update();
    }
}

void World::LateUpdate() {
    const size_t count = lateUpdaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = lateUpdaters_[i];
        // Requiring `started_` keeps LateUpdate from running ahead of Start for a component
        // enabled after this frame's Update pass.
        if (!c || !c->enableCalled_ || !c->started_ || c->destroying_) continue;
        c->LateUpdate();
    }
}

// Walks the full list rather than a pass list, so components that dropped out of the frame passes,
// and disabled ones that have awoken, are still reached.
void World::ForEachLive(const std::function<void(Component&)>& fn) {
    const size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = updateList_[i]; c && c->awoken_ && !c->destroying_) fn(*c);
    }
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
