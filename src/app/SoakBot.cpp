/*
 * Plays the game unattended through scripted input and keeps count of what happens. Each frame,
 * PollEvents lets the wrapped backend deliver its due events, then Observe compares the game with
 * the state remembered from the last frame and updates the counts. If the run is not over and the
 * pause after the last action has passed, Decide picks a handler for the top screen. Handlers act
 * only by scheduling input for the next frame, so its effect is seen by a later Observe. Levels
 * end on a win or when a lost one is left, and each end asks for a comparison of the save with the
 * live profile.
 */
#include "app/SoakBot.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/ScreenButtons.h"
#include "data/Profile.h"
#include "data/SaveFile.h"
#include "engine/Log.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/RoadChoice.h"
#include "level/AssetManager.h"
#include "sdk/AdNetworkSettings.h"
#include "sdk/Sdks.h"

namespace app {

namespace {
using Orvo::Swiper;

constexpr long kSettleFrames = 40;   // a screen animates in for half a second before its buttons are tapped
constexpr long kActionGap = 30;      // frames between two taps of the bot
constexpr long kRetryFrames = 20;    // a swipe the leader did not take by then was lost: swipe again
constexpr long kAdWaitFrames = 300;  // an ad button that brought no ad by then failed
// A save still not written by then (its retries come up to every 30 s) will not be: a full disk.
constexpr long kSaveWaitFrames = 3600;
constexpr double kFollowPlan = 0.3;  // levels played by their winning swipes to the end
constexpr double kLostSwipe = 0.1;   // swipes towards no road

// How the ad network answers during one level, as ads.json says it; every key given, so each
// level's answer replaces the last one's whole. Short ads keep the run quick.
constexpr const char* kAdNetworks[] = {
    R"({"online": true, "interstitial": {"fill": true, "showFails": false, "adSeconds": 2},
        "rewarded": {"fill": true, "showFails": false, "adSeconds": 3}})",
    R"({"online": true, "interstitial": {"fill": true, "showFails": false, "adSeconds": 2},
        "rewarded": {"fill": true, "showFails": false, "adSeconds": 3}})",
    R"({"online": true, "interstitial": {"fill": false, "showFails": false, "adSeconds": 2},
        "rewarded": {"fill": false, "showFails": false, "adSeconds": 3}})",
    R"({"online": true, "interstitial": {"fill": true, "showFails": true, "adSeconds": 2},
        "rewarded": {"fill": true, "showFails": true, "adSeconds": 3}})",
    R"({"online": false, "interstitial": {"fill": true, "showFails": false, "adSeconds": 2},
        "rewarded": {"fill": true, "showFails": false, "adSeconds": 3}})",
};

// The second field of statm counts resident pages. With 4096-byte pages, 1000 of them give 4000
// KB. An unreadable file gives 0.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the heap hands out now, where the C library tells; -1 where it does not.
long HeapInUseKb() {
#ifdef __GLIBC__
    return long(mallinfo2().uordblks / 1024);
#else
    return -1;
#endif
}

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in kilobytes already, so it needs no conversion.
    return usage.ru_maxrss;
}

std::string Megabytes(long kb) {
    // Adding 512 rounds to the nearest megabyte: 1535 KB prints as 1 MB and 1536 KB as 2 MB.
    return engine::Format("{0} MB", std::to_string((kb + 512) / 1024));
}

size_t OwnedSkins() {
    const Orvo::Profile* profile = Orvo::Profile::Instance();
    return profile ? profile->Data().characterSkins.size() : 0;
}
}  // namespace

std::string SoakLine(const SoakCounts& c, uint32_t seed) {
    std::string line = engine::Format(
        "soak: {0} levels, {1} wins, {2} losses, {3} revives, {4} purchases, {5} ads shown, {6} failed, "
        "{7} profile checks, {8} mismatches",
        c.levels, c.wins, c.losses, c.revives, c.purchases, c.adsShown, c.adsFailed, c.profileChecks,
        c.mismatches);
    line += engine::Format(
        ", resident {0} after the first level, {1} after the first tenth, {2} at the end, peak {3}; {4} "
        "frames, "
        "seed {5}",
        Megabytes(c.residentStartKb), Megabytes(c.residentWarmKb), Megabytes(c.residentEndKb),
        Megabytes(c.peakResidentKb), c.frames, seed);
    if (c.missedTaps) line += engine::Format("; {0} taps found no button", c.missedTaps);
    if (!c.failure.empty()) line += "; stopped: " + c.failure;
    return line;
}

