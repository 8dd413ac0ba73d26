// What the player sees and hears of the chain beyond the animals' own poses: the running dust,
// the arrows at a junction, the dim overlay until the first move, the hatch, crash and stun
// effects, the sounds, and where the camera looks. A component beside the Character, which
// tells it what happened; without one (a chain built by hand) play runs the same, unseen.
//
//   presentation.ShowArrows(node, heading);   // waiting at a junction
//   presentation.LookAt(leaderPosition);      // the leader moved
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Orvo {

class Animal;
class Node;
class Theme;

class CharacterPresentation : public engine::Component {
public:
    // --- scene wiring
    engine::ParticleSystem* runDust = nullptr;  // the whole chain's running dust
    engine::SceneObject* hitFx = nullptr;       // with an Effect
    engine::SceneObject* stunFx = nullptr;
    engine::SceneObject* smokeFx = nullptr;        // with an Effect
    std::array<engine::SceneObject*, 4> arrows{};  // left, right, up, down
    engine::Image* blackOverlay = nullptr;         // dims the level until the first move

    // Raises the dust of every running animal of the character beside it.
    void Update() override;

    // The arrows wear the theme's arrow materials.
    void WearTheme(const Theme* theme);
    // Hides every arrow at `node`, then shows one per road the leader, facing `heading`, may take.
    void ShowArrows(const Node& node, engine::Vec2 heading);
    void HideArrows();
    // The arrow of a hint (RoadChoice's index) pulses until the arrows are next shown or hidden.
    void PulseArrow(int index);
    // The first move of the level: the overlay fades away.
    void Uncover();
    void PlaySound(const char* clip) const;
    // A puff where an animal has just joined the tail.
    void Hatched(engine::Vec3 at) const;
    // The crash: the hit shows at once where the leader is, half a second later the sound of
    // failing and the stun marker spinning above it.
    void ShowHit(engine::Vec3 at) const;
    void StunLater(Animal& leader);
    void HideStun();
    // One step of the camera towards `target`; Settle says whether it has arrived.
    void LookAt(engine::Vec3 target) const;
    bool Settle(engine::Vec2 target) const;

private:
    void StopPulse();

    engine::Tween stunSpin;
    engine::Tween arrowPulse;
    engine::SceneObject* pulsed = nullptr;  // the arrow pulsing, back to its scale when it stops
    engine::Vec3 pulsedScale{1.f};
};

}  // namespace Orvo
