// The character shop: eighteen slots on two pages of nine that the player swipes between, a
// button that buys a random skin not owned yet at the price of the next skin, a rewarded video
// for coins, and selecting an owned skin. A purchase or a selection reloads the level with the
// new leader.
#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/Clicks.h"
#include "ui/ShopItemView.h"

namespace Orvo {

class UIShop : public Scene {
public:
    static constexpr float PAGE_WIDTH = 1080.f;   // canvas units
    static constexpr float SLIDE_TIME = 0.3f;     // seconds the panel takes to slide in or out
    static constexpr float SCROLL_TIME = 0.5f;    // seconds to scroll to the page of a random unlock
    static constexpr float UNLOCK_DELAY = 0.3f;   // seconds between that scroll and the purchase
    static constexpr float SETTLE_SPEED = 600.f;  // canvas units per second below which pages settle
    static constexpr float SETTLE_RATE = 12.f;    // share of the way to the page covered per second

    std::vector<engine::Weak<ShopItemView>> characterItems;  // the slots, in catalogue order
    engine::Weak<engine::CanvasGroup> background;
    engine::Weak<engine::RectTransform> animation;
    engine::Weak<engine::Text> priceText;
    engine::Weak<engine::Text> rewardText;
    engine::Weak<engine::Button> unlockRandomButton;
    engine::Weak<engine::ScrollRect> scroll;
    std::vector<engine::Weak<engine::Image>> dots;
    bool reloadOnClose = false;
    int _page = 0;
    Clicks clicks;

    UIShop() { aliveAfterClose = true; }

    void Init(const SceneData& data) override;
    void OnBackButtonPressed() override { Close(); }
    void AnimateIn() override;
    void AnimateOut() override;

    bool CanUnlock() const;
    void UnlockRandom();
    void WatchAd();
    void Close();
    void OnScroll(engine::Vec2 normalizedPosition);

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the shop above screens opened after it; between swipes the view settles on the
    // nearest page.
    void Update() override;

private:
    void SetUnlockInteractable(bool interactable);
    // Slides the panel from `from` to `to` and reports the end of the animation.
    void Slide(engine::Vec2 from, engine::Vec2 to, bool in);

    engine::Connection onScroll;
    bool scrollingToUnlock = false;  // the random unlock's scroll is under way
};

}  // namespace Orvo
