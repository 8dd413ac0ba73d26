// Fuzzes a level file: it either reads or throws LevelFileError, the file the editor's writer
// makes of a level that reads reads back equal, and the level builds its whole world over the
// shipped assets (road graph, pieces and eggs, river, fields, decorations, ground) and merges it.
#include "FuzzInput.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/LevelStore.h"
#include "level/LevelWorld.h"
#include "level/MapLayout.h"
#include "level/WorldTemplates.h"

namespace {

// One engine for the run: its asset loader keeps the models and themes read for the first input.
engine::Engine& Engine() {
    static engine::Engine* e = [] {
        auto* made = new engine::Engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
        Orvo::WorldTemplates::Register(made->world);
        made->world.RegisterTemplate("Egg",
                                     [](engine::World& w, engine::SceneObject* p) -> engine::SceneObject& {
                                         return w.CreateObject("Egg", p);
                                     });
        return made;
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    Orvo::LevelData data;
    try {
        data = Orvo::LevelFile::Parse(fuzz::Text(bytes, size), "Levels/fuzz");
    } catch (const Orvo::LevelFileError&) {
        return 0;
    }
    const std::filesystem::path file = fuzz::Folder() / "written.json";
    Orvo::LevelStore::Write(file, data);
    fuzz::Require(Orvo::LevelFile::ToJson(Orvo::LevelFile::Load(file)) == Orvo::LevelFile::ToJson(data));

    engine::Engine& e = Engine();
    Orvo::LevelWorld& world = Orvo::LevelWorld::Make(e.world, e.assets, "summer");
    world.Wire(*world.level);
    world.level->Init(data);
    for (const auto& path : world.level->Paths()) Orvo::MapLayout::EggPositions(*path);
    world.Batch();
    e.world.Destroy(world.Owner());
    e.Step(1.f / 60.f);  // the world is gone at the end of the frame
    return 0;
}
