#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/AssetLoader.h"
#include "level/AssetManager.h"
#include "level/LayoutCheck.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/MapLayout.h"
#include "level/ViewFit.h"

namespace Orvo {
namespace {

// Every listed level and every bonus level loads, has a start and eggs, and the levels together
// show every piece; the solver's tests prove each one winnable.
TEST(ShippedLevels, AreListedPlayableAndUseEveryPiece) {
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    ASSERT_GE(catalogue.TotalLevel(), 100);
    EXPECT_EQ(catalogue.LevelList().front(), "lv001");
    std::set<RoadPieceKind> kinds;
    bool river = false, riverField = false, trees = false, buildings = false;
    for (int32_t i = 0; i < catalogue.TotalLevel(); ++i) {
        SCOPED_TRACE(catalogue.LevelList()[i]);
        const auto data = catalogue.GetLevelData(i);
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
        river |= data->riverPoints.size() >= 3;
        for (const FieldData& f : data->fields) {
            for (float r : f.radius) riverField |= r > 0.f;
        }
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

// The roads of a level as unit steps of half a grid unit, each with its kind (flat, bridge,
// tunnel), moved to the origin and turned or mirrored to whichever of the eight ways sorts first:
// equal for two levels whose roads are one drawing moved, turned or mirrored.
using Step = std::tuple<int, int, int, int, int>;
std::vector<Step> RoadShape(const LevelData& data) {
    std::vector<std::array<int, 5>> steps;  // x0, y0, x1, y1, kind
    for (const EdgeData& e : data.edges) {
        const engine::Vec2 a = data.nodes[size_t(e.begin)].position * 2.f;
        const engine::Vec2 b = data.nodes[size_t(e.end)].position * 2.f;
        const int kind = std::abs(e.height) < 0.1f ? 0 : e.height > 0.f ? 1 : 2;
        const int n = int(std::lround(glm::distance(a, b)));
        for (int k = 0; k < n; ++k) {
            const engine::Vec2 p = a + (b - a) * (float(k) / float(n)),
                               q = a + (b - a) * (float(k + 1) / float(n));
            steps.push_back({int(std::lround(p.x)), int(std::lround(p.y)), int(std::lround(q.x)),
                             int(std::lround(q.y)), kind});
        }
    }
    std::vector<Step> best;
    for (int way = 0; way < 8; ++way) {
        std::vector<Step> shape;
        auto turn = [way](int x, int y) {
            if (way & 4) std::swap(x, y);
            return std::pair{way & 1 ? -x : x, way & 2 ? -y : y};
        };
        int lowX = 1 << 30, lowY = 1 << 30;
        for (const auto& s : steps) {
            for (auto [x, y] : {turn(s[0], s[1]), turn(s[2], s[3])}) {
                lowX = std::min(lowX, x);
                lowY = std::min(lowY, y);
            }
        }
        for (const auto& s : steps) {
            auto [x0, y0] = turn(s[0], s[1]);
            auto [x1, y1] = turn(s[2], s[3]);
            if (std::pair{x1, y1} < std::pair{x0, y0}) std::swap(x0, x1), std::swap(y0, y1);
            shape.emplace_back(x0 - lowX, y0 - lowY, x1 - lowX, y1 - lowY, s[4]);
        }
        std::sort(shape.begin(), shape.end());
        if (best.empty() || shape < best) best = shape;
    }
    return best;
}

// A hundred levels, each its own road drawing, and from the eleventh on nine in ten taller than
// wide so that they fill a phone held upright.
TEST(ShippedLevels, AreEachTheirOwnRoadsAndMostlyTallerThanWide) {
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    ASSERT_GE(catalogue.TotalLevel(), 100);
    std::vector<std::pair<std::vector<Step>, std::string>> shapes;
    int later = 0, tall = 0;
    for (int32_t i = 0; i < catalogue.TotalLevel(); ++i) {
        const std::string name = catalogue.LevelList()[size_t(i)];
        const auto data = catalogue.GetLevelData(i);
        ASSERT_TRUE(data) << name;
        std::vector<Step> shape = RoadShape(*data);
        for (const auto& [other, otherName] : shapes)
            EXPECT_NE(shape, other) << name << " has the roads of " << otherName;
        shapes.emplace_back(std::move(shape), name);
        if (i < 10) continue;
        engine::Vec2 low = data->nodes[0].position, high = low;
        for (const NodeData& n : data->nodes) {
            low = glm::min(low, n.position);
            high = glm::max(high, n.position);
        }
        ++later;
        tall += high.y - low.y > high.x - low.x;
    }
    EXPECT_GE(tall * 10, later * 9) << tall << " of " << later
                                    << " levels from the eleventh on are taller than wide";
}

// Levels grow and look designed: from the eleventh on, many outlines and none used too often, the
// last ten with well more nodes than the first ten, and trees and buildings thick around them.
TEST(ShippedLevels, GrowAndVaryTheirOutlinesAmongThickDecoration) {
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    ASSERT_GE(catalogue.TotalLevel(), 100);
    std::map<std::pair<float, float>, int> boxes;
    double firstTen = 0., lastTen = 0.;
    for (int32_t i = 10; i < 100; ++i) {
        const std::string name = catalogue.LevelList()[size_t(i)];
        const auto data = catalogue.GetLevelData(i);
        ASSERT_TRUE(data) << name;
        engine::Vec2 low = data->nodes[0].position, high = low;
        for (const NodeData& n : data->nodes) {
            low = glm::min(low, n.position);
            high = glm::max(high, n.position);
        }
        ++boxes[{high.x - low.x, high.y - low.y}];
        if (i < 20) firstTen += double(data->nodes.size());
        if (i >= 90) lastTen += double(data->nodes.size());
        EXPECT_GE(data->decorations.size(), data->nodes.size()) << name;
    }
    EXPECT_GE(boxes.size(), 15u);
    for (const auto& [box, count] : boxes) EXPECT_LE(count, 12) << box.first << " x " << box.second;
    EXPECT_GE(lastTen, 1.4 * firstTen);
}

TEST(ShippedLevels, RoadShapesMatchMovedTurnedAndMirroredButNotOtherRoads) {
    LevelData l;
    l.nodes = {{{0.f, 0.f}}, {{4.f, 0.f}}, {{4.f, 2.f}}};
    l.edges = {{0, 1, 0.f, 1}, {1, 2, 1.2f, 0}};
    LevelData turned = l;  // a quarter turn, mirrored, moved, with other eggs
    turned.nodes = {{{10.f, 10.f}}, {{10.f, 14.f}}, {{8.f, 14.f}}};
    turned.edges = {{0, 1, 0.f, 3}, {1, 2, 1.2f, 2}};
    EXPECT_EQ(RoadShape(l), RoadShape(turned));
    LevelData split = l;  // the same roads with a node halfway along the first
    split.nodes.push_back({{2.f, 0.f}});
    split.edges = {{0, 3, 0.f, 1}, {3, 1, 0.f, 0}, {1, 2, 1.2f, 0}};
    EXPECT_EQ(RoadShape(l), RoadShape(split));
    LevelData tunnel = l;
    tunnel.edges[1].height = -1.2f;
    EXPECT_NE(RoadShape(l), RoadShape(tunnel));
}

// Every listed level is whole and readable on a phone during play.
TEST(ShippedLevels, FitAPhoneWhole) {
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    for (int32_t i = 0; i < catalogue.TotalLevel(); ++i) {
        const auto data = catalogue.GetLevelData(i);
        ASSERT_TRUE(data);
        EXPECT_TRUE(FitsPhoneView(*data)) << catalogue.LevelList()[i];
    }
}

// Every listed level and bonus level passes the editor's own layout check: no flat road through
// the river, no road over another, nothing standing on a road.
TEST(ShippedLevels, PassTheEditorsLayoutCheck) {
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    std::vector<std::string> names = catalogue.LevelList();
    names.insert(names.end(), catalogue.bonusLevelArray.begin(), catalogue.bonusLevelArray.end());
    for (const std::string& name : names) {
        for (const LayoutProblem& p :
             CheckLayout(LevelFile::Load(std::string(ORVO_SOURCE_ASSETS) + "/Levels/" + name + ".json")))
            ADD_FAILURE() << name << ": " << p.text;
    }
}

}  // namespace
}  // namespace Orvo
