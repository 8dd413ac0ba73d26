// The player's chain of animals: a leader that walks the roads and a tail that follows it in single
// file. It owns the trail, the points the leader has been sent along, on which the tail is laid
// out, and decides at every intersection whether the leader stops there or runs into its tail.
//
//   character.Init();          // once the level is built
//   character.DoFrame();       // every frame of play
//   character.ResetAnimals();  // a revive
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "gameplay/Trail.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Orvo {

class Animal;
class CameraController;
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
    engine::ParticleSystem* runDust = nullptr;  // the whole chain's running dust, made with it
    engine::SceneObject* hitFx = nullptr;       // with an Effect
    engine::SceneObject* stunFx = nullptr;
    engine::SceneObject* smokeFx = nullptr;        // with an Effect
    std::array<engine::SceneObject*, 4> arrows{};  // left, right, up, down
    engine::Image* blackOverlay = nullptr;         // dims the level until the first move

    // --- state
    std::vector<Animal*> animals;  // 0 is the leader, then the tail in order; children of this object
    Node* node = nullptr;          // the stopping node travelled to or waited at
    Path* path = nullptr;          // the path travelled; its eggs can be picked up
    State state = State::Waiting;
    engine::Tween sitTwenner;
    bool started = false;
    engine::Vec2 stopLocation{0.f};  // where the camera settles while waiting (x, z)
    bool cameraReachedStop = false;

    void Update() override;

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
    void LayTrail(std::span<const engine::Vec3> trail, Trail::Index heading);

    // --- steps
    void AddPoint(engine::Vec3 p);
    bool MoveLeader();
    void MoveTail();
    // Where the member behind one at `pos` stands; `prev` is the trail node just behind `pos`.
    // Returns the trail node just behind the found place, or none when the trail ran out.
    Trail::Index NextAnimalPosition(engine::Vec3 pos, Trail::Index prev, const Placer& move);
    void NewAnimalPosition(const Placer& move);
    Animal* AddAnimal();
    // The selected skin's own follower ("Followers/" + skin) under this object, else the "Animal"
    // rig holding one of the theme's animal models as its first child; null without either.
    engine::SceneObject* CreateTailAnimal();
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
    CameraController* Camera() const;
    void ChaseCamera(engine::Vec3 target) const;
    void SitLater();

    Trail points;
    Trail::Index point = Trail::None;  // the trail point the leader heads for or stands on
    engine::Tween stunSpin;
    // Where the leader went in the last MoveLeader, start and corners included: a slow frame
    // carries it farther than an egg's reach, and it still runs over every egg on the way.
    std::vector<engine::Vec3> lastStep;
};

}  // namespace Orvo
