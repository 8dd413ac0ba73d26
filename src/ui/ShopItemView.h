// One slot of the shop: the picture of an owned skin with its select button or selected mark, the
// silhouette of one not owned yet, and the glow while it is being bought. What owning, being
// selected, selecting and collecting mean is the specialised view's (CharacterItemView); the base
// owns and selects everything.
//
//   slot.Set(skin);   // binds the slot and shows it; a slot without data is hidden
#pragma once

#include <optional>
#include <string>

#include "data/ShopData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Orvo {

class ShopItemView : public engine::Component {
public:
    static constexpr float RELOAD_DELAY = 0.2f;  // seconds from a selection to the reload
    static constexpr float GLOW_TIME = 0.75f;    // seconds the glow grows before a purchase is paid

    engine::Weak<engine::Image> image;
    engine::Weak<engine::SceneObject> selectButton;
    engine::Weak<engine::Image> selectedIcon;
    engine::Weak<engine::Image> shadow;
    engine::Weak<engine::SceneObject> unknown;
    engine::Weak<engine::SceneObject> highLight;
    std::optional<ShopItemData> data;

    virtual bool Owned(const std::string& itemId) const { return true; }
    virtual bool Active(const std::string& itemId) const { return true; }
    virtual void SetActive(const std::string& itemId) {}
    virtual void Collect(const std::string& itemId) {}

    void Set(ShopItemData item);
    void Refresh();
    // Makes an owned skin the player's and reloads the level with it shortly after; a second call
    // before that reload does nothing.
    void Select();
    // Pays for this slot's skin once the glow has grown, then collects it.
    void Buy();
    // A purchase is under way (between Buy and the payment).
    bool Buying() const { return buying; }

private:
    bool buying = false;
    bool selecting = false;  // between Select and its reload
};

}  // namespace Orvo
