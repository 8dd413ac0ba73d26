/*
 * Turns a theme record into ready materials and model templates, then places random trees,
 * buildings and animals from them. Load reads the record, falling back to the plain one, and Apply
 * converts it; the Create methods draw from the resulting collections, so they need Apply to have
 * run. Models that fail to load are logged and left out, which is why collections can be shorter
 * than the record's lists or empty. Recolouring happens as each clone is made, through one table
 * shared by the templates of an Apply call.
 */
#include "level/Theme.h"

#include <map>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace Orvo {

namespace {

using engine::Material;
using engine::SceneObject;

std::shared_ptr<Material> MakeMaterial(const MaterialRecord& record) {
    return std::make_shared<Material>(record.name, record.color);
}

Theme::Materials MakeMaterials(const std::vector<MaterialRecord>& records) {
    Theme::Materials out;
    for (const MaterialRecord& r : records) out.push_back(MakeMaterial(r));
    return out;
}

// The theme's copies of the models' own materials that it recolours, made once per source
// material so that pieces of one kind still share theirs.
struct Recolours {
    // Keyed by material name, so materials of the same name in different models get the same
    // colour.
    std::map<std::string, engine::Color> colors;
    // Keyed by the source material itself, not its name: two different sources called alike get
    // separate copies, since their other properties may differ.
    std::map<const Material*, std::shared_ptr<Material>> copies;

    void Apply(SceneObject& root) {
        if (colors.empty()) return;
        for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // Works on a copy of the list and hands it back at the end; the source materials are
            // never written to, so other users of the model keep their colours.
            Theme::Materials materials = r->SharedMaterials();
            for (auto& m : materials) {
                // Empty slots and materials without an entry stay as they are.
                auto color = m ? colors.find(m->name) : colors.end();
                if (color == colors.end()) continue;
                auto& copy = copies[m.get()];
                // The first clone that meets a source material makes the copy, later ones find it.
                // Ten trees with one listed material thus share a single recoloured one, which
                // lets them be merged by material.
                if (!copy) {
                    copy = std::make_shared<Material>(*m);
                    copy->color = color->second;
                }
                m = copy;
            }
            r->SetSharedMaterials(std::move(materials));
        }
    }
};

// A template of the model "Models/" + model, recoloured; empty (logged) when it can not be loaded.
engine::Template ModelTemplate(const std::string& model, const std::shared_ptr<Recolours>& recolours,
                               const std::string& file, const std::string& field) {
    const std::string asset = "Models/" + model;
    auto loaded = engine::Model::Load(asset);
    if (!loaded) {
        engine::Log::Error(engine::Format("{0}: {1} names the model {2}, which can not be loaded; left out",
                                          file, field, asset));
        // An empty template tests false, which is how Collection and Apply notice the failure.
        return {};
    }
    // The closure keeps the loaded model and the shared colour table, so the template still works
    // once Apply has returned.
    return {asset, [loaded, recolours](engine::World& w, SceneObject* parent) -> SceneObject& {
                SceneObject& clone = loaded->Instantiate(w, parent);
                recolours->Apply(clone);
                return clone;
            }};
}

std::vector<engine::Template> Collection(const std::vector<std::string>& models,
                                         const std::shared_ptr<Recolours>& recolours, const std::string& file,
                                         const std::string& field) {
    std::vector<engine::Template> out;
    for (size_t i = 0; i < models.size(); ++i) {
        auto t = ModelTemplate(models[i], recolours, file, field + "[" + std::to_string(i) + "]");
        // Failed models leave no gap: if the second of three names fails, the result has two
        // templates, and a random pick can not hit an empty one. The log still shows the index in
        // the record, here [1].
        if (t) out.push_back(std::move(t));
    }
    return out;
}

}  // namespace

