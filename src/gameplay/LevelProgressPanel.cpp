/*
 * Passes the texts and the fill amount to the controls, skipping a control that is unset or gone.
 */
#include "gameplay/LevelProgressPanel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

void LevelProgressPanel::ShowLevelText(const std::string& text) {
    if (engine::Text* t = levelText.Get()) t->SetText(text);
}

void LevelProgressPanel::ShowProgressText(const std::string& text) {
    if (engine::Text* t = progressText.Get()) t->SetText(text);
}

void LevelProgressPanel::ShowFillAmount(float amount) {
    // Clamped, so 1.2 fills the track without running past it.
    if (engine::RectTransform* rt = fill.Get()) rt->anchorMax.x = engine::Clamp01(amount);
}

}  // namespace Orvo
