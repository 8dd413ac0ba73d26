// One level played headless in a fresh engine: the gameplay scene, with its real templates, opened through
// the scene manager on a fixture level, stepped at 1/60 s, steered with keys or finger drags.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "core/SceneManager.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"
#include "gameplay/CharacterPresentation.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/PlayServices.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/Node.h"
#include "level/WorldTemplates.h"

namespace Orvo {
// Failed expectations name the phase as the dump does.
inline void PrintTo(Gameplay::Phase phase, std::ostream* out) {
    *out << Gameplay::PhaseName(phase);
}
}  // namespace Orvo

namespace Orvo::test {

inline std::string LevelPath(const std::string& name) {
    return std::string(ORVO_TEST_DATA) + "/levels/" + name + ".json";
}

class PlaySession {
public:
    // `before` runs once the engine exists, before the scene is built (counters, profile).
    // `services` go to the controller; `assets` replaces the shipped assets (models, themes,
    // catalogue) when given.
    explicit PlaySession(const std::string& level, const std::function<void()>& before = {},
                         const std::filesystem::path& assets = {}, PlayServices services = {})
        : engine({.dataFolder = dir.Path(), .assetsRoot = assets, .seed = 1}) {
        if (before) before();
        WorldTemplates::Register(engine.world);
        GameplaySceneBuilder::Register(engine.world, LevelFile::Load(LevelPath(level)), std::move(services));
        SceneManager::Instance()->OpenScene(SceneID::Gameplay);
        RunUntil([] { return Gameplay::Instance() && Gameplay::Instance()->Playing(); }, 10);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(frameTime);
    }
    // Steps until `done` holds (true) or `limit` frames passed (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Press(engine::Key key) {
        engine.input.OnKey(key, true);
        Step();
        engine.input.OnKey(key, false);
        Step();
    }
    // A finger drag of `delta` pixels over 6 frames, then the release.
    void Drag(engine::Vec2 delta, engine::Vec2 from = {270.f, 480.f}) {
        engine.input.OnMouseMove(from);
        engine.input.OnMouseButton(engine::MouseButton::Left, true);
        Step();
        for (int i = 1; i <= 6; ++i) {
            engine.input.OnMouseMove(from + delta * (float(i) / 6.f));
            Step();
        }
        engine.input.OnMouseButton(engine::MouseButton::Left, false);
        Step();
    }
    bool WaitForStop() {
        return RunUntil([this] {
            return phase() != Gameplay::Phase::Play || character().state() != Character::State::Moving;
        });
    }

    float frameTime = 1.f / 60.f;  // seconds

    Gameplay& gameplay() const { return *Gameplay::Instance(); }
    Character& character() const { return *gameplay().character; }
    Level& level() const { return *gameplay().level; }
    Gameplay::Phase phase() const {
        return Gameplay::Instance() ? gameplay().CurrentPhase() : Gameplay::Phase::None;
    }
    int NodeIndex() const {
        const auto& nodes = level().Nodes();
        return int(std::find(nodes.begin(), nodes.end(), character().node()) - nodes.begin());
    }

    ::test::TempFolder dir;
    engine::Engine engine;
};

}  // namespace Orvo::test
