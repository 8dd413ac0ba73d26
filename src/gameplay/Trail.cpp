#include "gameplay/Trail.h"

namespace Orvo {

void Trail::Add(engine::Vec3 p) {
    if (!Empty() && glm::distance((*this)[Newest()], p) <= MERGE_DISTANCE) return;
    Append(p);
}

void Trail::Append(engine::Vec3 p) {
    points_.push_back(p);
    ++end_;
}

void Trail::Assign(std::span<const engine::Vec3> points) {
    points_.assign(points.begin(), points.end());
    offset_ = first_ = 0;
    end_ = points_.size();
}

void Trail::KeepBehind(Index from, float length) {
    if (from == None) return;
    float sum = 0.f;
    Index oldest = from;
    for (Index before = Previous(oldest); before != None && sum < length; before = Previous(oldest)) {
        sum += glm::distance((*this)[oldest], (*this)[before]);
        oldest = before;
    }
    first_ = oldest;
    // The dropped points leave memory once they outnumber the kept ones: each point is moved
    // a bounded number of times, however long the trail grows.
    if (first_ - offset_ > Size()) {
        points_.erase(points_.begin(), points_.begin() + std::ptrdiff_t(first_ - offset_));
        offset_ = first_;
    }
}

}  // namespace Orvo
