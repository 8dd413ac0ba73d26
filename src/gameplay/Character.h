// The player's chain of animals: a leader that walks the roads and a tail that follows it in single
// file. It owns the trail, the points the leader has been sent along, on which the tail is laid
// out, and decides at every intersection whether the leader stops there or runs into its tail.
// What is seen and heard of it (dust, arrows, overlay, effects, sounds, camera) is told to the
// CharacterPresentation beside it.
//
// The end of play (the last egg taken, a crash or a dead end) is raised on `ended`, which the scene's
// builder connects to the controller. Its state is read through accessors; a headless play puts
// it down again from a Snapshot.
//
//   character.Init();          // once the level is built
//   character.DoFrame();       // every frame of play
//   character.ResetAnimals();  // a revive
//   Character::Snapshot at = character.Save();  ...  character.Restore(at);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "gameplay/LeaderSweep.h"
#include "gameplay/Trail.h"

namespace engine {
class ParticleSystem;
}

namespace Orvo {

class Animal;
class CharacterPresentation;
class Choice;
class Level;
class Node;
class Path;
class Swiper;

class Character : public engine::Component {
public:
    enum class State : int32_t { Waiting = 0, Moving = 1, Losing = 2 };
    // How play ended.
    enum class Ending { Win, Loss };
    // Places one member at a position with a heading (both level space).
    using Placer = std::function<void(engine::Vec3 position, engine::Vec3 heading)>;
    // The chain at one moment: the trail, where the leader heads on it, the node and path, the
    // state, and each member's place and heading.
    struct Snapshot {
        std::vector<engine::Vec3> trail;
        int32_t point = -1;  // index in `trail` of the point the leader heads for or stands on; -1: none
        Node* node = nullptr;
        Path* path = nullptr;
        State state = State::Waiting;
        std::vector<engine::Vec3> positions;  // leader first
        std::vector<engine::Vec2> headings;
    };

    static constexpr float ANIMAL_RADIUS = 0.15f;  // stop overshoot past a node, and egg pickup radius

    // --- scene wiring
    Swiper* swiper = nullptr;
    CharacterPresentation* presentation = nullptr;  // beside it on its object; none: play unseen
    // Raised when the last egg is taken, and when the leader stops for good (a crash or a dead
    // end), once the chain shows it.
    engine::Signal<Ending> ended;

    // Makes the leader and puts it at the start; false (logged) when the level cannot be played.
    bool Init();
    void ResetAnimals();
    void DoFrame();
    void Move(const Choice& choice);
    void ShowChoices();

    // --- state
    // 0 is the leader, then the tail in order; children of this object.
    const std::vector<Animal*>& animals() const { return animals_; }
    Node* node() const { return node_; }  // the stopping node travelled to or waited at
    Path* path() const { return path_; }  // the path travelled; its eggs can be picked up
    State state() const { return state_; }
    int32_t swipes() const { return swipes_; }  // swipes that set the leader off in this level
    engine::Vec3 Position() const;
    int32_t AnimalCount() const { return int32_t(animals_.size()) - 1; }
    Animal* Leader() const { return animals_.empty() ? nullptr : animals_.front(); }
    // The trail, and the point of it the leader heads for or stands on (None before the first move).
    const Trail& GetTrail() const { return points; }
    Trail::Index Point() const { return point; }

    Snapshot Save() const;
    // Puts the chain down as saved: the tail grown or cut to its length (a member made the way an
    // egg makes one), every member in its place, the trail, node, path and state. Outside a frame:
    // cut members are gone at once.
    void Restore(const Snapshot& snapshot);

    // --- steps
    void AddPoint(engine::Vec3 p) { points.Add(p); }
    bool MoveLeader();
    void MoveTail();
    // Where the member behind one at `pos` stands; `prev` is the trail node just behind `pos`.
    // Returns the trail node just behind the found place, or none when the trail ran out.
    Trail::Index NextAnimalPosition(engine::Vec3 pos, Trail::Index prev, const Placer& move);
    void NewAnimalPosition(const Placer& move);
    Animal* AddAnimal();
    bool Collect();
    void Stop();
    // Whether some swipe takes a road from the node the leader stands at.
    bool HasRoadAhead() const;
    void Idle();
    void Win();
    void Lose();
    void DoMoving();
    void DoWaiting();
    void DoLosing();

private:
    Level* GetLevel() const;
    engine::ParticleSystem* Dust() const;  // the chain's running dust, if it is seen
    void SitLater();

    std::vector<Animal*> animals_;
    Node* node_ = nullptr;
    Path* path_ = nullptr;
    State state_ = State::Waiting;
    int32_t swipes_ = 0;
    engine::Tween sitTwenner;
    bool started = false;
    engine::Vec2 stopLocation{0.f};  // where the camera settles while waiting (x, z)
    bool cameraReachedStop = false;
    Trail points;
    Trail::Index point = Trail::None;  // the trail point the leader heads for or stands on
    LeaderSweep lastStep;              // where the leader went in the last MoveLeader
};

}  // namespace Orvo
