/*
 * Keeps the panel's state and passes each change on to the view when one is set; a view set later
 * gets no earlier value until the next change.
 */
#include "gameplay/LevelProgressUI.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void LevelProgressUI::UpdateLevel() {
    const Gameplay* gameplay = Gameplay::Instance();
    levelText =
        gameplay && gameplay->IsBonusLevel ? "Bonus" : "Level " + std::to_string(Gameplay::PlayerLevel());
    if (view) view->ShowLevelText(levelText);
    // A new level starts empty.
    fillTween.Kill();
    // Set after the tween is killed, or the last level's tween could raise the bar again.
    SetFillAmount(0.f);
}

void LevelProgressUI::UpdateProgress(int32_t a, int32_t b) {
    // A level without eggs has nothing to fill.
    const float target = b > 0 ? float(a) / float(b) : 0.f;
    // The count changes at once while the bar follows; a tween still running would compete for the
    // same fill.
    fillTween.Kill();
    fillTween = engine::TweenFillAmount(*this, target, 0.3f);
    progressText = engine::Format("{0}/{1}", a, b);
    if (view) view->ShowProgressText(progressText);
}

void LevelProgressUI::UpdatePar(std::optional<int32_t> fewest) {
    if (fewest == par) return;
    par = fewest;
    parText = par ? engine::Format(*par == 1 ? "Par: {0} swipe" : "Par: {0} swipes", *par) : "";
    if (view) view->ShowParText(parText);
}

void LevelProgressUI::SetFillAmount(float f) {
    fill = f;
    if (view) view->ShowFillAmount(f);
}

}  // namespace Orvo
