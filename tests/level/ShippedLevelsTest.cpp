/*
 * Takes the level files from the assets folder through loading, Level::Init and the choice of map
 * pieces. The first loop gathers piece kinds and scenery flags over the listed levels, and these
 * totals are judged after both loops. The bonus loop adds nothing to them, so a piece that appears
 * only in a bonus level would not count.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/AssetLoader.h"
#include "level/AssetManager.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/MapLayout.h"

namespace Orvo {
namespace {

// Every listed level and every bonus level loads, has a start and eggs, and the levels together
// show every piece; the solver's tests prove each one winnable.
TEST(ShippedLevels, AreListedPlayableAndUseEveryPiece) {
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    ASSERT_GE(catalogue.TotalLevel(), 30);
    EXPECT_EQ(catalogue.LevelList().front(), "lv001");
    std::set<RoadPieceKind> kinds;
    bool river = false, riverField = false, trees = false, buildings = false;
    for (int32_t i = 0; i < catalogue.TotalLevel(); ++i) {
        SCOPED_TRACE(catalogue.LevelList()[i]);
        const auto data = catalogue.GetLevelData(i);
        // Ends the whole test at the first level that does not load, because data is dereferenced
        // below.
        ASSERT_TRUE(data);
        Level level;
        level.Init(*data);
        EXPECT_TRUE(level.StartNode());
        EXPECT_GT(level.EggCount(), 0);
        for (const Node* n : level.Nodes()) {
            if (auto piece = MapLayout::NodePiece(*n)) kinds.insert(piece->kind);
        }
        for (const Edge* e : level.Edges()) {
            for (const RoadPiece& p : MapLayout::EdgePieces(*e).pieces) kinds.insert(p.kind);
        }
        // Three points are the fewest that can give a corner as well as runs.
        river |= data->riverPoints.size() >= 3;
        for (const FieldData& f : data->fields) {
            for (float r : f.radius) riverField |= r > 0.f;
        }
        // The conditional yields the flag itself, so the assignment sets either trees or
        // buildings.
        for (const DecorationData& d : data->decorations) (d.IsTree() ? trees : buildings) = true;
    }
    for (const std::string& bonus : catalogue.bonusLevelArray) {
        SCOPED_TRACE("bonus " + bonus);
        Level level;
        level.Init(LevelFile::Load(std::string(ORVO_SOURCE_ASSETS) + "/Levels/" + bonus + ".json"));
        EXPECT_TRUE(level.StartNode());
        EXPECT_GT(level.EggCount(), 0);
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_TRUE(river && riverField && trees && buildings);
}

}  // namespace
}  // namespace Orvo
