// The player's chain of animals: a leader that walks the roads and a tail that follows it in single
// file. It owns the trail, the points the leader has been sent along, on which the tail is laid
// out, and decides at every intersection whether the leader stops there or runs into its tail.
// What is seen and heard of it (dust, arrows, overlay, effects, sounds, camera) is told to the
// CharacterPresentation beside it.
//
//   character.Init();          // once the level is built
//   character.DoFrame();       // every frame of play
//   character.ResetAnimals();  // a revive
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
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
    // Places one member at a position with a heading (both level space).
    using Placer = std::function<void(engine::Vec3 position, engine::Vec3 heading)>;

    static constexpr float ANIMAL_RADIUS = 0.15f;  // stop overshoot past a node, and egg pickup radius

    // --- scene wiring
    Swiper* swiper = nullptr;
    CharacterPresentation* presentation = nullptr;  // beside it on its object; none: play unseen

    // --- state
    std::vector<Animal*> animals;  // 0 is the leader, then the tail in order; children of this object
    Node* node = nullptr;          // the stopping node travelled to or waited at
    Path* path = nullptr;          // the path travelled; its eggs can be picked up
    State state = State::Waiting;
    int32_t swipes = 0;  // swipes that set the leader off in this level
    engine::Tween sitTwenner;
    bool started = false;
    engine::Vec2 stopLocation{0.f};  // where the camera settles while waiting (x, z)
    bool cameraReachedStop = false;

    // Makes the leader and puts it at the start; false (logged) when the level cannot be played.
    bool Init();
    void ResetAnimals();
    void DoFrame();
    void Move(const Choice& choice);
    void ShowChoices();

    engine::Vec3 Position() const;
    int32_t AnimalCount() const { return int32_t(animals.size()) - 1; }
    Animal* Leader() const { return animals.empty() ? nullptr : animals.front(); }
    // The trail, and the point of it the leader heads for or stands on (None before the first move).
    const Trail& GetTrail() const { return points; }
    Trail::Index Point() const { return point; }
    // Puts down a trail with the leader heading for its point `heading`: how a saved play resumes.
    void LayTrail(std::span<const engine::Vec3> trail, Trail::Index heading) {
        points.Assign(trail);
        point = heading;
    }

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

    Trail points;
    Trail::Index point = Trail::None;  // the trail point the leader heads for or stands on
    LeaderSweep lastStep;              // where the leader went in the last MoveLeader
};

}  // namespace Orvo
