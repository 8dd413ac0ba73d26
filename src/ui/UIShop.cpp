/*
 * Fills the shop's slots, sells a random missing skin, pays out the video reward and keeps the
 * pages and their dots in step. OnEnable pauses play and loads the slots, and Close either resumes
 * play or reloads the level, depending on the flag Init read. UnlockRandom scrolls to the chosen
 * slot's page before buying, and scrollingToUnlock keeps Update from settling the view meanwhile.
 * Scroll changes reach OnScroll through the connection held between OnEnable and OnDisable.
 */
#include "ui/UIShop.h"

#include <algorithm>
#include <cmath>

#include "core/SceneManager.h"
#include "data/Config.h"
#include "data/Counters.h"
#include "data/Profile.h"
#include "data/ShopManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "gameplay/Gameplay.h"
#include "gameplay/PlayServices.h"
#include "services/Analytics.h"

namespace Orvo {

namespace {
const engine::Color kDotOn{1.f, 1.f, 1.f, 1.f};
const engine::Color kDotOff{0.07f, 0.086f, 0.2f, 1.f};

void SetText(const engine::Weak<engine::Text>& label, int32_t value) {
    if (engine::Text* t = label.Get()) t->SetText(std::to_string(value));
}
}  // namespace

void UIShop::Init(const SceneData& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so an opening without a bool means no reload.
    const bool* reload = std::any_cast<bool>(&data);
    reloadOnClose = reload && *reload;
    const Profile* profile = Profile::Instance();
    SetText(priceText, profile ? profile->CharacterPrice() : 0);
    SetText(rewardText, Config::Instance() ? Config::Instance()->AdReward() : 0);
    SetUnlockInteractable(CanUnlock());
}

bool UIShop::CanUnlock() const {
    const Profile* profile = Profile::Instance();
    const ShopManager* shop = ShopManager::Instance();
    // Without a profile nothing can be bought; a missing ShopManager does not block the button
    // here, but UnlockRandom checks for it again.
    return profile && profile->CoinAmount() >= profile->CharacterPrice() && !(shop && shop->IsFullUnlock());
}

void UIShop::SetUnlockInteractable(bool interactable) {
    if (engine::Button* button = unlockRandomButton.Get()) button->SetInteractable(interactable);
}

void UIShop::UnlockRandom() {
    const Profile* profile = Profile::Instance();
    const ShopManager* shop = ShopManager::Instance();
    if (!profile || !shop || profile->CoinAmount() < profile->CharacterPrice()) return;
    // The skins not owned yet, in catalogue order.
    std::vector<size_t> missing;
    const std::vector<CharacterSkin>& skins = shop->CharacterSkins();
    for (size_t i = 0; i < skins.size(); ++i) {
        if (!profile->CharacterSkinOwned(skins[i].id)) missing.push_back(i);
    }
    // Gives null both for a skin past the last slot and for a slot whose view is gone.
    auto slot = [this](size_t index) -> ShopItemView* {
        return index < characterItems.size() ? characterItems[index].Get() : nullptr;
    };
    if (missing.empty()) return;
    // The last missing skin needs no draw and is bought at once, without scrolling.
    if (missing.size() == 1) {
        if (ShopItemView* item = slot(missing.front())) item->Buy();
        return;
    }
    // Several: one at random, bought once its page has scrolled into view.
    const size_t pick = missing[size_t(engine::Engine::Current().random.Range(0, int(missing.size())))];
    ShopItemView* item = slot(pick);
    if (!item) return;
    // Keeps a second press from drawing another skin while this one is being scrolled to.
    SetUnlockInteractable(false);
    const engine::RectTransform* rect = item->Owner().GetComponent<engine::RectTransform>();
    // A slot at x = 1280 gives floor(1280 / 1080) = 1, one at 300 gives 0. The page index serves
    // directly as the normalized scroll position, which fits two pages, where 0 is the first and 1
    // the last.
    const float page = rect ? std::floor(rect->AnchoredPosition().x / PAGE_WIDTH) : 0.f;
    engine::Weak<ShopItemView> chosen = item;
    scrollingToUnlock = true;
    // Runs when the scroll ends, or at once without a scroll view. The purchase waits a little
    // longer, and the slot is held weakly because it may be gone by then.
    auto buy = [this, chosen] {
        scrollingToUnlock = false;
        engine::DelayedCall(*this, UNLOCK_DELAY, [chosen] {
            if (ShopItemView* view = chosen.Get()) view->Buy();
        });
    };
    engine::ScrollRect* view = scroll.Get();
    if (!view) {
        buy();
        return;
    }
    engine::Weak<engine::ScrollRect> weakView = view;
    engine::TweenTo(
        {*this, *view}, [weakView] { return weakView->NormalizedPosition(); },
        [weakView](engine::Vec2 p) { weakView->SetNormalizedPosition(p); }, {page, 0.f}, SCROLL_TIME)
        .OnComplete(buy);
}

void UIShop::WatchAd() {
    PlayServices::Current().ads->ShowRewardedVideo(
        "Shop", [self = engine::Weak<UIShop>(this)](RewardedVideoState state) {
            if (state != RewardedVideoState::Watched) return;
            Profile* profile = Profile::Instance();
            const Config* config = Config::Instance();
            // The coins are paid even if the shop is gone by now; only the button update needs the
            // shop, and it comes after the payment so that CanUnlock sees the new amount.
            if (profile && config)
                profile->SetCoinAmount(SaturatingAdd(profile->CoinAmount(), config->AdReward()));
            if (UIShop* shop = self.Get(); shop && shop->CanUnlock()) shop->SetUnlockInteractable(true);
        });
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent("watch_video_at_shop");
}

void UIShop::Close() {
    SceneManager* manager = SceneManager::Instance();
    if (!manager) return;
    manager->CloseScene(SceneID::Shop);
    // The reload branch does not resume play, as the level is loaded anew. Otherwise Resume
    // matches the Pause in OnEnable.
    if (reloadOnClose) {
        manager->ShowLoading(false, 1.f, [] {
            if (SceneManager* m = SceneManager::Instance()) m->ReloadScene(SceneID::Gameplay);
        });
    } else if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->Resume();
    }
}

