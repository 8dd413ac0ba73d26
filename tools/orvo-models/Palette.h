// The colours of the generated models: soft, warm and bright.
#pragma once

#include "engine/Math.h"

namespace models::palette {

using engine::Color;

// Red, green, blue and alpha from 0 to 1. Alpha stays at 1 here, as WriteGlb switches a material
// to blending below that.
inline const Color kAsphalt{0.45f, 0.48f, 0.56f, 1.f};
inline const Color kCurb{0.96f, 0.93f, 0.85f, 1.f};
inline const Color kPortal{0.22f, 0.2f, 0.26f, 1.f};
inline const Color kMarker{1.f, 0.87f, 0.4f, 1.f};
// RiverModels.cpp has its own kWater, a height, so the colour needs its palette:: prefix there.
inline const Color kWater{0.38f, 0.7f, 0.95f, 1.f};
inline const Color kSand{0.93f, 0.85f, 0.62f, 1.f};
inline const Color kShell{1.f, 0.95f, 0.84f, 1.f};
inline const Color kGold{1.f, 0.79f, 0.2f, 1.f};
inline const Color kGoldDeep{0.93f, 0.6f, 0.12f, 1.f};
// Shared by Tree, BlossomTree and both pines, so a change recolours all four.
inline const Color kBark{0.6f, 0.4f, 0.26f, 1.f};
inline const Color kLeaf{0.33f, 0.7f, 0.36f, 1.f};
inline const Color kLeafLight{0.5f, 0.8f, 0.36f, 1.f};
inline const Color kWall{0.98f, 0.9f, 0.78f, 1.f};
inline const Color kRoof{0.9f, 0.42f, 0.36f, 1.f};
// Used for the doors of Building, Adobe and Windmill; the barn's door takes its wall colour
// instead.
inline const Color kDoor{0.55f, 0.36f, 0.26f, 1.f};
inline const Color kWindow{0.55f, 0.8f, 0.96f, 1.f};
inline const Color kChick{1.f, 0.84f, 0.28f, 1.f};
inline const Color kChickWing{0.99f, 0.76f, 0.2f, 1.f};
inline const Color kHen{0.99f, 0.97f, 0.93f, 1.f};
inline const Color kHenWing{0.93f, 0.9f, 0.85f, 1.f};
inline const Color kComb{0.93f, 0.27f, 0.27f, 1.f};
inline const Color kBeak{1.f, 0.6f, 0.18f, 1.f};
inline const Color kEye{0.16f, 0.13f, 0.14f, 1.f};
inline const Color kCheek{1.f, 0.6f, 0.6f, 1.f};

}  // namespace models::palette
