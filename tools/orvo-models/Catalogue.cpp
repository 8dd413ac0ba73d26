/*
 * Pairs each model's file name with the function that builds it. The table stores builders, not
 * models: a draft is made when an entry's function is called. Entries with a third member also get
 * a far look, made by running the same builder while a FarDetail lives.
 */
#include "Catalogue.h"

namespace models {

ModelDraft Far(const std::function<ModelDraft()>& build) {
    // Outlives the call to build(), so that slots created in it take the reduced detail.
    const FarDetail far;
    return build();
}

ModelDraft FarBird(const std::function<ModelDraft()>& build) {
    ModelDraft draft = Far(build);
    // Find gives -1 for a bird that lacks one of these nodes, and FoldIntoParent then throws.
    for (const char* node : {"head", "wing_l", "wing_r"}) draft.FoldIntoParent(draft.Find(node));
    return draft;
}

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
        {"egg", Egg, [] { return Far(Egg); }},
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
        {"chick", Chick, [] { return FarBird(Chick); }},
        {"hen", Hen},
        {"duck", Duck},
        {"duckling", Duckling, [] { return FarBird(Duckling); }},
        {"penguin", Penguin},
        {"parrot", Parrot},
        {"fox", Fox},
        {"pig", Pig},
        {"cow", Cow},
        {"sheep", Sheep},
        {"bunny", Bunny},
        {"frog", Frog},
        {"panda", Panda},
        {"bear", Bear},
        {"elephant", Elephant},
        {"cat", Cat},
        {"dog", Dog},
        {"unicorn", Unicorn},
        {"dino", Dino},
        {"tiger", Tiger},
    };
    return entries;
}

}  // namespace models
