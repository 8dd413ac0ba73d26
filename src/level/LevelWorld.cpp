#include "level/LevelWorld.h"

#include "engine/Log.h"
#include "engine/render/StaticBatching.h"
#include "level/Field.h"
#include "level/FieldData.h"
#include "level/Level.h"
#include "level/Map.h"
#include "level/River.h"
#include "level/Theme.h"

namespace Orvo {

namespace {
// Everything below `root` but the path objects, which hold the eggs.
void MarkStatic(engine::SceneObject& root) {
    if (root.Name() == "path") return;
    for (auto* r : root.GetComponents<engine::MeshRenderer>()) r->isStatic = true;
    for (size_t i = 0; i < root.ChildCount(); ++i) MarkStatic(root.GetChild(i));
}
}  // namespace

void LevelWorld::Wire(Level& level) {
    levelObject_ = level.Owner();
    if (!theme) {
        level.builders = {.map = map};
        return;
    }
    theme->level = level.Owner();
    if (map) map->SetTheme(theme);
    if (river) {
        river->straightTemplate = theme->river;
        river->cornerTemplate = theme->riverCorner;
    }
    level.builders = {.map = map,
                      .river = river,
                      .fields = fieldTemplate ? this : nullptr,
                      .decorations = theme,
                      .camera = level.builders.camera,
                      .ground = ground ? this : nullptr};
}

void LevelWorld::MakeField(const FieldData& data) {
    engine::SceneObject* clone = GetWorld().Instantiate(fieldTemplate, levelObject_.Get());
    Field* field = clone ? clone->GetComponent<Field>() : nullptr;
    if (!field) {
        engine::Log::Error("The field template " + fieldTemplate.name + " has no Field");
        return;
    }
    field->Make(data.points, data.radius, *theme);
}

void LevelWorld::PaintGround() {
    auto material = ground->SharedMaterial() ? std::make_shared<engine::Material>(*ground->SharedMaterial())
                                             : std::make_shared<engine::Material>("Ground");
    material->color = theme->backgroundColor;
    ground->SetSharedMaterial(material);
}

size_t LevelWorld::Batch() {
    if (map) MarkStatic(map->Owner());
    if (river) MarkStatic(river->Owner());
    if (engine::SceneObject* level = levelObject_.Get()) MarkStatic(*level);
    if (ground) ground->isStatic = true;
    return engine::StaticBatching::Combine(Owner());
}

}  // namespace Orvo
