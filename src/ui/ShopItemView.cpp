#include "ui/ShopItemView.h"

#include "core/EventManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "data/Profile.h"
#include "engine/Tween.h"
#include "services/Analytics.h"
#include "ui/Shown.h"

namespace Orvo {

namespace {}  // namespace

void ShopItemView::Set(ShopItemData item) {
    data = std::move(item);
    Refresh();
}

void ShopItemView::Refresh() {
    // Start from the select button alone.
    SetShown(selectButton, true);
    SetShown(selectedIcon, false);
    SetShown(image, false);
    SetShown(unknown, false);
    SetShown(highLight, false);
    // A slot without data is hidden.
    Owner().SetActive(data.has_value());
    if (!data) return;
    if (engine::Image* picture = image.Get()) picture->sprite = engine::Sprite::Load(data->ImageAsset());
    if (Owned(data->id)) {
        // Owned: the picture, and either the select button or the selected mark.
        SetShown(image, true);
        const bool active = Active(data->id);
        SetShown(selectButton, !active);
        SetShown(selectedIcon, active);
        SetShown(unknown, false);
    } else {
        // Not owned: the silhouette.
        if (engine::Image* silhouette = shadow.Get())
            silhouette->sprite = engine::Sprite::Load(data->SilhouetteAsset());
        SetShown(image, false);
        SetShown(selectButton, false);
        SetShown(unknown, true);
    }
}

void ShopItemView::Select() {
    // Only an owned skin can be selected, and once: a second tap would reload the level twice.
    if (!data || selecting || !Owned(data->id)) return;
    selecting = true;
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogEvent("character_select_shop_" + data->id);
    if (!Active(data->id)) SetActive(data->id);
    // The level starts again with it, the shop and the complete screen closed.
    engine::DelayedCall(*this, RELOAD_DELAY, [this] {
        selecting = false;
        SceneManager* manager = SceneManager::Instance();
        if (!manager) return;
        manager->ReloadScene(SceneID::Gameplay);
        manager->CloseScene(SceneID::Shop);
        manager->CloseScene(SceneID::Complete);
    });
}

void ShopItemView::Buy() {
    // Not without the price, and never twice over: a second tap during the glow would pay twice
    // for one skin.
    Profile* profile = Profile::Instance();
    if (!data || buying || !profile || profile->CoinAmount() < profile->CharacterPrice()) return;
    buying = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("select", 1.f);
    // The glow grows over the selected mark.
    SetShown(selectButton, false);
    SetShown(selectedIcon, true);
    SetShown(highLight, true);
    engine::SceneObject* glow = highLight.Get();
    if (glow) glow->SetLocalScale(engine::Vec3(1.f));
    auto pay = [this] {
        buying = false;
        Profile* p = Profile::Instance();
        // The price now, from the skins owned before this one; the balance never goes below zero.
        if (!p || !data || p->CoinAmount() < p->CharacterPrice()) {
            Refresh();
            return;
        }
        p->SetCoinAmount(p->CoinAmount() - p->CharacterPrice());
        // Own it, select it, and reload shortly.
        Collect(data->id);
        if (SceneManager* manager = SceneManager::Instance()) manager->CloseScene(SceneID::Complete);
        Refresh();
        if (EventManager* bus = EventManager::Instance()) bus->Annouce(EventType::BuyCharacter);
        SetShown(highLight, false);
    };
    if (glow) {
        engine::TweenScale(*glow, 1.3f, GLOW_TIME).LinkTo(*this).OnComplete(pay);
    } else {
        engine::DelayedCall(*this, GLOW_TIME, pay);
    }
}

}  // namespace Orvo
