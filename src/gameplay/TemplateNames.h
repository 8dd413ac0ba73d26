// The names of the object templates play is made of: GameplayTemplates registers them, the
// gameplay scene and the character clone them. A skin's leader is CharacterPrefix + its name, its
// own tail animal, if it has one, FollowerPrefix + its name.
#pragma once

#include "level/WorldTemplateNames.h"

namespace Orvo::TemplateName {

inline constexpr const char* Animal = "Animal";  // a tail animal's rig; the theme adds the model
inline constexpr const char* Leader = "Leader";  // the default leader, the hen
inline constexpr const char* CharacterPrefix = "Characters/";
inline constexpr const char* FollowerPrefix = "Followers/";
inline constexpr const char* Egg = WorldTemplateName::Egg;  // the map clones it too
inline constexpr const char* Coin = "Coin";
inline constexpr const char* RunFx = "RunFx";
inline constexpr const char* HitFx = "HitFx";
inline constexpr const char* SmokeFx = "SmokeFx";
inline constexpr const char* EggBreak = "EggBreak";
inline constexpr const char* WinFx = "WinFx";
inline constexpr const char* StunFx = "StunFx";
inline constexpr const char* Arrow = "Arrow";

}  // namespace Orvo::TemplateName
