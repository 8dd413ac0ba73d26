/*
 * Plays a list of swipes through the real game without a display and keeps the input script that
 * did it. The engine's loop drives RecordingBackend, which watches the game's phase and the
 * leader's state, feeds the next swipe to its scripted backend when the leader waits, and asks to
 * close at a win, a loss or the frame bound. Record sets up the scenes, runs the engine on a new
 * data folder and reads the result from the backend afterwards.
 */
#include "PlayRecording.h"

#include <unistd.h>

#include <filesystem>

#include "app/InputScript.h"
#include "core/StartupScene.h"
#include "engine/Engine.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/StartupWiring.h"
#include "level/WorldTemplates.h"
#include "model/LevelPlay.h"
#include "platform/HeadlessBackend.h"

namespace orvo_level {

namespace {
using Orvo::Character;

constexpr long kSwipeGap = 9;      // frames a scripted swipe's drag and release take, and one more
constexpr long kRetryFrames = 20;  // a swipe that moved nothing by then was not seen: swipe again
// Frames allowed per swipe, with one share more for the run as a whole: 3 swipes give 4 * 3600 =
// 14400. This also ends a run whose swipes are used up without a win or a loss.
constexpr long kTravelFrames = 3600;

// Swipes as soon as the leader waits, and ends the run once the level is won or lost.
class RecordingBackend : public engine::Backend {
public:
    // Keeps a reference to the swipes, so the caller's vector must outlive the backend.
    explicit RecordingBackend(const std::vector<Orvo::Swiper::Direction>& swipes) : swipes_(swipes) {}

    engine::FrameClock NextFrame(int targetFrameRate) override {
        ++frame_;
        return scripted_.NextFrame(targetFrameRate);
    }

    void PollEvents(engine::Input& input) override {
        scripted_.PollEvents(input);
        const Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
        if (!gameplay || !gameplay->character) return;
        const Orvo::Gameplay::Phase phase = gameplay->CurrentPhase();
        if (phase == Orvo::Gameplay::Phase::Win || phase == Orvo::Gameplay::Phase::Lose) {
            ended_ = true;
            won_ = phase == Orvo::Gameplay::Phase::Win;
            return;
        }
        const bool waiting = gameplay->Playing() && gameplay->character->state() == Character::State::Waiting;
        if (!waiting) {
            // The leader is no longer waiting, so the swipe was taken; clearing this lets the next
            // wait be answered at once.
            swipedAt_ = 0;
            return;
        }
        const bool unseen = swipedAt_ && frame_ - swipedAt_ > kRetryFrames;
        // Steps back to repeat the same swipe. One begun on frame 31 is repeated on frame 52 if
        // the leader still waits, and both lines stay in the script. swipedAt_ is set only after
        // next_ was advanced, so next_ is at least 1 here.
        if (unseen) --next_;
        if ((swipedAt_ && !unseen) || next_ >= swipes_.size()) return;
        // Starts on the next frame at the earliest, and never while the previous drag may still be
        // running: after a swipe at 31, a wait seen on frame 35 is answered at max(36, 40) = 40.
        const long at = std::max(frame_ + 1, lastSwipe_ + kSwipeGap);
        const std::string line = std::to_string(at) + " swipe " + Orvo::SwipeName(swipes_[next_++]) + "\n";
        scripted_.Add(app::ParseInputScript(line, "recording"));
        script_ += line;
        swipedAt_ = lastSwipe_ = at;
    }

    bool CloseRequested() const override {
        return ended_ || frame_ > long(swipes_.size() + 1) * kTravelFrames;
    }

    void BeginDraw(engine::Color) override {}
    void Present() override {}
    bool HasDisplay() const override { return false; }

    PlayRecording Result() const { return {won_, frame_, script_}; }

private:
    // Must stay declared before scripted_, which is constructed from it.
    platform::HeadlessBackend headless_;
    app::ScriptedBackend scripted_{headless_, {}, nullptr};
    const std::vector<Orvo::Swiper::Direction>& swipes_;
    size_t next_ = 0;
    long frame_ = 0;
    long swipedAt_ = 0;  // the frame the swipe being waited on began, 0 when none
    // Starts one gap below zero so that the first swipe is not held back.
    long lastSwipe_ = -kSwipeGap;
    bool ended_ = false;
    bool won_ = false;
    std::string script_;
};

// A new, empty data folder, removed with everything in it.
class FreshDataFolder {
public:
    FreshDataFolder() {
        static int count = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("orvo-level-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        // Process ids come round again, so a folder left by an earlier process may bear this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FreshDataFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
}  // namespace

// Runs its own engine, so the caller must have let go of any other first. The folder is declared
// before the engine and so outlives it, and is removed once the engine has closed.
PlayRecording Record(const Orvo::LevelData& data, const std::vector<Orvo::Swiper::Direction>& swipes) {
    FreshDataFolder folder;
    RecordingBackend backend(swipes);
    {
        engine::Engine engine({.dataFolder = folder.Path(), .seed = 1});
        Orvo::WireStartup();
        Orvo::WorldTemplates::Register(engine.world);
        Orvo::RegisterStartupScene(engine.world);
        Orvo::GameplaySceneBuilder::Register(engine.world, data);
        engine.world.LoadSceneAsync(Orvo::kStartupScene, engine::LoadMode::Single);
        engine.Run(backend);
    }
    return backend.Result();
}

}  // namespace orvo_level
