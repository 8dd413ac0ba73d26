// Where the leader went in one frame, start and corners included: a slow frame carries it farther
// than an egg's reach, and it still runs over every egg on the way.
//
//   sweep.Start(from);  sweep.Through(corner);  sweep.Through(to);
//   if (sweep.Reaches(egg, leaderWorld, 0.15f)) ...
#pragma once

#include <vector>

#include "engine/Math.h"

namespace Orvo {

class LeaderSweep {
public:
    void Start(engine::Vec3 from) { points_.assign(1, from); }
    void Through(engine::Vec3 p) { points_.push_back(p); }
    // Whether the world point `p` came within `radius` of the way; `leader` is the leader's world
    // position now, at the way's end (the way itself is in the leader's local space).
    bool Reaches(engine::Vec3 p, engine::Vec3 leader, float radius) const;

private:
    std::vector<engine::Vec3> points_;
};

}  // namespace Orvo
