// The screens' icons, drawn by the game into the UI atlas at first use: white shapes that images
// tint. Each is 128 texels square.
//
//   icon.sprite = Icons::Get().gear;
#pragma once

#include "engine/ui/Sprite.h"

namespace Orvo {

struct Icons {
    engine::Sprite sound, soundOff;
    engine::Sprite vibration, vibrationOff;
    engine::Sprite gear;
    engine::Sprite social;
    engine::Sprite star;
    engine::Sprite coin;
    engine::Sprite play, replay;
    engine::Sprite shop;
    engine::Sprite close;
    engine::Sprite video;
    engine::Sprite hand;  // a pointing finger, for the how-to-play hint
    engine::Sprite hen;   // the character when its skin has no picture
    engine::Sprite bulb;  // a hint
    engine::Sprite fade;  // opaque at the bottom, clear at the top: a shade behind text over the level

    static const Icons& Get();
};

}  // namespace Orvo