SoakBot::SoakBot(ScriptedBackend& input, SoakSettings settings, WinningMoves& moves)
    : input_(input), settings_(std::move(settings)), moves_(moves), random_(settings_.seed) {}

bool SoakBot::Done() const {
    // After the last level the run goes on until its profile check is no longer due. A failure
    // ends it at once.
    return !counts_.failure.empty() || (counts_.levels >= settings_.levels && !checkDue_);
}

engine::FrameClock SoakBot::NextFrame(int targetFrameRate) {
    // frame_ is the clock for the waits, deadlines and scheduled inputs below, so it has to
    // advance before anything else in the frame.
    ++frame_;
    counts_.frames = frame_;
    return input_.NextFrame(targetFrameRate);
}

void SoakBot::PollEvents(engine::Input& input) {
    input_.PollEvents(input);
    // Observe runs before Decide, so that a decision rests on this frame's state and on flags
    // already reset for a new level.
    Observe();
    if (Done()) {
        counts_.residentEndKb = ResidentKb();
        counts_.peakResidentKb = PeakResidentKb();
        return;
    }
    if (frame_ >= nextDecision_) Decide();
}

void SoakBot::Observe() {
    Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    // A different instance means another level, and none at all means the level was left. Both go
    // through OnLevelLoaded, which closes a lost level before its flags are cleared.
    if (level_.Get() != gameplay) OnLevelLoaded(gameplay);
    if (gameplay) {
        using Phase = Orvo::Gameplay::Phase;
        const Phase phase = gameplay->CurrentPhase();
        // The Win phase lasts for many frames; won_ makes it count once per level.
        if (phase == Phase::Win && !won_) {
            won_ = true;
            ++counts_.wins;
            EndLevel();
        }
        // lost_ still holds the previous frame's phase here, so Play straight after Lose is a
        // revive. It must be read before the assignment below refreshes it.
        if (phase == Phase::Play && lost_) {
            ++counts_.revives;
            revived_ = true;
        }
        lost_ = phase == Phase::Lose;
        const Orvo::Character* character = gameplay->character;
        // The leader no longer waiting shows that the pending swipe was taken. Only then does
        // movesMade_ move on, so a lost swipe does not shift the place in the plan.
        if (swipedAt_ && character && character->state() != Orvo::Character::State::Waiting) {
            ++movesMade_;
            swipedAt_ = 0;
        }
    }
    const std::vector<std::string> screens = OpenScreens();
    const bool ad = !screens.empty() && screens.back().starts_with("Ad");
    // Counts the frame on which an ad appears, not each frame it stays. Its arrival also cancels
    // the deadline set by TapForAd.
    if (ad && !adShowing_) {
        ++counts_.adsShown;
        adDeadline_ = 0;
    }
    adShowing_ = ad;
    if (adDeadline_ && frame_ > adDeadline_) {
        ++counts_.adsFailed;
        adDeadline_ = 0;
    }
    const size_t owned = OwnedSkins();
    // The first non-zero reading is only a baseline: going from 0 to 3 skins counts nothing, going
    // from 3 to 4 counts one purchase.
    if (owned > ownedSkins_ && ownedSkins_ > 0) counts_.purchases += long(owned - ownedSkins_);
    ownedSkins_ = owned;
    // The backend keeps the running total, so it is copied, not added.
    counts_.missedTaps = long(input_.MissingButtons().size());
    if (checkDue_) CheckProfile();
    if (frame_ - levelStart_ > settings_.levelFrames) {
        counts_.failure =
            engine::Format("level {0} (the player's level {1}) did not end in {2} frames", counts_.levels + 1,
                           Orvo::Gameplay::PlayerLevel(), settings_.levelFrames);
        engine::Log::Error("Soak: " + counts_.failure);
    }
}

