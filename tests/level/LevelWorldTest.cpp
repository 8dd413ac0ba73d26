/*
 * Builds whole level worlds from templates, themes and models and checks what ends up in the
 * scene. LevelWorld::Make creates the world for a theme, Wire connects its builders to the level,
 * and Level::Init then drives them, so the three have to run in that order. The fixture uses the
 * shipped assets and gathers logged errors, which lets a test ask for a clean build or look for a
 * certain message. The last test goes without the fixture, because it needs an assets folder with
 * nothing in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "level/AssetManager.h"
#include "level/Field.h"
#include "level/Level.h"
#include "level/LevelTestData.h"
#include "level/LevelWorld.h"
#include "level/Map.h"
#include "level/River.h"
#include "level/Road.h"
#include "level/Theme.h"
#include "level/WorldTemplates.h"

namespace Orvo {
namespace {

// The shipped assets with the world's templates registered; errors are collected.
class LevelWorldTest : public ::testing::Test {
protected:
    // Egg is registered as a bare object, so the eggs need no model. The sink keeps messages of
    // Error level only and holds on to this fixture.
    LevelWorldTest() {
        WorldTemplates::Register(e.world);
        e.world.RegisterTemplate("Egg", [](engine::World& w, engine::SceneObject* p) -> engine::SceneObject& {
            return w.CreateObject("Egg", p);
        });
        previous = engine::Log::SetSink([this](engine::LogLevel level, const std::string& m) {
            if (level == engine::LogLevel::Error) errors += m + "\n";
        });
    }
    // The sink captures this, so the earlier one must be back before the members are destroyed.
    ~LevelWorldTest() override { engine::Log::SetSink(previous); }

    LevelWorld& Build(const LevelData& data, const std::string& theme) {
        LevelWorld& world = LevelWorld::Make(e.world, e.assets, theme);
        // Wire comes before Init, because Init calls the builders while it runs; wired later, they
        // would miss the level.
        world.Wire(*world.level);
        world.level->Init(data);
        return world;
    }

    engine::Engine e{{.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 5}};
    engine::Log::Sink previous;
    std::string errors;
};

// A broken egg model or template must not make a level unwinnable: only the eggs made count.
TEST_F(LevelWorldTest, AnEggThatCannotBeMadeIsNotCounted) {
    int made = 0;
    // Takes the place of the fixture's Egg template. The counter rises before the test, so calls
    // 2, 4 and 6 throw and calls 1, 3 and 5 succeed.
    e.world.RegisterTemplate("Egg", [&](engine::World& w, engine::SceneObject* p) -> engine::SceneObject& {
        if (++made % 2 == 0) throw std::runtime_error("no egg today");
        return w.CreateObject("Egg", p);
    });
    const LevelData data =
        test::MakeData({{0, 0}, {4, 0}, {-4, 0}, {0, -6}}, {{0, 1, 0, 3}, {0, 2, 0, 0}, {0, 3, 0, 3}});
    const Level& level = *Build(data, "autumn").level;
    size_t placed = 0;
    for (const auto& path : level.Paths()) {
        placed += size_t(
            std::count_if(path->eggs.begin(), path->eggs.end(), [](const auto& egg) { return egg.Get(); }));
    }
    // All 3 + 0 + 3 eggs were tried: a failure does not end the loop. EggCount then drops from 6
    // to the 3 that exist.
    EXPECT_EQ(made, 6);
    EXPECT_EQ(placed, 3u);
    EXPECT_EQ(level.EggCount(), 3);
    // The exception does not escape Init; its text goes to the error log.
    EXPECT_NE(errors.find("no egg today"), std::string::npos) << errors;
}

TEST_F(LevelWorldTest, PiecesMarkersFieldsAndGroundTakeTheThemesLook) {
    // A T-junction with a bridge to its stem, a field beside it.
    LevelData data =
        test::MakeData({{0, 0}, {4, 0}, {-4, 0}, {0, -6}}, {{0, 1, 0, 1}, {0, 2, 0, 0}, {0, 3, 1.2f, 1}});
    // The field fills the corner between the east road and the stem, 0.2 away from their centre
    // lines.
    data.fields.push_back({{{0.2f, -5.8f}, {0.2f, -0.2f}, {3.8f, -0.2f}, {3.8f, -5.8f}}, {}});
    LevelWorld& world = Build(data, "autumn");
    const Theme& theme = *world.theme;
    EXPECT_EQ(errors, "");

    const Node& junction = *world.level->Nodes()[0];
    // Child 0 of a node's object is its road piece; the marker is reached through dot.
    const Road* piece = junction.obj->GetChild(0).GetComponent<Road>();
    ASSERT_TRUE(piece && piece->renderer);
    EXPECT_EQ(piece->renderer->SharedMaterials(), theme.nodeMaterials);
    for (auto* r : junction.dot->GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_EQ(r->SharedMaterials(), theme.arrowMaterials);
    }
    // Edge 2 has height 1.2, so its object holds two ramps and a raised middle, which must all
    // share the edge materials.
    const engine::SceneObject& bridge = *world.level->Edges()[2]->obj.Get();
    for (size_t i = 0; i < bridge.ChildCount(); ++i) {
        EXPECT_EQ(bridge.GetChild(i).GetComponent<Road>()->renderer->SharedMaterials(), theme.edgeMaterials);
    }
    // The ramps rise to the middle's height, 0.6, not to the model's own.
    EXPECT_NEAR(bridge.GetChild(0).LocalScale().y, 0.6f, 1e-6f);

    const Field* field = world.level->Owner().GetComponentInChildren<Field>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->capRenderer->SharedMaterial(), theme.fieldLight.get());
    EXPECT_EQ(field->sideRenderer->SharedMaterial(), theme.fieldDark.get());
    for (const engine::Mesh* mesh : {field->capRenderer->mesh.get(), field->sideRenderer->mesh.get()}) {
        ASSERT_GT(mesh->indices.size(), 0u);
        for (size_t k = 0; k < mesh->indices.size(); k += 3) {
            const auto& p = mesh->positions;
            const engine::Vec3 a = p[mesh->indices[k]], b = p[mesh->indices[k + 1]],
                               c = p[mesh->indices[k + 2]];
            // The y of the cross product is positive for a triangle facing up and 0 for an upright
            // wall, so the same check serves both the cap and the sides.
            EXPECT_GE(glm::cross(b - a, c - a).y, 0.f)
                << mesh->name << " triangle " << k / 3 << " faces down";
        }
    }
    EXPECT_EQ(world.ground->SharedMaterial()->color, theme.backgroundColor);
}

TEST_F(LevelWorldTest, EveryShippedLevelInEveryShippedThemeBuildsInTensOfDrawCalls) {
    AssetManager catalogue(e.assets);
    const auto themes = e.assets.LoadJson("ThemeData");
    ASSERT_TRUE(themes);
    const StringList names = AssetManager::ParseStringList(*themes);
    ASSERT_GE(names.Count(), 3);
    std::set<std::vector<float>> looks;
    for (const std::string& theme : names.strings) {
        for (int32_t i = 0; i < catalogue.TotalLevel(); ++i) {
            SCOPED_TRACE(theme + " " + catalogue.LevelList()[i]);
            LevelWorld& world = Build(*catalogue.GetLevelData(i), theme);
            // Batch has to run before the count, as the draw limit below is meant for the merged
            // world.
            const size_t merged = world.Batch();
            EXPECT_GT(merged, 30u);
            size_t draws = 0;
            for (auto* r : world.Owner().GetComponentsInChildren<engine::MeshRenderer>()) {
                // Each submesh is one draw; a renderer that is disabled or has no mesh adds none.
                if (r->Enabled() && r->mesh) draws += r->mesh->SubMeshCount();
            }
            EXPECT_LT(draws, 40u);
            // One engine serves the whole loop, so each world is removed before the next is built.
            // Destroying only marks the object; the flush carries it out.
            e.world.Destroy(world.Owner());
            e.world.FlushDestroyed();
        }
        // Made without a level, just to read the theme's colours.
        const Theme& t = *LevelWorld::Make(e.world, e.assets, theme).theme;
        looks.insert({t.backgroundColor.r, t.backgroundColor.g, t.backgroundColor.b, t.fieldLight->color.r,
                      t.fieldLight->color.g, t.fieldLight->color.b});
    }
    EXPECT_EQ(errors, "");
    // The set drops duplicates, so two themes with equal background and field colours would leave
    // fewer looks than names.
    EXPECT_EQ(looks.size(), size_t(names.Count())) << "two themes share their colours";
}

TEST(LevelWorld, WithoutAnyModelOrThemeTheLevelStillBuildsAndTheLogNamesWhatIsMissing) {
    ::test::TempFolder empty;
    engine::Engine e({.assetsRoot = empty.Path(), .seed = 1});
    WorldTemplates::Register(e.world);
    e.world.RegisterTemplate("Egg", [](engine::World& w, engine::SceneObject* p) -> engine::SceneObject& {
        return w.CreateObject("Egg", p);
    });
    std::string errors;
    // Unlike the fixture's sink, this one takes messages of every level. It refers to the local
    // string, so the previous sink returns once the build is done.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, const std::string& m) { errors += m + "\n"; });
    LevelData data =
        test::MakeData({{0, 0}, {4, 0}, {0, 4}, {-4, 0}}, {{0, 1, 0, 1}, {0, 2, 0, 1}, {0, 3, 1.2f, 0}});
    // The river turns at (-2, 6), which is what calls for the corner model.
    data.riverPoints = {{-2, -3}, {-2, 6}, {5, 6}};
    data.decorations = {{0, {2, 2}}, {5, {-2, 2}}};
    LevelWorld& world = LevelWorld::Make(e.world, e.assets, "summer");
    world.Wire(*world.level);
    world.level->Init(data);
    world.Batch();
    engine::Log::SetSink(previous);
    // Both eggs count, since their template needs no model.
    EXPECT_EQ(world.level->EggCount(), 2);
    for (const char* missing :
         {"Themes/summer", "Models/road_t", "Models/road_bridge", "Models/tree", "Models/river_corner"}) {
        EXPECT_NE(errors.find(missing), std::string::npos) << missing << " in\n" << errors;
    }
    EXPECT_EQ(world.river->Owner().ChildCount(), 0u);
}

}  // namespace
}  // namespace Orvo
