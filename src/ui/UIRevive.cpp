/*
 * Runs the revive screen from opening to one of its endings. Init resets the state and starts a
 * tween that drives both the ring and the number; its completion leads through OnCountdownFinished
 * and a shrink to Close, which leaves for the next load. Revive pauses that tween while it asks
 * for a video, then either lets it go on or closes the screen and revives the level. The closed
 * and countedDown flags and the opening number decide which of these competing endings may still
 * act.
 */
#include "ui/UIRevive.h"

#include <algorithm>
#include <cmath>

#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "data/Config.h"
#include "gameplay/Gameplay.h"
#include "gameplay/PlayServices.h"
#include "services/Analytics.h"
#include "ui/Leaving.h"

namespace {
void PlaySound(const char* clip) {
    if (Orvo::SoundManager* sound = Orvo::SoundManager::Instance()) sound->PlaySFX(clip, 1.f);
}

void Report(bool in, Orvo::SceneBase* screen) {
    Orvo::SceneManager* manager = Orvo::SceneManager::Instance();
    if (!manager) return;
    in ? manager->OnSceneAnimatedIn(screen) : manager->OnSceneAnimatedOut(screen);
}
}  // namespace

// Rounds down, then clamps: 0.756 gives 75, 0.999 gives 99, a full 1.0 gives 100 and is held at
// 99, and a negative share gives 0.
int UIRevive::PercentShown(float percent) {
    return std::min(99, std::max(0, int(std::floor(percent * 100.f))));
}

void UIRevive::Init(const Orvo::SceneData&) {
    closed = false;
    countedDown = false;
    // A video asked for in an earlier opening carries the old number, so Revive drops its answer
    // even though closed is false again.
    ++opening;
    const Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance();
    if (engine::Text* t = percentText.Get())
        t->SetText(std::to_string(PercentShown(gameplay ? gameplay->Percent() : 0.f)) + "%");
    // The countdown and its end animation of a previous opening end here: one countdown per opening.
    tween.Kill();
    shrink.Kill();
    // Undoes the end animation, which leaves the group at scale 0 and inactive.
    if (engine::SceneObject* group = countdown.Get()) {
        group->SetActive(true);
        group->SetLocalScale(engine::Vec3(1.f));
    }
    if (engine::SceneObject* hint = tapToRestart.Get()) hint->SetActive(false);

    const Orvo::Config* config = Orvo::Config::Instance();
    const int seconds = config ? config->ContinueCountDownTime() : 5;
    countdownTime = float(seconds);
    shown = seconds;
    if (engine::Text* t = countText.Get()) t->SetText(std::to_string(shown));
    if (engine::Image* ring = fill.Get()) ring->SetFillAmount(1.f);
    tween = engine::TweenFloat(*this, 1.f, 0.f, countdownTime,
                               [this](float v) {
                                   if (engine::Image* ring = fill.Get()) ring->SetFillAmount(v);
                                   // With 5 seconds, v = 0.99 gives 4.95, below the 5 shown, so
                                   // the number becomes 4 with one sound; the next change comes
                                   // below v = 0.8. A long frame that skips numbers lands on the
                                   // right one and plays a single sound.
                                   if (countdownTime * v < float(shown)) {
                                       shown = int(std::floor(countdownTime * v));
                                       PlaySound("count");
                                   }
                                   if (engine::Text* t = countText.Get()) t->SetText(std::to_string(shown));
                               })
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { OnCountdownFinished(); });
}

void UIRevive::AnimateIn() {
    engine::SceneObject* band = mid.Get();
    if (!band) {
        Scene::AnimateIn();
        return;
    }
    band->SetLocalScale(engine::Vec3(0.f));
    engine::TweenScale(*band, 1.f, animationTime)
        .SetEase(engine::Ease::OutBack)
        .LinkTo(*this)
        .OnComplete([this] { Report(true, this); });
}

void UIRevive::AnimateOut() {
    engine::SceneObject* band = mid.Get();
    if (!band) {
        Scene::AnimateOut();
        return;
    }
    engine::TweenScale(*band, 0.f, animationTime)
        .SetEase(engine::Ease::InBack)
        .LinkTo(*this)
        .OnComplete([this] { Report(false, this); });
}

void UIRevive::Revive() {
    if (closed || countedDown) return;
    // Paused so that the countdown cannot run out and reload the level while the video is up.
    tween.Pause();
    Orvo::PlayServices::Current().ads->ShowRewardedVideo(
        "revive", [life = engine::Weak<UIRevive>(this), asked = opening](Orvo::RewardedVideoState state) {
            UIRevive* self = life.Get();
            // Once this opening has closed, the level it offered to revive is gone.
            if (!self || self->closed || self->opening != asked) return;
            if (state != Orvo::RewardedVideoState::Watched) {
                self->tween.Play();
                return;
            }
            // The countdown stays paused and is replaced at the next opening.
            self->closed = true;
            // With closed already set, a back press while the screen goes away returns early in
            // Close and does not reload the level being revived.
            if (Orvo::SceneManager* manager = Orvo::SceneManager::Instance())
                manager->CloseScene(Orvo::SceneID::Revive);
            if (Orvo::Gameplay* gameplay = Orvo::Gameplay::Instance()) gameplay->Revive();
        });
    // The screen's one video button: the player asked for a video to go on.
    if (Orvo::Analytics* analytics = Orvo::Analytics::Instance())
        analytics->LogEvent("watch_video_at_continue");
}

void UIRevive::Close() {
    // A second press, or the countdown's end after a press, must not reload the level again.
    if (closed) return;
    closed = true;
    tween.Kill();
    shrink.Kill();
    Orvo::LeaveToNextLoad(Orvo::SceneID::Revive);
}

void UIRevive::OnCountdownFinished() {
    // Set before the shrink starts: a Revive press during it is refused, while Close still works
    // and kills the shrink.
    countedDown = true;
    if (engine::SceneObject* hint = tapToRestart.Get()) hint->SetActive(true);
    engine::SceneObject* group = countdown.Get();
    // With no group there is nothing to shrink, so the sound and the reload follow at once.
    if (!group) {
        PlaySound("game_over");
        Close();
        return;
    }
    shrink = engine::TweenScale(*group, 0.f, animationTime)
                 .SetEase(engine::Ease::InBack)
                 .LinkTo(*this)
                 .OnComplete([this, group] {
                     PlaySound("game_over");
                     group->SetActive(false);
                     Close();
                 });
}
