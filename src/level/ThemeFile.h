// The stored form of a theme (assets/Themes/<name>.json): its colours, the material sets of road
// pieces, markers and fields, and the models of its collections and river, named under "Models/".
// Colours are "#rrggbb" strings. A material set lists {"name", "color"} in the order of the pieces'
// material slots; "modelColors" recolours the models' own materials by name (leaves, roofs, water).
//
//   try { ThemeRecord r = ThemeFile::FromJson(json, "Themes/autumn"); } catch (const ThemeFileError& e) {}
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace Orvo {

// A theme file that can not be used; the message names the file and the field.
class ThemeFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MaterialRecord {
    std::string name;
    engine::Color color{1.f};
};

struct ThemeRecord {
    engine::Color backgroundColor{1.f};
    std::vector<MaterialRecord> nodeMaterials;   // road, curb
    std::vector<MaterialRecord> edgeMaterials;   // road, curb, tunnel portal
    std::vector<MaterialRecord> arrowMaterials;  // the intersection marker
    MaterialRecord fieldLight;
    MaterialRecord fieldDark;
    std::vector<std::string> trees;  // model names; empty collections place nothing
    std::vector<std::string> buildings;
    std::vector<std::string> animals;
    float treeMinSize = 1.f;
    float treeMaxSize = 1.f;
    std::string river;
    std::string riverCorner;
    std::map<std::string, engine::Color> modelColors;
};

class ThemeFile {
public:
    // `name` is how messages call the file. Throws ThemeFileError.
    static ThemeRecord FromJson(const nlohmann::json& json, const std::string& name);
    // The plain look used when a theme can not be loaded: the models' own colours on grass.
    static ThemeRecord Plain();
    // "#rrggbb" or "#rrggbbaa"; false for anything else.
    static bool ParseColor(const std::string& text, engine::Color& out);
};

}  // namespace Orvo
