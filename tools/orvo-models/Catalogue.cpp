#include "Catalogue.h"

namespace models {

const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries = {
        {"road_end", RoadEnd},
        {"road_straight", RoadStraight},
        {"road_corner", RoadCorner},
        {"road_t", RoadT},
        {"road_cross", RoadCross},
        {"road_dot", RoadDot},
        {"road_bridge", BridgeRamp},
        {"road_tunnel", TunnelRamp},
        {"river_straight", RiverStraight},
        {"river_corner", RiverCorner},
        {"egg", Egg},
        {"coin", Coin},
        {"tree", Tree},
        {"building", Building},
        {"pine", Pine},
        {"pine_snow", SnowPine},
        {"barn", Barn},
        {"blossom_tree", BlossomTree},
        {"windmill", Windmill},
        {"cactus", Cactus},
        {"palm", Palm},
        {"adobe", Adobe},
        {"chick", Chick},
        {"hen", Hen},
    };
    return entries;
}

}  // namespace models
