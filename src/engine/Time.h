// The clocks of one running game, advanced once per frame by the engine.
#pragma once

#include <array>

namespace engine {

class Time {
public:
    float DeltaTime() const { return deltaTime_; }              // seconds, this frame
    float SmoothDeltaTime() const { return smoothDeltaTime_; }  // seconds, average of recent frames
    double GameTime() const { return gameTime_; }               // seconds of frames since start
    double RealtimeSinceStartup() const { return realtime_; }   // seconds of real (or simulated) time
    double TimeSinceLevelLoad() const { return gameTime_ - levelLoadedAt_; }
    double WallClock() const { return wallClock_; }  // seconds since 1970, simulated when headless
    long FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Starts a frame that took `deltaTime` seconds, at the given real and wall clock readings.
    void Advance(float deltaTime, double realtime, double wallClock);
    // The level clock restarts when a scene replaces the loaded ones.
    void ResetLevelTime() { levelLoadedAt_ = gameTime_; }

private:
    static constexpr int kSmoothFrames = 10;
    float deltaTime_ = 0.f;
    float smoothDeltaTime_ = 0.f;
    double gameTime_ = 0.0;
    double realtime_ = 0.0;
    double levelLoadedAt_ = 0.0;
    double wallClock_ = 0.0;
    long frameCount_ = 0;
    int targetFrameRate_ = 60;
    std::array<float, kSmoothFrames> recent_{};
    int recentCount_ = 0;
    int recentNext_ = 0;
};

}  // namespace engine
