// The engine layers the game's objects are placed on, and their one-bit masks.
#pragma once

namespace Orvo {

// Gives each layer its index and a mask with only that bit set: Character is 9, so CharacterMask
// is 1 << 9 = 512. The masks are computed from the indices, so renumbering a layer changes its
// mask too. Masks can be joined with |. An index must stay below 31 to keep its mask a positive
// int.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int Ignore_Raycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Gameplay = 8;
    static constexpr int Character = 9;
    static constexpr int Coin = 10;
    static constexpr int Effect = 11;

    static constexpr int DefaultMask = 1 << Default;
    static constexpr int TransparentFXMask = 1 << TransparentFX;
    static constexpr int Ignore_RaycastMask = 1 << Ignore_Raycast;
    static constexpr int WaterMask = 1 << Water;
    static constexpr int UIMask = 1 << UI;
    static constexpr int GameplayMask = 1 << Gameplay;
    static constexpr int CharacterMask = 1 << Character;
    static constexpr int CoinMask = 1 << Coin;
    static constexpr int EffectMask = 1 << Effect;
};

}  // namespace Orvo
