// A node's local placement as one value, and the rows of them an animator shows. A node that
// follows a row reads its placement from there instead of being written each frame, so a long
// tail of animals sharing one table of poses is posed by moving one pointer per animal.
//
//   node.FollowPose(&source, 3);   // shows source.row[3] from now on
//   node.SetLocalPosition(p);      // placed by hand: stops following, source.broken is set
#pragma once

#include "engine/Math.h"

namespace engine {

struct NodePose {
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
    bool operator==(const NodePose&) const = default;
};

struct PoseSource {
    const NodePose* row = nullptr;  // one pose per node of the owner; moved on by the owner
    // Set when a following node was placed by hand or moved elsewhere and so stopped following.
    mutable bool broken = false;
};

}  // namespace engine
