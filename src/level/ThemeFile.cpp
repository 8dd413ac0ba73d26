#include "level/ThemeFile.h"

#include <cctype>
#include <cmath>

namespace Orvo {

namespace {

using nlohmann::json;

// Reads one theme file; every surprise becomes an error naming the file and the field.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ThemeFileError(file_ + ": " + field + " " + problem);
    }
    const json& Member(const json& object, const std::string& key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(key, "is missing");
        return *it;
    }
    std::string String(const json& j, const std::string& where) const {
        if (!j.is_string()) Fail(where, "is not a string");
        return j.get<std::string>();
    }
    engine::Color Color(const json& j, const std::string& where) const {
        engine::Color c;
        if (!ThemeFile::ParseColor(String(j, where), c))
            Fail(where, "= " + j.dump() + " is not a #rrggbb colour");
        return c;
    }
    float Float(const json& object, const std::string& key, float fallback) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number() || !std::isfinite(it->get<float>())) Fail(key, "is not a number");
        return it->get<float>();
    }
    MaterialRecord Material(const json& j, const std::string& where) const {
        if (!j.is_object()) Fail(where, "is not an object with \"name\" and \"color\"");
        return {String(Member(j, "name"), where + ".name"), Color(Member(j, "color"), where + ".color")};
    }
    std::vector<MaterialRecord> Materials(const json& object, const std::string& key) const {
        std::vector<MaterialRecord> out;
        for (const json& j : Array(object, key, false)) out.push_back(Material(j, Index(key, out.size())));
        if (out.empty()) Fail(key, "is empty");
        return out;
    }
    // Absent optional lists read as empty: a theme without buildings places none.
    std::vector<std::string> Names(const json& object, const std::string& key, bool optional) const {
        std::vector<std::string> out;
        for (const json& j : Array(object, key, optional)) out.push_back(String(j, Index(key, out.size())));
        return out;
    }

private:
    const json& Array(const json& object, const std::string& key, bool optional) const {
        static const json empty = json::array();
        if (optional && !object.contains(key)) return empty;
        const json& list = Member(object, key);
        if (!list.is_array()) Fail(key, "is not an array");
        return list;
    }
    static std::string Index(const std::string& key, size_t i) { return key + "[" + std::to_string(i) + "]"; }

    const std::string& file_;
};

}  // namespace

bool ThemeFile::ParseColor(const std::string& text, engine::Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        int value = 0;
        for (char ch : text.substr(1 + 2 * i, 2)) {
            const int digit =
                std::isdigit(ch) ? ch - '0' : (std::isxdigit(ch) ? std::tolower(ch) - 'a' + 10 : -1);
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channels[i] = float(value) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

ThemeRecord ThemeFile::FromJson(const json& root, const std::string& name) {
    const Reader r(name);
    if (!root.is_object()) r.Fail("the theme", "is not an object");
    ThemeRecord t;
    t.backgroundColor = r.Color(r.Member(root, "backgroundColor"), "backgroundColor");
    t.nodeMaterials = r.Materials(root, "nodeMaterials");
    t.edgeMaterials = r.Materials(root, "edgeMaterials");
    t.arrowMaterials = r.Materials(root, "arrowMaterials");
    t.fieldLight = r.Material(r.Member(root, "fieldLight"), "fieldLight");
    t.fieldDark = r.Material(r.Member(root, "fieldDark"), "fieldDark");
    t.trees = r.Names(root, "trees", true);
    t.buildings = r.Names(root, "buildings", true);
    t.animals = r.Names(root, "animals", false);
    if (t.animals.empty()) r.Fail("animals", "is empty; the tail needs at least one animal");
    t.treeMinSize = r.Float(root, "treeMinSize", 1.f);
    t.treeMaxSize = r.Float(root, "treeMaxSize", 1.f);
    t.river = r.String(r.Member(root, "river"), "river");
    t.riverCorner = r.String(r.Member(root, "riverCorner"), "riverCorner");
    if (auto colors = root.find("modelColors"); colors != root.end()) {
        if (!colors->is_object()) r.Fail("modelColors", "is not an object");
        for (const auto& [material, color] : colors->items()) {
            t.modelColors[material] = r.Color(color, "modelColors." + material);
        }
    }
    return t;
}

ThemeRecord ThemeFile::Plain() {
    ThemeRecord t;
    engine::Color grass;
    ParseColor("#9bd77a", grass);
    t.backgroundColor = grass;
    t.nodeMaterials = {{"Road", {0.45f, 0.48f, 0.56f, 1.f}}, {"Curb", {0.96f, 0.93f, 0.85f, 1.f}}};
    t.edgeMaterials = t.nodeMaterials;
    t.edgeMaterials.push_back({"Portal", {0.22f, 0.2f, 0.26f, 1.f}});
    t.arrowMaterials = {{"Marker", {1.f, 0.87f, 0.4f, 1.f}}};
    t.fieldLight = {"FieldLight", grass * 1.08f};
    t.fieldDark = {"FieldDark", grass * 0.75f};
    t.fieldLight.color.a = t.fieldDark.color.a = 1.f;
    t.trees = {"tree"};
    t.buildings = {"building"};
    t.animals = {"chick"};
    t.river = "river_straight";
    t.riverCorner = "river_corner";
    return t;
}

}  // namespace Orvo
