#include "model/LevelPlay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/SceneManager.h"
#include "data/Config.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/RoadChoice.h"
#include "level/Level.h"
#include "level/Node.h"
#include "level/Path.h"
#include "level/WorldTemplates.h"

namespace Orvo {

namespace {
constexpr float kFrameTime = 1.f / 60.f;  // the game's fixed frame time headless
constexpr int kStartFrames = 60;          // the scene loads and play begins within a few frames
// A travel longer than this never ends: no level has a road a minute long.
constexpr int kTravelFrames = 60 * 60;

template <typename T>
T* SameIndex(const std::vector<T*>& mine, const std::vector<T*>& theirs, const T* at) {
    const auto found = std::find(theirs.begin(), theirs.end(), at);
    return found == theirs.end() ? nullptr : mine[size_t(found - theirs.begin())];
}

}  // namespace

const char* SwipeName(Swiper::Direction swipe) {
    switch (swipe) {
        case Swiper::Direction::Left:
            return "left";
        case Swiper::Direction::Right:
            return "right";
        case Swiper::Direction::Up:
            return "up";
        case Swiper::Direction::Down:
            return "down";
        case Swiper::Direction::None:
            break;
    }
    return "none";
}

LevelPlay::LevelPlay(const LevelData& data) : engine_({.seed = 1, .current = false}) {
    const engine::Engine::Scope in(engine_);
    WorldTemplates::Register(engine_.world);
    // With this engine's own services, which search for no par: no play is built inside this one.
    GameplaySceneBuilder::Register(engine_.world, data);
    SceneManager::Instance()->OpenScene(SceneID::Gameplay);
    auto playing = [] { return Gameplay::Instance() && Gameplay::Instance()->Playing(); };
    for (int i = 0; i < kStartFrames && !playing(); ++i) Step();
    if (!playing())
        throw std::runtime_error("the level does not start: no intersection with 3 or more roads");
    gameplay_ = Gameplay::Instance();
    for (const auto& path : level().Paths()) {
        eggPath_.insert(eggPath_.end(), path->eggs.size(), eggs_.size());
        eggs_.push_back(path->eggs);
    }
}

LevelPlay::~LevelPlay() = default;

Gameplay& LevelPlay::gameplay() const {
    return *gameplay_.Get();
}

Character& LevelPlay::character() const {
    return *gameplay().character;
}

Level& LevelPlay::level() const {
    return *gameplay().level;
}

std::vector<bool> LevelPlay::PathsWithEggs(const Snapshot& s) const {
    std::vector<bool> holds(eggs_.size(), false);
    for (size_t egg = 0; egg < s.taken.size(); ++egg) {
        if (!s.taken[egg]) holds[eggPath_[egg]] = true;
    }
    return holds;
}

int32_t LevelPlay::TailLength() const {
    return character().AnimalCount();
}

float LevelPlay::AnimalDistance() {
    const engine::Engine::Scope in(engine_);
    return Config::AnimalDistance();
}

int32_t LevelPlay::EggCount() const {
    return level().EggCount();
}

void LevelPlay::Step() {
    engine_.Step(kFrameTime);
}

const Choice* LevelPlay::Pick(Swiper::Direction swipe) const {
    const Character& c = character();
    if (c.state() != Character::State::Waiting) return nullptr;
    return RoadChoice::Pick(*c.node(), c.Leader()->Direction(), swipe);
}

LevelPlay::Arrival LevelPlay::Travel(const Choice& road) {
    const engine::Engine::Scope in(engine_);
    Character& c = character();
    c.Move(road);
    // Each frame only the gameplay controller's own update runs, the one that drives the
    // character, and the delayed calls that hand effects back to their pools; animation, the
    // camera and the interface decide nothing and are left out.
    Arrival arrival = Arrival::Lost;
    for (int i = 0; i < kTravelFrames && arrival == Arrival::Lost; ++i) {
        gameplay().Update();
        engine_.tweens.Update(kFrameTime);
        if (gameplay().CurrentPhase() == Gameplay::Phase::Win) {
            arrival = Arrival::Win;
        } else if (c.state() == Character::State::Losing || !gameplay().Playing()) {
            arrival = Arrival::Crash;
        } else if (c.state() == Character::State::Waiting) {
            arrival = Arrival::Waiting;
        }
    }
    return arrival;
}

LevelPlay::Snapshot LevelPlay::Chain(const Character& c, const Level& otherLevel) const {
    Snapshot s{c.Save()};
    s.state = Character::State::Waiting;
    s.node = SameIndex(level().Nodes(), otherLevel.Nodes(), c.node());
    std::vector<Path*> mine, theirs;
    for (const auto& path : level().Paths()) mine.push_back(path.get());
    for (const auto& path : otherLevel.Paths()) theirs.push_back(path.get());
    s.path = SameIndex(mine, theirs, c.path());
    return s;
}

LevelPlay::Snapshot LevelPlay::Save() const {
    Snapshot s = Chain(character(), level());
    const auto& paths = level().Paths();
    for (size_t p = 0; p < paths.size(); ++p) {
        const auto& left = paths[p]->eggs;
        for (const auto& egg : eggs_[p])
            s.taken.push_back(std::find(left.begin(), left.end(), egg) == left.end());
    }
    return s;
}

LevelPlay::Snapshot LevelPlay::Capture(const Character& other, const Level& otherLevel) const {
    Snapshot s = Chain(other, otherLevel);
    // An egg is gone when the other play has none left in its place.
    const auto& paths = otherLevel.Paths();
    for (size_t p = 0; p < eggs_.size(); ++p) {
        const auto& left =
            p < paths.size() ? paths[p]->eggs : std::vector<engine::Weak<engine::SceneObject>>{};
        for (const auto& egg : eggs_[p]) {
            const bool there =
                egg && std::any_of(left.begin(), left.end(), [&](const auto& kept) {
                    return kept && glm::distance(kept->LocalPosition(), egg->LocalPosition()) < 0.01f;
                });
            s.taken.push_back(!there);
        }
    }
    return s;
}

void LevelPlay::Restore(const Snapshot& s) {
    const engine::Engine::Scope in(engine_);
    character().Restore(s);
    // After a travel that won, play goes on from the snapshot as if it had not.
    if (!gameplay().Playing()) gameplay().Play();
    // Eggs taken are hidden and out of their paths, the others back in their places.
    const auto& paths = level().Paths();
    size_t index = 0;
    int32_t left = 0;
    for (size_t p = 0; p < paths.size(); ++p) {
        paths[p]->eggs.clear();
        for (const auto& egg : eggs_[p]) {
            const bool taken = s.taken[index++];
            if (egg) egg->SetActive(!taken);
            if (taken) continue;
            paths[p]->eggs.push_back(egg);
            ++left;
        }
    }
    level().SetEggCount(left);
}

}  // namespace Orvo
