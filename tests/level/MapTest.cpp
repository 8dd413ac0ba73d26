#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "level/Level.h"
#include "level/LevelTestData.h"
#include "level/Map.h"

namespace Orvo {
namespace {

// The map's templates as bare objects named after the template, each with its own turn so the
// test sees what the map keeps of a template's placement.
void RegisterDummyTemplates(engine::World& world) {
    for (const char* name : {"RoadEnd", "RoadStraight", "RoadCorner", "RoadT", "RoadCrossing", "BridgeRamp",
                             "TunnelRamp", "RoadDot", "Egg"}) {
        world.RegisterTemplate(name,
                               [name](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                                   engine::SceneObject& o = w.CreateObject(name, parent);
                                   o.SetLocalEulerAngles({-90.f, 0.f, 0.f});
                                   return o;
                               });
    }
}

std::vector<std::string> ChildNames(const engine::SceneObject& o) {
    std::vector<std::string> names;
    for (size_t i = 0; i < o.ChildCount(); ++i) names.push_back(o.GetChild(i).Name());
    return names;
}

TEST(Map, BuildsPathsFirstThenNodesThenEdges) {
    engine::Engine e({.seed = 1});
    RegisterDummyTemplates(e.world);
    engine::SceneObject& root = e.world.CreateObject("Map");
    Map& map = root.AddComponent<Map>();
    map.FindTemplates(e.world);
    EXPECT_EQ(Map::Instance(), &map);

    // A T-junction at node 0 with a bridge to node 3.
    Level level;
    level.builders.map = &map;
    level.Init(
        test::MakeData({{0, 0}, {4, 0}, {-4, 0}, {0, -6}}, {{0, 1, 0, 2}, {0, 2, 0, 0}, {0, 3, 1, 1}}));

    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"path", "path", "path", "Node", "Node", "Node",
                                                          "Node", "Edge", "Edge", "Edge"}));
    const Node& junction = *level.Nodes()[0];
    ASSERT_TRUE(junction.obj);
    EXPECT_EQ(ChildNames(*junction.obj.Get()), (std::vector<std::string>{"RoadT", "RoadDot"}));
    EXPECT_EQ(junction.dot.Get(), &junction.obj->GetChild(1));
    EXPECT_FALSE(level.Nodes()[1]->dot);
    // The stem points to -y, as the template does at yaw 0: the template's own turn is kept.
    EXPECT_EQ(junction.obj->GetChild(0).LocalEulerAngles(), engine::Vec3(-90, 0, 0));

    const Edge& bridge = *level.Edges()[2];
    EXPECT_EQ(ChildNames(*bridge.obj.Get()),
              (std::vector<std::string>{"BridgeRamp", "BridgeRamp", "RoadStraight"}));
    EXPECT_EQ(bridge.obj->LocalPosition(), engine::Vec3(0, 0, -3));
    EXPECT_EQ(bridge.obj->GetChild(1).LocalEulerAngles(), engine::Vec3(-90, 180, 0));

    const Path& east = *level.Paths()[0];
    ASSERT_EQ(east.eggs.size(), 2u);
    const auto positions = MapLayout::EggPositions(east);
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_TRUE(east.eggs[k]);
        EXPECT_EQ(east.eggs[k]->Parent(), east.obj.Get());
        EXPECT_EQ(east.eggs[k]->LocalPosition(), positions[k]);
    }
    EXPECT_EQ(level.Paths()[1]->obj->ChildCount(), 0u);  // a path without eggs gets its object only

    // Remaking a path replaces its object.
    engine::SceneObject* old = east.obj.Get();
    map.MakePath(*level.Paths()[0]);
    e.Step(1.f / 60.f);
    EXPECT_NE(east.obj.Get(), old);
    EXPECT_TRUE(east.eggs[0]);
    map.Clear();
    e.Step(1.f / 60.f);
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_FALSE(east.eggs[0]);
}

TEST(Map, AMissingTemplateLeavesThePieceOut) {
    engine::Engine e({.seed = 1});
    engine::SceneObject& root = e.world.CreateObject("Map");
    Map& map = root.AddComponent<Map>();
    Level level;
    level.builders.map = &map;
    level.Init(test::MakeData({{0, 0}, {4, 0}}, {{0, 1, 0, 1}}));
    EXPECT_EQ(root.ChildCount(), 4u);  // path, two nodes, edge: nothing inside them
    EXPECT_FALSE(level.Paths()[0]->eggs[0]);
}

}  // namespace
}  // namespace Orvo
