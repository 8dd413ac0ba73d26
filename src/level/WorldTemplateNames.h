// The names of the object templates a level's world is made of: WorldTemplates registers the road
// pieces and the field, the map and the editor clone them, and the egg is registered by the scene
// that shows eggs (play, the editor, the level viewer).
#pragma once

namespace Orvo::WorldTemplateName {

inline constexpr const char* RoadEnd = "RoadEnd";
inline constexpr const char* RoadStraight = "RoadStraight";  // 1 long along x
inline constexpr const char* RoadCorner = "RoadCorner";      // +x and -y
inline constexpr const char* RoadT = "RoadT";                // stem -y
inline constexpr const char* RoadCrossing = "RoadCrossing";
inline constexpr const char* BridgeRamp = "BridgeRamp";  // 1.6 long from the origin towards +x
inline constexpr const char* TunnelRamp = "TunnelRamp";  // 1.6 long from the origin towards +x
inline constexpr const char* RoadDot = "RoadDot";        // intersection marker
inline constexpr const char* Egg = "Egg";
inline constexpr const char* Field = "Field";

}  // namespace Orvo::WorldTemplateName