void SoakBot::OnLevelLoaded(Orvo::Gameplay* gameplay) {
    // A loss is final only once the level is left, because a revive could still undo it. This must
    // come before the flags are reset below.
    if (lost_ && !won_) {
        ++counts_.losses;
        EndLevel();
    }
    level_ = gameplay;
    levelStart_ = frame_;
    won_ = lost_ = revived_ = planned_ = false;
    plan_ = nullptr;
    movesMade_ = 0;
    swipedAt_ = 0;
    checkDue_ = true;
    if (gameplay) ChangeAdNetwork();
}

// Reached once per level: from a win, guarded by won_, or from leaving a lost level that was not
// won. The warm memory reading falls at a tenth of the run, after level 50 of 500, and at level 1
// when fewer than 20 are asked for.
void SoakBot::EndLevel() {
    ++counts_.levels;
    checkDue_ = true;
    if (counts_.levels == 1) counts_.residentStartKb = ResidentKb();
    // By a tenth of the run every level, theme and skin has come round: what the game keeps from
    // then on should stay.
    if (counts_.levels == std::max(1L, settings_.levels / 10)) counts_.residentWarmKb = ResidentKb();
    // A long run shows how its memory goes on the way.
    if (counts_.levels % 1000 == 0)
        engine::Log::Info(engine::Format("Soak: {0} levels, resident {1}, heap in use {2}", counts_.levels,
                                         Megabytes(ResidentKb()), Megabytes(HeapInUseKb())));
}

// Runs on every frame while checkDue_ is set. While the profile has unsaved changes it only waits,
// since the file would rightly differ from memory, and the wait becomes a failure after
// kSaveWaitFrames.
void SoakBot::CheckProfile() {
    const Orvo::Profile* profile = Orvo::Profile::Instance();
    if (profile && profile->Modifed() && !profile->SavePath().empty()) {  // saved next frame, or retried
        // Remembers the first frame of the wait; 0 means that no wait is running.
        if (!unsavedSince_) unsavedSince_ = frame_;
        if (frame_ - unsavedSince_ > kSaveWaitFrames) {
            counts_.failure = engine::Format("save not written within {0} frames (levels played: {1})",
                                             kSaveWaitFrames, counts_.levels);
            engine::Log::Error("Soak: " + counts_.failure);
        }
        return;
    }
    unsavedSince_ = 0;
    if (!profile || profile->SavePath().empty()) return;
    checkDue_ = false;
    ++counts_.profileChecks;
    const std::string live = profile->Data().ToJson();
    const Orvo::SecurityResult saved = Orvo::SaveFile::Read(profile->SavePath(), settings_.passPhrase);
    const Orvo::UserDataResult record = saved ? Orvo::ParseUserData(*saved.text) : Orvo::UserDataResult{};
    // The saved record is parsed and written out again, so both sides come from the same ToJson
    // and the file's own layout cannot cause a mismatch.
    if (record && record.data->ToJson() == live) return;
    ++counts_.mismatches;
    engine::Log::Error(engine::Format("Soak: after level {0} the save holds {1} but the live profile is {2}",
                                      counts_.levels, saved ? *saved.text : saved.error, live));
}

void SoakBot::ChangeAdNetwork() {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks || settings_.dataFolder.empty()) return;
    // Each entry is equally likely, and the first two are the same: ads work in 2 of 5 draws,
    // while no fill, failing to show and being offline get 1 of 5 each.
    const auto pick = std::uniform_int_distribution<size_t>(0, std::size(kAdNetworks) - 1)(random_);
    const std::filesystem::path file = settings_.dataFolder / "ads.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the next line reads it.
    std::ofstream(file) << kAdNetworks[pick] << '\n';
    sdk::ReadAdNetworkSettings(file, sdks->settings);
}

// steps_ counts the decisions made on the current top screen and starts again when that screen
// changes, even on coming back to an earlier one. The handlers use it for choices meant to be made
// once per visit. A handler that schedules nothing is asked again on the next frame.
void SoakBot::Decide() {
    const std::vector<std::string> screens = OpenScreens();
    const std::string top = screens.empty() ? std::string() : screens.back();
    if (top != screen_) {
        screen_ = top;
        screenSince_ = frame_;
        steps_ = 0;
    }
    // Ads skip the settling wait below, as OnAd goes by the close button and its own delay.
    if (top.starts_with("Ad")) return OnAd(top);
    if (frame_ - screenSince_ < kSettleFrames) return;
    if (top == "Home") return OnHome();
    if (top == "Revive") return OnRevive();
    if (top == "Complete") return OnComplete();
    if (top == "Shop") return OnShop();
    if (top == "Gameplay" || top == "GlobalUI") return Play();
    Leave();
}

