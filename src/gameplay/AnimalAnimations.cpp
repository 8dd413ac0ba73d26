/*
 * Builds the animals' movement in code, as states that each hold a list of small motions on named
 * model nodes. AnimationsFor looks at a model's nodes and picks the bird set or the four-legged
 * set. Pair doubles a motion for limbs that come in twos, and AddTriggers gives both sets the same
 * triggers. Finished controllers are kept in static storage and shared as const, so an animal must
 * not expect one of its own.
 */
#include "gameplay/AnimalAnimations.h"

#include <map>

namespace Orvo {

namespace {
using engine::AnimationState;
using engine::Motion;
using engine::MotionKind;
using engine::Vec3;

const Vec3 kUp{0.f, 1.f, 0.f};
const Vec3 kPitch{1.f, 0.f, 0.f};
const Vec3 kRoll{0.f, 0.f, 1.f};
// Equal to kUp: one name is for shifts along the axis, the other for turns about it.
const Vec3 kYaw{0.f, 1.f, 0.f};

// The same motion on both sides: half a wave apart (`alternate`, legs stepping in turn) or mirrored
// (wings flapping together).
void Pair(std::vector<Motion>& out, const char* left, const char* right, Motion m, bool alternate) {
    // `m` is a copy, so the caller's empty node name is filled in here, once per side.
    m.node = left;
    out.push_back(m);
    m.node = right;
    if (alternate) {
        // A motion with phase 0 runs at 0 on the left and 0.5 on the right.
        m.phase += 0.5f;
    } else {
        // The same angle about the opposite axis mirrors the motion: kRoll becomes (0, 0, -1) for
        // the right wing.
        m.axis = -m.axis;
    }
    out.push_back(m);
}

// The trigger names must match what Animal::Win sends: "Falling" at once and "Idle2" two seconds
// later.
void AddTriggers(engine::AnimatorController& c) {
    c.AddTrigger("Falling", "Falling");
    c.AddTrigger("Idle2", "Idle2");
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> BirdAnimations() {
    // Built on the first call, then handed to every later caller.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // State names are looked up by string: Animal plays "Idle3", "Run" and "Idle2", so
        // renaming one here means changing it there.
        AnimationState idle{"Idle3", 1.6f, true, "", {}};
        idle.motions = {{"body", MotionKind::Squash, kUp, 0.035f, 1.f},
                        {"head", MotionKind::Swing, kRoll, 7.f, 1.f, 0.25f},
                        {"head", MotionKind::Swing, kYaw, 12.f, 0.5f}};
        Pair(idle.motions, "wing_l", "wing_r", {"", MotionKind::Swing, kRoll, 4.f, 1.f}, false);
        c->AddState(idle);

        AnimationState run{"Run", 0.36f, true, "", {}};
        run.motions = {{"body", MotionKind::Hop, kUp, 0.045f, 1.f},
                       {"body", MotionKind::Swing, kRoll, 6.f, 1.f},
                       {"head", MotionKind::Bob, kUp, 0.012f, 2.f, 0.25f},
                       {"head", MotionKind::Swing, kPitch, 6.f, 2.f}};
        Pair(run.motions, "leg_l", "leg_r", {"", MotionKind::Swing, kPitch, 38.f, 1.f}, true);
        Pair(run.motions, "wing_l", "wing_r", {"", MotionKind::Swing, kRoll, 28.f, 2.f, 0.f, -10.f}, false);
        c->AddState(run);

        // Sitting: the body settles onto folded legs and breathes.
        AnimationState sit{"Idle2", 2.f, true, "", {}};
        sit.motions = {{"body", MotionKind::Bob, kUp, 0.004f, 1.f, 0.f, -0.06f},
                       {"head", MotionKind::Swing, kPitch, 5.f, 1.f, 0.f, 4.f}};
        // Legs are passed as alternating although they hold still here: mirroring would flip kUp
        // and move one leg down while the other moves up.
        Pair(sit.motions, "leg_l", "leg_r", {"", MotionKind::Bob, kUp, 0.f, 1.f, 0.f, 0.05f}, true);
        Pair(sit.motions, "wing_l", "wing_r", {"", MotionKind::Swing, kRoll, 2.f, 1.f, 0.f, 8.f}, false);
        c->AddState(sit);

        // Celebration: wobble and flap; the game sets "Idle2" afterwards to sit down.
        AnimationState fall{"Falling", 1.2f, false, "", {}};
        fall.motions = {{"body", MotionKind::Swing, kRoll, 18.f, 2.f},
                        {"body", MotionKind::Hop, kUp, 0.06f, 2.f}};
        Pair(fall.motions, "wing_l", "wing_r", {"", MotionKind::Swing, kRoll, 45.f, 5.f, 0.f, -30.f}, false);
        c->AddState(fall);

        AddTriggers(*c);
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> FourLegAnimations(float hipHeight) {
    static std::map<float, std::shared_ptr<const engine::AnimatorController>> byHeight;
    // A reference into the map, where operator[] has made an empty slot for a new height. Models
    // with exactly the same hip height share one controller.
    std::shared_ptr<const engine::AnimatorController>& controller = byHeight[hipHeight];
    if (controller) return controller;
    auto c = std::make_shared<engine::AnimatorController>();
    AnimationState idle{"Idle3", 1.6f, true, "", {}};
    idle.motions = {{"body", MotionKind::Squash, kUp, 0.025f, 1.f},
                    {"head", MotionKind::Swing, kRoll, 6.f, 1.f, 0.25f},
                    {"head", MotionKind::Swing, kYaw, 12.f, 0.5f},
                    {"tail", MotionKind::Swing, kYaw, 15.f, 1.f}};
    c->AddState(idle);

    // A trot: each diagonal pair of legs steps together, the body bouncing once per step.
    AnimationState run{"Run", 0.36f, true, "", {}};
    run.motions = {{"body", MotionKind::Hop, kUp, 0.03f, 1.f},
                   {"body", MotionKind::Swing, kPitch, 3.f, 2.f},
                   {"head", MotionKind::Bob, kUp, 0.01f, 2.f, 0.25f},
                   {"tail", MotionKind::Swing, kYaw, 22.f, 2.f}};
    Pair(run.motions, "leg_fl", "leg_fr", {"", MotionKind::Swing, kPitch, 35.f, 1.f}, true);
    // Back right comes first here, unlike the front pair. That puts leg_fl and leg_br at phase 0
    // and leg_fr and leg_bl at 0.5, which makes the diagonals; swapping the names would pair the
    // legs of one side.
    Pair(run.motions, "leg_br", "leg_bl", {"", MotionKind::Swing, kPitch, 35.f, 1.f}, true);
    c->AddState(run);

    // Lying down: the body drops onto the ground, the legs fold forward under it, the front paws
    // reaching out in front.
    const float drop = 0.8f * hipHeight;
    AnimationState sit{"Idle2", 2.f, true, "", {}};
    sit.motions = {{"body", MotionKind::Bob, kUp, 0.003f, 1.f, 0.f, -drop},
                   {"head", MotionKind::Swing, kPitch, 4.f, 1.f, 0.f, -5.f},
                   {"tail", MotionKind::Swing, kYaw, 10.f, 0.5f}};
    for (const char* leg : {"leg_fl", "leg_fr", "leg_bl", "leg_br"}) {
        // The character after "leg_" is 'f' for front or 'b' for back.
        const bool front = leg[4] == 'f';
        sit.motions.push_back({leg, MotionKind::Bob, kUp, 0.f, 1.f, 0.f, -drop});
        sit.motions.push_back({leg, MotionKind::Swing, kPitch, 0.f, 1.f, 0.f, front ? -80.f : -70.f});
    }
    c->AddState(sit);

    // Celebration: bounce, wobble, paddle and wag; the game sets "Idle2" afterwards.
    AnimationState fall{"Falling", 1.2f, false, "", {}};
    fall.motions = {{"body", MotionKind::Hop, kUp, 0.07f, 2.f},
                    {"body", MotionKind::Swing, kRoll, 14.f, 2.f},
                    {"head", MotionKind::Swing, kYaw, 18.f, 2.f},
                    {"tail", MotionKind::Swing, kYaw, 30.f, 5.f}};
    Pair(fall.motions, "leg_fl", "leg_fr", {"", MotionKind::Swing, kPitch, 40.f, 4.f}, true);
    // Left comes first in both pairs here, so the legs of one side paddle in phase, unlike in the
    // trot.
    Pair(fall.motions, "leg_bl", "leg_br", {"", MotionKind::Swing, kPitch, 25.f, 4.f}, true);
    c->AddState(fall);

    AddTriggers(*c);
    // Fills the map's slot through the reference. Coming last, it means a controller is cached
    // only once all its states and triggers are in.
    controller = std::move(c);
    return controller;
}

std::shared_ptr<const engine::AnimatorController> AnimationsFor(const engine::Model& model) {
    // FindNode's index may be 0, so only a negative result means there is no such leg. The node's
    // own height serves as the hip height, which expects its origin at the hip.
    const int leg = model.FindNode("leg_fl");
    return leg >= 0 ? FourLegAnimations(model.nodes[size_t(leg)].position.y) : BirdAnimations();
}

}  // namespace Orvo
