/*
 * Builds the birds' animation controller in code: four named states, each a list of motions on
 * model nodes, and two triggers that lead to the celebration and to sitting. Pair writes the left
 * and right limb from one motion. The controller is made once and shared as const by all callers.
 */
#include "gameplay/BirdAnimations.h"

namespace Orvo {

namespace {
using engine::AnimationState;
using engine::Motion;
using engine::MotionKind;
using engine::Vec3;

const Vec3 kUp{0.f, 1.f, 0.f};
const Vec3 kPitch{1.f, 0.f, 0.f};
const Vec3 kRoll{0.f, 0.f, 1.f};
// Same vector as kUp, named apart because turns use it as an axis of rotation.
const Vec3 kYaw{0.f, 1.f, 0.f};

// The same motion on both sides: half a wave apart (`alternate`, legs stepping in turn) or mirrored
// (wings flapping together).
void Pair(std::vector<Motion>& out, const char* left, const char* right, Motion m, bool alternate) {
    // The motion arrives by value with an empty node name, which is set for each side before it is
    // copied into the list.
    m.node = left;
    out.push_back(m);
    m.node = right;
    if (alternate) {
        // Only the timing differs between the legs; the axis stays the same.
        m.phase += 0.5f;
    } else {
        // Turning both wings about the same axis would raise one and lower the other, so the right
        // one gets the reversed axis.
        m.axis = -m.axis;
    }
    out.push_back(m);
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> BirdAnimations() {
    // The lambda runs on the first call only; later calls return the same pointer.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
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
        // The legs do not swing here, so the phase shift has no effect, but the shared axis
        // matters: both must move the same way along kUp.
        Pair(sit.motions, "leg_l", "leg_r", {"", MotionKind::Bob, kUp, 0.f, 1.f, 0.f, 0.05f}, true);
        Pair(sit.motions, "wing_l", "wing_r", {"", MotionKind::Swing, kRoll, 2.f, 1.f, 0.f, 8.f}, false);
        c->AddState(sit);

        // Celebration: wobble and flap; the game sets "Idle2" afterwards to sit down.
        AnimationState fall{"Falling", 1.2f, false, "", {}};
        fall.motions = {{"body", MotionKind::Swing, kRoll, 18.f, 2.f},
                        {"body", MotionKind::Hop, kUp, 0.06f, 2.f}};
        Pair(fall.motions, "wing_l", "wing_r", {"", MotionKind::Swing, kRoll, 45.f, 5.f, 0.f, -30.f}, false);
        c->AddState(fall);

        // Animal::Win sets these by name, so the strings have to stay in step with it.
        c->AddTrigger("Falling", "Falling");
        c->AddTrigger("Idle2", "Idle2");
        return c;
    }();
    return controller;
}

}  // namespace Orvo