void SoakBot::OnAd(const std::string& kind) {
    if (Visible("closeAdButton")) return Tap("closeAdButton", kActionGap);
    // Some videos are skipped unrewarded, once a second of them has run.
    if (kind == "AdRewardedVideo" && steps_ == 0 && frame_ - screenSince_ > 60) {
        ++steps_;
        if (Chance(0.2)) Tap("skipAdButton", kActionGap);
    }
}

void SoakBot::OnHome() {
    // The shop is considered only on the first decision of a visit. After that Home is handled
    // like a running level, where Play does nothing until the leader waits for a swipe.
    if (steps_++ == 0 && Visible("shopButton") && Chance(0.15)) return Tap("shopButton", kActionGap);
    Play();
}

void SoakBot::OnRevive() {
    // The first decision raises steps_ to 1 and asks for a video half the time. The second raises
    // it to 2 and may tap Close on the next line but one. Later ones only wait.
    if (steps_++ == 0 && Chance(0.5)) return TapForAd("Revive");
    // Without a video the player gives up at once or lets the countdown run out.
    if (steps_ == 2 && Chance(0.5)) return Tap("Close", kActionGap);
    nextDecision_ = frame_ + kActionGap;
}

void SoakBot::OnComplete() {
    if (steps_++ == 0 && Visible("DoubleCoins") && Chance(0.3)) return TapForAd("DoubleCoins");
    // The draws are chained. With all buttons visible and no doubling, Shop gets 10%, Replay 3% of
    // the other 90%, which is 2.7%, and the next level the remaining 87.3%.
    if (Visible("Shop") && Chance(0.1)) return Tap("Shop", kActionGap);
    if (Visible("Replay") && Chance(0.03)) return Tap("Replay", kActionGap);
    if (Visible("nextButton")) return Tap("nextButton", kActionGap);
    nextDecision_ = frame_ + kActionGap;
}

void SoakBot::OnShop() {
    // A few things per visit, each after the last one's animation, then back out.
    const int step = steps_++;
    if (step < 3) {
        // With all three buttons visible, a step passes over them with a chance of 0.3 * 0.7 *
        // 0.7, about 15%, and then leaves the shop early. The unlock gets a pause of 90 frames for
        // its animation.
        if (Visible("unlockRandomButton") && Chance(0.7)) return Tap("unlockRandomButton", 3 * kActionGap);
        if (Visible("WatchAd") && Chance(0.3)) return TapForAd("WatchAd");
        if (Visible("Select") && Chance(0.3)) return Tap("Select", kActionGap);
    }
    Leave();
}

void SoakBot::Leave() {
    if (Visible("Close")) return Tap("Close", kActionGap);
    // A screen with no Close button is left with the Escape key.
    ScriptedInput back{.frame = frame_ + 1, .kind = ScriptedInput::Kind::Key, .keys = {engine::Key::Escape}};
    Schedule(back, kActionGap);
}

void SoakBot::Play() {
    Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    if (!gameplay || !gameplay->Playing() || !gameplay->character) return;
    const Orvo::Character& character = *gameplay->character;
    if (character.state() != Orvo::Character::State::Waiting || !character.node() || !character.Leader())
        return;
    // A swipe decided on frame 100 is due on 101 and is tried again on 122 if the leader still
    // waits. Without this pause a new swipe would be sent on every frame.
    if (swipedAt_ && frame_ - swipedAt_ <= kRetryFrames) return;
    // Planning waits for the first swipe of the level, when the gameplay is known to be running.
    if (!planned_) PlanLevel();
    Swipe(NextSwipe(character));
}

