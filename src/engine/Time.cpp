/*
 * Moves the clocks on by one frame and averages recent frame times from a ring buffer.
 */
#include "engine/Time.h"

namespace engine {

void Time::Advance(float deltaTime, double realtime, double wallClock) {
    deltaTime_ = deltaTime;
    gameTime_ += deltaTime;
    realtime_ = realtime;
    wallClock_ = wallClock;
    ++frameCount_;
    recent_[recentNext_] = deltaTime;
    recentNext_ = (recentNext_ + 1) % kSmoothFrames;
    if (recentCount_ < kSmoothFrames) ++recentCount_;
    // Only filled slots count: after frames of 0.1 and 0.3 the average is 0.2.
    float sum = 0.f;
    for (int i = 0; i < recentCount_; ++i) sum += recent_[i];
    smoothDeltaTime_ = sum / float(recentCount_);
}

}  // namespace engine
