/*
 * Reads a theme's JSON into a ThemeRecord field by field and throws ThemeFileError at the first
 * bad one, so a caller gets a whole record or none. Reader adds colours, materials and name lists
 * to the general JSON reader, and passes a growing path along so that a message can point at
 * "fieldLight.color". Plain builds its record in code and needs no file, which lets it stand in
 * when FromJson fails.
 */
#include "level/ThemeFile.h"

#include <cctype>

#include "engine/JsonReader.h"

namespace Orvo {

namespace {

using nlohmann::json;

// The theme's own records on top of the JSON reader: colours and material sets.
class Reader : public engine::JsonReader<ThemeFileError> {
public:
    using JsonReader::JsonReader;

    engine::Color Color(const json& j, const std::string& where) const {
        engine::Color c;
        if (!ThemeFile::ParseColor(String(j, where), c))
            Fail(where, "= " + j.dump() + " is not a #rrggbb colour");
        return c;
    }
    MaterialRecord Material(const json& j, const std::string& where) const {
        Object(j, where);
        return {String(Member(j, where, "name"), where + ".name"),
                Color(Member(j, where, "color"), where + ".color")};
    }
    std::vector<MaterialRecord> Materials(const json& object, const char* key) const {
        auto out = List<MaterialRecord>(
            object, "", key, false, [&](const json& j, const std::string& at) { return Material(j, at); });
        // The list is required, but an empty array would still get through, so it is refused here.
        if (out.empty()) Fail(key, "is empty");
        return out;
    }
    // Absent optional lists read as empty: a theme without buildings places none.
    std::vector<std::string> Names(const json& object, const char* key, bool optional) const {
        return List<std::string>(object, "", key, optional,
                                 [&](const json& j, const std::string& at) { return String(j, at); });
    }
    float Size(const json& object, const char* key) const {
        // Each size defaults by itself: a theme with only treeMaxSize 1.4 gets trees scaled
        // between 1 and 1.4.
        return object.contains(key) ? Float(object[key], key) : 1.f;
    }
};

}  // namespace

// `out` is written only on success. Seven characters leave alpha at 1; nine set it from the last
// pair.
bool ThemeFile::ParseColor(const std::string& text, engine::Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    // The length check above guarantees whole pairs: i runs 0 to 2 for seven characters and 0 to 3
    // for nine.
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        int value = 0;
        for (char ch : text.substr(1 + 2 * i, 2)) {
            const int digit =
                std::isdigit(ch) ? ch - '0' : (std::isxdigit(ch) ? std::tolower(ch) - 'a' + 10 : -1);
            if (digit < 0) return false;
            // For "9b" the value goes from 9 to 9 * 16 + 11 = 155, which becomes about 0.61.
            value = value * 16 + digit;
        }
        channels[i] = float(value) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

ThemeRecord ThemeFile::FromJson(const json& root, const std::string& name) {
    const Reader r(name);
    r.Object(root, "the theme");
    ThemeRecord t;
    t.backgroundColor = r.Color(r.Member(root, "", "backgroundColor"), "backgroundColor");
    t.nodeMaterials = r.Materials(root, "nodeMaterials");
    t.edgeMaterials = r.Materials(root, "edgeMaterials");
    t.arrowMaterials = r.Materials(root, "arrowMaterials");
    t.fieldLight = r.Material(r.Member(root, "", "fieldLight"), "fieldLight");
    t.fieldDark = r.Material(r.Member(root, "", "fieldDark"), "fieldDark");
    t.trees = r.Names(root, "trees", true);
    t.buildings = r.Names(root, "buildings", true);
    t.animals = r.Names(root, "animals", false);
    // A missing list already failed above; this catches one that is present but empty.
    if (t.animals.empty()) r.Fail("animals", "is empty; the tail needs at least one animal");
    t.treeMinSize = r.Size(root, "treeMinSize");
    t.treeMaxSize = r.Size(root, "treeMaxSize");
    t.river = r.String(r.Member(root, "", "river"), "river");
    t.riverCorner = r.String(r.Member(root, "", "riverCorner"), "riverCorner");
    if (auto colors = root.find("modelColors"); colors != root.end()) {
        r.Object(*colors, "modelColors");
        // Keys are material names inside the models. One that matches no material is accepted here
        // and simply has no effect.
        for (const auto& [material, color] : colors->items()) {
            t.modelColors[material] = r.Color(color, "modelColors." + material);
        }
    }
    return t;
}

// modelColors stays empty, so Recolours::Apply returns at once and the models keep their own
// colours.
ThemeRecord ThemeFile::Plain() {
    ThemeRecord t;
    engine::Color grass;
    ParseColor("#9bd77a", grass);
    t.backgroundColor = grass;
    t.nodeMaterials = {{"Road", {0.45f, 0.48f, 0.56f, 1.f}}, {"Curb", {0.96f, 0.93f, 0.85f, 1.f}}};
    // Edges start with the same two materials in the same order, so the portal lands in slot 2.
    t.edgeMaterials = t.nodeMaterials;
    t.edgeMaterials.push_back({"Portal", {0.22f, 0.2f, 0.26f, 1.f}});
    t.arrowMaterials = {{"Marker", {1.f, 0.87f, 0.4f, 1.f}}};
    t.fieldLight = {"FieldLight", grass * 1.08f};
    t.fieldDark = {"FieldDark", grass * 0.75f};
    // Sets alpha back to opaque, so the brightness factors above affect only the colour.
    t.fieldLight.color.a = t.fieldDark.color.a = 1.f;
    t.trees = {"tree"};
    t.buildings = {"building"};
    t.animals = {"chick"};
    t.river = "river_straight";
    t.riverCorner = "river_corner";
    return t;
}

}  // namespace Orvo