void UIShop::Slide(engine::Vec2 from, engine::Vec2 to, bool in) {
    engine::RectTransform* panel = animation.Get();
    auto report = [this, in] {
        SceneManager* manager = SceneManager::Instance();
        if (!manager) return;
        in ? manager->OnSceneAnimatedIn(this) : manager->OnSceneAnimatedOut(this);
    };
    // With no panel to move, the end is still reported, so the scene manager is not left waiting
    // for it.
    if (!panel) {
        report();
        return;
    }
    panel->SetAnchoredPosition(from);
    engine::Weak<engine::RectTransform> target = panel;
    engine::TweenTo(
        {*this, panel->Owner()}, [target] { return target->AnchoredPosition(); },
        [target](engine::Vec2 p) { target->SetAnchoredPosition(p); }, to, SLIDE_TIME)
        .SetEase(engine::Ease::InCubic)
        .OnComplete(report);
}

void UIShop::AnimateIn() {
    Slide({PAGE_WIDTH, 0.f}, {0.f, 0.f}, true);
}

void UIShop::AnimateOut() {
    Slide({0.f, 0.f}, {PAGE_WIDTH, 0.f}, false);
}

void UIShop::OnEnable() {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Pause();
    const ShopManager* shop = ShopManager::Instance();
    // Gives the reference below an empty list that lives as long as the function when there is no
    // ShopManager.
    const std::vector<CharacterSkin> none;
    const std::vector<CharacterSkin>& skins = shop ? shop->CharacterSkins() : none;
    for (size_t i = 0; i < characterItems.size(); ++i) {
        ShopItemView* item = characterItems[i].Get();
        if (!item) continue;
        if (i < skins.size()) {
            item->Set(skins[i]);
        } else {
            // Slots beyond the catalogue are emptied: with 18 slots and 16 skins, slots 16 and 17
            // lose any skin set before.
            item->data.reset();
            item->Refresh();
        }
    }
    if (engine::ScrollRect* view = scroll.Get())
        onScroll = view->onValueChanged.Connect([this](engine::Vec2 p) { OnScroll(p); });
}

void UIShop::OnDisable() {
    onScroll = {};
}

void UIShop::Update() {
    // Opened from the complete screen, the shop is followed by the home screen of the level
    // reloaded under it; it stays on top, where its buttons are and the back key goes.
    if (SceneManager::Exists()) SceneManager::Instance()->BringToTop(*this);
    engine::ScrollRect* view = scroll.Get();
    const int pages = int(dots.size());
    const engine::Engine& engine = engine::Engine::Current();
    const bool held = engine.input.TouchCount() > 0 || engine.input.GetMouseButton(engine::MouseButton::Left);
    // Fewer than two pages must stop here, since last would be 0 and the division below would
    // fail. The view is also left alone while it is held, scrolled by an unlock or still moving
    // fast.
    if (!view || pages < 2 || held || scrollingToUnlock || std::abs(view->Velocity().x) > SETTLE_SPEED)
        return;
    const float x = view->NormalizedPosition().x;
    const float last = float(pages - 1);
    // With two pages, x = 0.6 rounds to page 1 and target 1; with three, 0.6 * 2 = 1.2 rounds to
    // page 1 and target 0.5. The clamp brings a view pulled past either end back to that end.
    const float target = std::clamp(std::round(x * last), 0.f, last) / last;
    if (x == target) return;
    view->StopMovement();
    // At 60 frames per second the step is 12 / 60 = 0.2, so 0.6 moves to 0.68 on its way to 1. The
    // cap at 1 keeps a long frame from overshooting.
    const float step = std::min(1.f, SETTLE_RATE * engine.time.DeltaTime());
    // Moving by a share of the rest would only creep closer, so the last thousandth is jumped; x
    // then equals the target and the settling ends.
    const float next = std::abs(target - x) < 1e-3f ? target : x + (target - x) * step;
    view->SetNormalizedPosition({next, view->NormalizedPosition().y});
}

void UIShop::OnScroll(engine::Vec2 normalizedPosition) {
    const int k = int(dots.size());
    if (k == 0) return;
    // With two dots, 0.49 gives page 0 and 0.5 gives page 1; the far end, 1.0, gives 2 and is
    // clamped to 1, and a pull below 0 is clamped to 0.
    const int page = std::clamp(int(std::floor(normalizedPosition.x / (1.f / float(k)))), 0, k - 1);
    if (page == _page) return;
    _page = page;
    for (int i = 0; i < k; ++i) {
        if (engine::Image* dot = dots[size_t(i)].Get()) dot->color = i == page ? kDotOn : kDotOff;
    }
}

}  // namespace Orvo
