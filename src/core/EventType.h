// What the event bus announces. The numbers are fixed: each is the index of its handler slot.
#pragma once

#include <cstdint>

namespace Orvo {

enum class EventType : int32_t {
    ProfileReloaded = 1,
    CharacterSkinChanged = 2,
    ThemeChanged = 3,
    CoinAmountChanged = 4,
    LifeAmountChanged = 5,
    MaxLifeAmountChanged = 6,
    LevelComplete = 7,
    RestartLevel = 8,
    CylinderComplete = 9,
    ConfigsLoaded = 11,
    AvaibleItem = 12,
    NewItem = 13,
    LevelPregressChanged = 14,
    ShowBackgroundGameplay = 15,
    BuyCharacter = 16,
};

inline constexpr int kEventTypeSlots = 17;

}  // namespace Orvo
