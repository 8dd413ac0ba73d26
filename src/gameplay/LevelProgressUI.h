// The in-level panel: the level caption, the eggs taken as "taken/total", a bar that fills up, and
// the level's par once the solver knows it.
// The panel keeps its state; a view, when set, shows it with real controls.
//
//   progress.UpdateProgress(3, 12);   // "3/12", bar tweens to 0.25
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace Orvo {

// The controls that show the panel; the UI layer implements it.
class LevelProgressView {
public:
    virtual ~LevelProgressView() = default;
    virtual void ShowLevelText(const std::string& text) = 0;
    virtual void ShowProgressText(const std::string& text) = 0;
    virtual void ShowFillAmount(float fill) = 0;
    // "" hides it.
    virtual void ShowParText(const std::string& text) = 0;
};

class LevelProgressUI : public engine::Component {
public:
    LevelProgressView* view = nullptr;  // may be null

    // Caption for the level being played; the bar empties at once.
    void UpdateLevel();
    // `a` eggs taken of `b`.
    void UpdateProgress(int32_t a, int32_t b);
    // The fewest swipes of a win, or none while unknown: "Par: 6 swipes".
    void UpdatePar(std::optional<int32_t> par);

    const std::string& LevelText() const { return levelText; }
    const std::string& ProgressText() const { return progressText; }
    const std::string& ParText() const { return parText; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float f);

private:
    std::string levelText;
    std::string progressText;
    std::string parText;
    std::optional<int32_t> par;
    float fill = 0.f;
    engine::Tween fillTween;
};

}  // namespace Orvo
