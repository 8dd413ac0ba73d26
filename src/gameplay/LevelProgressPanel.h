// The progress panel's controls: it shows what LevelProgressUI holds. The bar is a rounded fill
// whose right edge sits at the fill amount, so its ends stay round at any amount.
//
//   panel.levelText = caption; panel.progressText = count; panel.fill = fillRect;
//   progressUI.view = &panel;
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "gameplay/LevelProgressUI.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Orvo {

class LevelProgressPanel : public engine::Component, public LevelProgressView {
public:
    engine::Weak<engine::Text> levelText;
    engine::Weak<engine::Text> progressText;
    engine::Weak<engine::RectTransform> fill;  // stretched over the bar's track
    engine::Weak<engine::Text> parText;        // on a tag under the card, shown with a par

    void ShowLevelText(const std::string& text) override;
    void ShowProgressText(const std::string& text) override;
    void ShowFillAmount(float amount) override;
    void ShowParText(const std::string& text) override;
};

}  // namespace Orvo