void Theme::Apply(const ThemeRecord& record, const std::string& file) {
    // One table for the whole theme, so a material that a tree and a building have in common is
    // copied once.
    auto recolours = std::make_shared<Recolours>();
    recolours->colors = record.modelColors;
    backgroundColor = record.backgroundColor;
    nodeMaterials = MakeMaterials(record.nodeMaterials);
    edgeMaterials = MakeMaterials(record.edgeMaterials);
    arrowMaterials = MakeMaterials(record.arrowMaterials);
    fieldLight = MakeMaterial(record.fieldLight);
    fieldDark = MakeMaterial(record.fieldDark);
    trees = Collection(record.trees, recolours, file, "trees");
    buildings = Collection(record.buildings, recolours, file, "buildings");
    animals = Collection(record.animals, recolours, file, "animals");
    treeMinSize = record.treeMinSize;
    treeMaxSize = record.treeMaxSize;
    // Without its own river pieces a theme borrows the plain ones: the river must not vanish.
    const ThemeRecord plain = ThemeFile::Plain();
    // Run and corner fall back separately, so a theme's own run may meet a plain corner. The
    // borrowed pieces also take this theme's model colours.
    river = ModelTemplate(record.river, recolours, file, "river");
    if (!river) river = ModelTemplate(plain.river, recolours, file, "the plain river");
    riverCorner = ModelTemplate(record.riverCorner, recolours, file, "riverCorner");
    if (!riverCorner)
        riverCorner = ModelTemplate(plain.riverCorner, recolours, file, "the plain river corner");
}

Theme& Theme::Load(engine::World& world, engine::AssetLoader& assets, const std::string& name,
                   SceneObject* parent) {
    Theme& theme = world.CreateObject("Theme " + name, parent).AddComponent<Theme>();
    theme.name = name;
    const std::string file = "Themes/" + name;
    // Starts out plain so that each failure below leaves a complete record. FromJson throws before
    // the assignment happens, so a bad file never leaves a half-filled mix.
    ThemeRecord record = ThemeFile::Plain();
    // An empty name asks for the plain theme: nothing is loaded and no error is logged.
    if (!name.empty()) {
        if (auto json = assets.LoadJson(file)) {
            try {
                record = ThemeFile::FromJson(*json, file);
            } catch (const ThemeFileError& e) {
                engine::Log::Error(std::string(e.what()) + "; the plain theme is used instead");
            }
        } else {
            engine::Log::Error(file + " can not be loaded; the plain theme is used instead");
        }
    }
    theme.Apply(record, file);
    return theme;
}

// The collection must not be empty, as an element is picked without a check; the callers test for
// that first.
SceneObject* Theme::Create(const std::vector<engine::Template>& collection) {
    engine::Random& random = engine::Random::Current();
    // 1. A random model of the collection, under the level.
    SceneObject* clone =
        GetWorld().Instantiate(collection[size_t(random.Range(0, int(collection.size())))], level.Get());
    if (!clone) return nullptr;
    // 2. Facing one of the four diagonals.
    clone->SetLocalEulerAngles({-90.f, 45.f + 90.f * float(random.Range(0, 4)), 0.f});
    return clone;
}

void Theme::CreateTree(engine::Vec2 p) {
    if (trees.empty()) return;
    SceneObject* tree = Create(trees);
    if (!tree) return;
    // Level y goes to z, and the tree sits 0.21 below the level's zero height.
    tree->SetLocalPosition({p.x, -0.21f, p.y});
    // When the minimum is not below the maximum, the clone keeps its own scale and no random
    // number is drawn.
    if (treeMinSize < treeMaxSize) {
        tree->SetLocalScale(engine::Vec3(1.f) * engine::Random::Current().Range(treeMinSize, treeMaxSize));
    }
}

void Theme::CreateBuilding(engine::Vec2 p) {
    if (buildings.empty()) return;
    if (SceneObject* building = Create(buildings)) building->SetLocalPosition({p.x, 0.f, p.y});
}

// Gives null when the theme has no animals or the clone fails. The clone hangs under the
// character, not the level, and keeps the template's own placement.
SceneObject* Theme::CreateAnimal(SceneObject& character) {
    if (animals.empty()) {
        noAnimal.Failed(engine::LogLevel::Error, "Themes/" + name + " has no animal to add to the tail");
        return nullptr;
    }
    const auto index = size_t(engine::Random::Current().Range(0, int(animals.size())));
    return GetWorld().Instantiate(animals[index], &character);
}

}  // namespace Orvo
