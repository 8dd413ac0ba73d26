// Base of the run-long managers: `Profile::Instance()` finds the one Profile among the loaded
// objects, or makes an object for it that survives scene changes. Once the application quits or
// the instance is destroyed, Instance() yields null (with a warning) for the rest of the run.
//
//   class Profile : public Singleton<Profile> { ... };
//   if (Profile* p = Profile::Instance()) p->AddCoins(3);
#pragma once

#include <mutex>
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
        ClassState& s = State();
        if (s.shuttingDown) {
            engine::Log::Warning("[Singleton] Instance '" + QualifiedTypeName(typeid(T)) +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard lock(s.lock);
        engine::World& world = engine::Engine::Current().world;
        if (!s.instance) s.instance = world.FindObjectOfType<T>();
        if (!s.instance) {
            engine::SceneObject& object = world.CreateObject(QualifiedTypeName(typeid(T)) + " (Singleton)");
            s.instance = object.AddComponent<T>();
            world.DontDestroyOnLoad(object);
        }
        return s.instance.Get();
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
    struct ClassState {
        bool shuttingDown = false;
        std::mutex lock;
        engine::Weak<T> instance;
        uint64_t run = 0;
    };
    // One state per class and per engine run, so each test starts with fresh managers.
    static ClassState& State() {
        static ClassState state;
        const uint64_t run = engine::Engine::Current().RunId();
        if (state.run != run) {
            state.run = run;
            state.shuttingDown = false;
            state.instance.Reset();
        }
        return state;
    }
};

}  // namespace Orvo
