// Base of the run-long managers: `Profile::Instance()` finds the one Profile among the loaded
// objects, or makes an object for it that survives scene changes. Once the application quits or
// the instance is destroyed, Instance() yields null (with a warning) for the rest of the run.
//
//   class Profile : public Singleton<Profile> { ... };
//   if (Profile* p = Profile::Instance()) p->AddCoins(3);
#pragma once

#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace Orvo {

// "Orvo.Profile" for Orvo::Profile: the type's full name with '.' between namespaces.
std::string QualifiedTypeName(const std::type_info& type);

template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        engine::Engine& engine = engine::Engine::Current();
        ClassState& s = engine.state.Get<ClassState>();
        if (s.shuttingDown) {
            engine::Log::Warning("[Singleton] Instance '" + QualifiedTypeName(typeid(T)) +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        if (T* live = s.instance.Get()) return live;
        engine::World& world = engine.world;
        if (T* found = world.FindObjectOfType<T>()) {
            s.instance = *found;
            return found;
        }
        engine::SceneObject& object = world.CreateObject(QualifiedTypeName(typeid(T)) + " (Singleton)");
        world.DontDestroyOnLoad(object);
        T& made = object.AddComponent<T>();
        s.instance = made;
        // Its creation hook may ask for other managers, or for this one, which is found by then.
        world.AwakeNow(made);
        return &made;
    }

    // True while the instance lives; never makes one, and never warns.
    static bool Exists() {
        ClassState& s = State();
        return !s.shuttingDown && s.instance.Get() != nullptr;
    }

    void OnApplicationQuit() final {
        State().shuttingDown = true;
        OnShutdown();
    }
    void OnDestroy() final {
        State().shuttingDown = true;
        OnShutdown();
    }

protected:
    // The application quits or this manager goes.
    virtual void OnShutdown() {}

private:
    // One per class and per engine, so each engine (each test) starts with fresh managers.
    struct ClassState {
        bool shuttingDown = false;
        engine::Weak<T> instance;
    };
    static ClassState& State() { return engine::Engine::Current().state.Get<ClassState>(); }
};

}  // namespace Orvo
