// The trail: every point the leader has been sent along, oldest first, in one block of memory.
// The leader walks it forwards; the tail is laid out on it by walking back from the leader, one
// spacing per animal. Points are named by an index that stays valid while the point is kept:
// dropping older points moves no index.
//
//   Trail trail;
//   trail.Add({0, 0, 0});  trail.Add({3, 0, 0});
//   Trail::Walk back(trail, leaderPosition, trail.Previous(heading));
//   while (back.Step(spacing)) Place(back.Position(), back.Heading());
//   trail.KeepBehind(back.Behind(), 5 * spacing);
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace Orvo {

class Trail {
public:
    using Index = size_t;
    static constexpr Index None = Index(-1);
    static constexpr float MERGE_DISTANCE = 0.01f;  // a point this close to the last one adds nothing

    // Appends `p` unless it lies within MERGE_DISTANCE of the last point.
    void Add(engine::Vec3 p);
    // Appends `p` however close it is.
    void Append(engine::Vec3 p);
    // Replaces every point; the first of `points` gets index 0.
    void Assign(std::span<const engine::Vec3> points);
    void Clear() { Assign({}); }

    bool Empty() const { return first_ == end_; }
    size_t Size() const { return end_ - first_; }
    Index Oldest() const { return Empty() ? None : first_; }
    Index Newest() const { return Empty() ? None : end_ - 1; }
    // The point before / after `i`, or None.
    Index Previous(Index i) const { return i == None || i == first_ ? None : i - 1; }
    Index Next(Index i) const { return i == None || i + 1 >= end_ ? None : i + 1; }
    const engine::Vec3& operator[](Index i) const { return points_[i - offset_]; }
    const engine::Vec3& Last() const { return (*this)[Newest()]; }  // not on an empty trail
    // The points kept, oldest first.
    std::span<const engine::Vec3> Points() const { return {points_.data() + (first_ - offset_), Size()}; }

    // Drops the points older than the one reached by walking back from `from` until the pieces
    // walked add up to `length` (or the trail begins).
    void KeepBehind(Index from, float length);

    // A walk back along the trail from a position, one distance at a time. The walk carries the
    // heading and the length left of the piece it is on from one step to the next, so a long
    // tail works out one root and one division per piece of trail, not per animal.
    class Walk {
    public:
        // From `position`, whose point just behind is `behind` (None: nothing to walk).
        Walk(const Trail& trail, engine::Vec3 position, Index behind)
            : trail_(trail),
              position_(position),
              behind_(behind),
              left_(behind == None ? 0.f : glm::length(position - trail[behind])) {}

        // Moves `distance` back; false, without moving, when the trail runs out before it.
        bool Step(float distance) {
            if (behind_ == None) return false;
            float remaining = distance;
            engine::Vec3 pos = position_;
            Index behind = behind_;
            float left = left_;
            bool headed = headed_;
            while (!(remaining < left)) {
                remaining -= left;
                pos = trail_[behind];
                behind = trail_.Previous(behind);
                if (behind == None) {
                    behind_ = None;  // the trail ran out before a full distance
                    return false;
                }
                left = glm::length(pos - trail_[behind]);
                headed = false;
            }
            if (!headed) heading_ = (pos - trail_[behind]) / left;
            headed_ = true;
            position_ = pos - heading_ * remaining;
            behind_ = behind;
            left_ = left - remaining;
            return true;
        }
        engine::Vec3 Position() const { return position_; }
        // The direction from the point behind towards the position, normalised.
        engine::Vec3 Heading() const { return heading_; }
        // The point just behind the position; None once the trail has run out.
        Index Behind() const { return behind_; }

    private:
        const Trail& trail_;
        engine::Vec3 position_;
        Index behind_;
        float left_;  // from the position back to the point behind
        engine::Vec3 heading_{0.f};
        bool headed_ = false;  // `heading_` is the current piece's
    };

private:
    std::vector<engine::Vec3> points_;
    Index offset_ = 0;  // the index of points_[0]
    Index first_ = 0;   // the index of the oldest point kept; those before it wait to be dropped
    Index end_ = 0;     // one past the index of the newest point
};

}  // namespace Orvo
