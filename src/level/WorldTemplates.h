// The templates the level's world is built from, and the models behind them, in one table: the
// map's road pieces (each with a Road naming its renderer) and the field template ("Field").
// River pieces, trees, buildings and animals come from the theme.
//
//   WorldTemplates::Register(world);   // once, before any map finds its templates
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace Orvo {

struct PieceModel {
    const char* templateName;
    const char* model;  // asset name
};

class WorldTemplates {
public:
    static const std::vector<PieceModel>& RoadPieces();
    // Registers every road piece and "Field". A missing model gives a bare piece and one error
    // naming the file, never a crash.
    static void Register(engine::World& world);
};

}  // namespace Orvo
