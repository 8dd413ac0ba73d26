// A player for soak runs: plays the whole loop by itself through the input a player gives, swipes
// and taps on named buttons. It starts levels from the home screen, steers with a level's winning
// swipes or random ones (so that it wins some and loses some), revives with a video or gives up,
// takes the complete screen's offers, buys and selects skins in the shop, watches or skips ads,
// and each level changes how the ad network answers (ads.json). After each level it checks that
// the save file on disk holds the live profile; it stops once the levels are played.
//
//   SoakBot bot(scripted, {.levels = 300, .seed = 7, .dataFolder = folder}, moves);
//   engine.Run(bot);
//   std::puts(SoakLine(bot.Counts()).c_str());
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/WinningMoves.h"
#include "engine/Backend.h"
#include "engine/Object.h"

namespace Orvo {
class Character;
class Gameplay;
}  // namespace Orvo

namespace app {

struct SoakSettings {
    long levels = 300;
    uint32_t seed = 1;
    std::filesystem::path dataFolder;  // where the ad network's ads.json is written
    std::string passPhrase;            // of the save file
    long levelFrames = 36000;          // a level still going after this many frames fails the run
};

struct SoakCounts {
    long levels = 0;  // wins and losses
    long wins = 0;
    long losses = 0;  // lost levels that started again
    long revives = 0;
    long purchases = 0;
    long adsShown = 0;
    long adsFailed = 0;  // ad buttons tapped that brought no ad
    long profileChecks = 0;
    long mismatches = 0;  // checks where the save on disk was not the live profile
    long missedTaps = 0;  // buttons gone before their tap came
    long frames = 0;
    long residentStartKb = 0;  // after the first level
    long residentWarmKb = 0;   // after the first tenth of the levels
    long residentEndKb = 0;
    long peakResidentKb = 0;
    std::string failure;  // why the run stopped early
};

// "soak: 300 levels, 170 wins, ..." on one line.
std::string SoakLine(const SoakCounts& counts, uint32_t seed);

class SoakBot : public engine::Backend {
public:
    SoakBot(ScriptedBackend& input, SoakSettings settings, WinningMoves& moves);

    const SoakCounts& Counts() const { return counts_; }
    bool Failed() const { return !counts_.failure.empty() || counts_.mismatches > 0; }

    engine::FrameClock NextFrame(int targetFrameRate) override;
    void PollEvents(engine::Input& input) override;
    bool CloseRequested() const override { return input_.CloseRequested() || Done(); }
    bool Paused() const override { return input_.Paused(); }
    void BeginDraw(engine::Color background) override { input_.BeginDraw(background); }
    void Present() override { input_.Present(); }
    bool HasDisplay() const override { return input_.HasDisplay(); }
    void OpenUrl(const std::string& url) override { input_.OpenUrl(url); }
    bool OpensAppLinks() const override { return input_.OpensAppLinks(); }
    bool CopyText(const std::string& text) override { return input_.CopyText(text); }
    void KeepStoredData() override { input_.KeepStoredData(); }

private:
    bool Done() const;
    // What happened since the last frame: level loads, wins, losses, revives, ads, purchases.
    void Observe();
    void OnLevelLoaded(Orvo::Gameplay* gameplay);
    void EndLevel();
    void CheckProfile();
    void ChangeAdNetwork();

    // One step of play on the screen on top.
    void Decide();
    void OnAd(const std::string& kind);
    void OnHome();
    void OnRevive();
    void OnComplete();
    void OnShop();
    void Play();
    void Leave();
    Orvo::Swiper::Direction NextSwipe(const Orvo::Character& character);
    void PlanLevel();

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    bool Visible(const std::string& button) const;
    void Tap(const std::string& button, long gap);
    void TapForAd(const std::string& button);
    void Swipe(Orvo::Swiper::Direction direction);
    void Schedule(ScriptedInput event, long gap);

    ScriptedBackend& input_;
    SoakSettings settings_;
    WinningMoves& moves_;
    std::mt19937 random_;
    SoakCounts counts_;
    long frame_ = 0;
    long nextDecision_ = 0;

    // The level being played.
    engine::Weak<Orvo::Gameplay> level_;
    long levelStart_ = 0;
    bool won_ = false;
    bool lost_ = false;  // it is in its lose state
    bool revived_ = false;
    bool planned_ = false;
    const Swipes* plan_ = nullptr;
    size_t deviateAt_ = 0;  // the move where the bot leaves the plan
    size_t movesMade_ = 0;
    long swipedAt_ = 0;  // the frame of the swipe the leader has not taken yet, 0 when none
    bool checkDue_ = true;
    long unsavedSince_ = 0;  // the frame since which a due check waits for the profile to be saved

    // The screen on top and what the bot did there since it came up.
    std::string screen_;
    long screenSince_ = 0;
    int steps_ = 0;
    bool adShowing_ = false;
    long adDeadline_ = 0;  // an ad button was tapped: an ad should show by this frame
    size_t ownedSkins_ = 0;
};

}  // namespace app