void SoakBot::PlanLevel() {
    planned_ = true;
    const Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    Orvo::AssetManager* catalogue = Orvo::AssetManager::Instance();
    // A level set directly on the gameplay goes before the catalogue's, so the plan is made for
    // the one being played.
    std::optional<Orvo::LevelData> data = gameplay->wipLevel;
    // A bonus level is one of several: played by rules alone.
    if (!data && catalogue && !gameplay->IsBonusLevel)
        data = catalogue->NextLevel(Orvo::Gameplay::PlayerLevel());
    plan_ = data ? moves_.For(*data) : nullptr;
    const size_t length = plan_ ? plan_->size() : 0;
    // deviateAt_ is the index of the first move that leaves the plan, and a value equal to length
    // means none does. Of 10 moves, 4 keeps moves 0 to 3 and departs at the fifth. The test for 0
    // comes first because length - 1 would wrap around.
    deviateAt_ = length == 0 || Chance(kFollowPlan)
                     ? length
                     : std::uniform_int_distribution<size_t>(0, length - 1)(random_);
}

Swiper::Direction SoakBot::NextSwipe(const Orvo::Character& character) {
    const Swiper::Direction all[] = {Swiper::Direction::Left, Swiper::Direction::Right, Swiper::Direction::Up,
                                     Swiper::Direction::Down};
    // After a revive the leader is back at the start with eggs gone: the plan no longer fits.
    if (plan_ && movesMade_ < deviateAt_ && !revived_) return (*plan_)[movesMade_];
    // roads and taken are filled in step: roads[i] is a swipe that leads to taken[i]. A second
    // swipe to the same road is dropped, so that each road is equally likely. Swipes that lead
    // nowhere go to none.
    std::vector<Swiper::Direction> roads, none;
    std::vector<const Orvo::Choice*> taken;
    for (Swiper::Direction swipe : all) {
        const Orvo::Choice* road =
            Orvo::RoadChoice::Pick(*character.node(), character.Leader()->Direction(), swipe);
        if (!road) {
            none.push_back(swipe);
        } else if (std::find(taken.begin(), taken.end(), road) == taken.end()) {
            taken.push_back(road);
            roads.push_back(swipe);
        }
    }
    // Where the bot leaves the plan it takes another road than the win's.
    if (plan_ && movesMade_ == deviateAt_ && deviateAt_ < plan_->size() && !revived_ && roads.size() > 1) {
        const Orvo::Choice* win =
            Orvo::RoadChoice::Pick(*character.node(), character.Leader()->Direction(), (*plan_)[movesMade_]);
        // The shared index removes the winning road's swipe from roads. The size test above
        // ensures that another road remains.
        if (const auto at = std::find(taken.begin(), taken.end(), win); at != taken.end())
            roads.erase(roads.begin() + (at - taken.begin()));
    }
    // Normally a road is chosen. A swipe to nowhere comes up one time in ten when there is one, or
    // when no road is open.
    const std::vector<Swiper::Direction>& from =
        roads.empty() || (!none.empty() && Chance(kLostSwipe)) ? none : roads;
    if (from.empty()) return all[0];
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
}

bool SoakBot::Visible(const std::string& button) const {
    return FindButton(button).has_value();
}

void SoakBot::Tap(const std::string& button, long gap) {
    Schedule({.frame = frame_ + 1, .kind = ScriptedInput::Kind::TapButton, .button = button}, gap);
}

void SoakBot::TapForAd(const std::string& button) {
    Tap(button, kActionGap);
    // Observe clears this when an ad appears, and otherwise counts a failed ad once it has passed.
    adDeadline_ = frame_ + kAdWaitFrames;
}

void SoakBot::Swipe(Swiper::Direction direction) {
    // Indexed by the enumerator's value, so the rows must stay in the enum's order.
    const engine::Vec2 steps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // by Swiper::Direction
    Schedule({.frame = frame_ + 1, .kind = ScriptedInput::Kind::Swipe, .direction = steps[int(direction)]},
             0);
    // Marks a swipe as pending, from the frame on which it is due. Observe sets it back to 0 when
    // the leader moves.
    swipedAt_ = frame_ + 1;
}

void SoakBot::Schedule(ScriptedInput event, long gap) {
    input_.Add({{std::move(event)}, {}});
    // The gap counts from the frame of the event: decided on 100 with a gap of 30, the next
    // decision comes on 131.
    nextDecision_ = frame_ + 1 + gap;
}

}  // namespace app
