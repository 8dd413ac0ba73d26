// Everything that lives in the running game: loaded scenes and their objects, the object
// templates and scene assets by name, the frame's update passes and the end-of-frame destroys.
//
//   world.RegisterScene("Gameplay", [](World& w, Scene& s) { w.CreateObject("Map"); ... });
//   SceneLoad load = world.LoadSceneAsync("Gameplay");    // done on a later frame
//   SceneObject* egg = world.Instantiate(eggTemplate, &map);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Signal.h"

namespace engine {

// A named factory that builds a fresh, wired-up object tree under `parent` and returns its root.
struct Template {
    using Builder = std::function<SceneObject&(World& world, SceneObject* parent)>;
    std::string name;
    Builder build;
    explicit operator bool() const { return bool(build); }
};

enum class LoadMode { Single, Additive };

// The progress of one asynchronous scene load.
struct SceneLoadState {
    std::string name;
    bool done = false;
    Scene* scene = nullptr;  // null when done and the scene could not be built
    Signal<SceneLoadState&> completed;
};
using SceneLoad = std::shared_ptr<SceneLoadState>;

class Canvas;
class CoversView;

class World {
public:
    using SceneBuilder = std::function<void(World& world, Scene& scene)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects
    // A new active object under `parent`, or a root of the scene being built (else the active scene).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Destroys at the end of the frame; hooks OnDisable and OnDestroy run then.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Moves a root object into the scene that no scene change unloads.
    void DontDestroyOnLoad(SceneObject& object);
    // Runs the end-of-frame destroys now.
    void FlushDestroyed();

    // The first component of type T on an object active in the hierarchy (or any, if asked).
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : updateList_) {
            if (!c || c->destroying_) continue;
            if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : updateList_) {
            if (!c || c->destroying_) continue;
            if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }

    // --- templates
    void RegisterTemplate(std::string name, Template::Builder build);
    // The registered template, or an empty one (logged as an error) if the name is unknown.
    Template FindTemplate(const std::string& name) const;
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // Builds a template's tree; Awake and OnEnable of its components run once it is wired.
    // Null (logged as an error) for an empty template or one whose builder failed; running out of
    // memory is not a failure of one template and is thrown on.
    SceneObject* Instantiate(const Template& what, SceneObject* parent = nullptr);

    // --- scenes
    void RegisterScene(std::string name, SceneBuilder build);
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
    // Starts loading a scene asset; it is built and announced on a later frame. A single load
    // unloads every other scene but the one for objects that survive scene changes.
    SceneLoad LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Additive);
    // Destroys the scene's objects at the end of the frame and forgets it; false if it is not loaded.
    bool UnloadScene(const std::string& name);
    bool UnloadScene(Scene& scene);
    size_t SceneCount() const;
    Scene& GetSceneAt(size_t index) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    // Completes the loads requested on earlier frames.
    void ProcessSceneLoads(long frame);

    // Raised after a loaded scene is built, with the scene (name and root objects) and how it loaded.
    Signal<Scene&, LoadMode> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;

    // --- frame passes
    void Update();
    void LateUpdate();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Runs a component's Awake and OnEnable now, even while a scene or template is being built
    // (a run-long manager asked for during a build must be ready when it is handed out).
    void AwakeNow(Component& component) { AwakeAndEnable(component); }

private:
    friend class SceneObject;
    friend class Component;
    friend class Canvas;
    friend class CoversView;

    struct PendingLoad {
        SceneLoad state;
        LoadMode mode;
        long requestedFrame;
    };

    Scene& DefaultScene();
    Scene& NewScene(const std::string& name);
    void Register(Component& component);
    void Unregister(Component& component);
    // Leaves the frame pass of a component whose hook does nothing (see Component::Update).
    void DropUpdater(Component& component);
    void DropLateUpdater(Component& component);
    // Awake + OnEnable now, or after the build that is under way.
    void Activate(Component& component);
    void AwakeAndEnable(Component& component);
    void Teardown(SceneObject& object);
    void Teardown(Component& component);
    void EraseFromOwner(SceneObject& object);
    void CompactUpdateList();
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    void ForEachLive(const std::function<void(Component&)>& fn);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::map<std::string, Template::Builder> templates_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<PendingLoad> pendingLoads_;
    long lastFrame_ = 0;

    // Every live component, in the order they were added; null where one was removed. The two
    // frame passes walk only those of them that may do something in theirs.
    std::vector<Component*> updateList_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    bool updateListHasHoles_ = false;
    std::vector<Weak<SceneObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
    int buildDepth_ = 0;
    std::vector<Weak<Component>> pendingAwake_;
    std::vector<Canvas*> canvases_;  // enabled, in the order they were enabled
    std::vector<CoversView*> coversView_;  // enabled
};

}  // namespace engine
