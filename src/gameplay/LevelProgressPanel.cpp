/*
 * Writes what LevelProgressUI passes on into the engine's controls; a control that is unset or
 * gone is skipped.
 */
#include "gameplay/LevelProgressPanel.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

void LevelProgressPanel::ShowLevelText(const std::string& text) {
    if (engine::Text* t = levelText.Get()) t->SetText(text);
}

void LevelProgressPanel::ShowProgressText(const std::string& text) {
    if (engine::Text* t = progressText.Get()) t->SetText(text);
}

void LevelProgressPanel::ShowParText(const std::string& text) {
    engine::Text* t = parText.Get();
    if (!t) return;
    t->SetText(text);
    // The text on its tag.
    if (engine::SceneObject* tag = t->Owner().Parent()) tag->SetActive(!text.empty());
}

void LevelProgressPanel::ShowFillAmount(float amount) {
    // Clamped so that a count past its total, such as 13/12, leaves the right edge at 1, inside
    // the track.
    if (engine::RectTransform* rt = fill.Get()) rt->anchorMax.x = engine::Clamp01(amount);
}

}  // namespace Orvo
