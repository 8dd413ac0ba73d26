// A shop slot of a character skin: owned and selected as the profile says, selected and collected
// into the profile, with the analytics of each.
#pragma once

#include "ui/ShopItemView.h"

namespace Orvo {

class CharacterItemView : public ShopItemView {
public:
    bool Owned(const std::string& itemId) const override;
    bool Active(const std::string& itemId) const override;
    void SetActive(const std::string& itemId) override;
    void Collect(const std::string& itemId) override;
};

}  // namespace Orvo
