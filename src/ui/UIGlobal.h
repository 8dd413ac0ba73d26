// The coin counter: a thin overlay above every screen with the player's balance in a corner panel
// that slides in from above when wanted and out when not. Opened once and reused for the run; play
// may write a provisional number into it while coins are being collected.
//
//   UIGlobal::Show();                  // opens the overlay the first time
//   UIGlobal::ShowCointAmount(42);     // until the next balance change
#pragma once

#include <cstdint>

#include "core/SceneBase.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

class UIGlobal : public Scene {
public:
    engine::Weak<engine::Text> coinText;
    engine::Weak<engine::Text> coinTextShadow;
    engine::Weak<engine::RectTransform> coinTransform;  // at (0, 0) when shown, (0, 100) when hidden
    engine::Weak<engine::RectTransform> coinImage;
    bool coinInfoVisible = false;    // shown or sliding in
    bool animatingCoinInfo = false;  // a slide runs

    static constexpr float kSlideTime = 0.3f;  // seconds
    static inline const engine::Vec2 kShownAt{0.f, 0.f};
    static inline const engine::Vec2 kHiddenAt{0.f, 100.f};

    // --- class-wide, for this run
    static void ShowCointAmount(int32_t n);
    static void Show() { ShowCoinInfo(); }
    static void ShowCoinInfo();
    static void Hide() { HideCoinInfo(); }
    static void HideCoinInfo();
    static bool Initialized();
    static bool ShowCoinInfoWanted();
    static UIGlobal* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void AnimateIn() override;
    void AnimateOut() override;

    void OnCoinAmountChanged(void* data);
    void OnProfileReloaded(void* data) { OnCoinAmountChanged(data); }

private:
    static void CheckInit();
    void SetCoinText(int32_t n);
};

}  // namespace Orvo
