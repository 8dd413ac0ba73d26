/*
 * Converts levels between JSON and LevelData. Reading runs from Load through Parse to FromJson,
 * each usable on its own, and reports problems as LevelFileError under the name passed along.
 * FromJson reads the nodes before the edges, because edge indices and lengths are checked against
 * them. ToJson goes the other way and checks nothing, so data built in memory is only validated
 * when it is read back.
 */
#include "level/LevelFile.h"

#include <fstream>
#include <sstream>

#include "engine/Json.h"
#include "engine/JsonReader.h"

namespace Orvo {

namespace {

using nlohmann::json;
using Reader = engine::JsonReader<LevelFileError>;

}  // namespace

LevelData LevelFile::FromJson(const json& root, const std::string& name) {
    const Reader r(name);
    r.Object(root, "the level");
    LevelData data;

    // The flag after the key says whether the list may be missing: false for nodes, edges and a
    // field's points, true for the optional ones.
    data.nodes = r.List<NodeData>(root, "", "nodes", false, [&](const json& j, const std::string& at) {
        r.Object(j, at);
        return NodeData{r.Vec2(r.Member(j, at, "position"), at + ".position")};
    });
    if (data.nodes.empty()) r.Fail("nodes", "is empty; a level needs at least one node");
    const auto nodeCount = int32_t(data.nodes.size());

    // An empty edge list passes here; Level::Problem later reports such a level as having no eggs.
    data.edges = r.List<EdgeData>(root, "", "edges", false, [&](const json& j, const std::string& at) {
        r.Object(j, at);
        EdgeData e;
        e.begin = r.Int(r.Member(j, at, "begin"), at + ".begin");
        e.end = r.Int(r.Member(j, at, "end"), at + ".end");
        e.height = r.Float(r.Member(j, at, "height"), at + ".height");
        e.eggCount = r.Int(r.Member(j, at, "eggCount"), at + ".eggCount");
        // Each egg is made when the level starts: a count beyond any road's room would take all memory.
        if (e.eggCount < 0 || e.eggCount > LevelFile::kMostEggsOnAnEdge) {
            r.Fail(at + ".eggCount", "= " + std::to_string(e.eggCount) + " is outside 0 to " +
                                         std::to_string(LevelFile::kMostEggsOnAnEdge));
        }
        // Pairing each index with its key lets the message name the wrong one. With 5 nodes, 0 to
        // 4 pass and 5 fails. This has to come before the position comparison below, which indexes
        // nodes with both values.
        for (auto [value, key] : {std::pair{e.begin, ".begin"}, std::pair{e.end, ".end"}}) {
            if (value < 0 || value >= nodeCount) {
                r.Fail(at + key, "= " + std::to_string(value) + " is outside nodes (" +
                                     std::to_string(nodeCount) + ")");
            }
        }
        // A road needs two distinct places: its direction would be undefined otherwise.
        if (e.begin == e.end) r.Fail(at, "joins node " + std::to_string(e.begin) + " to itself");
        // Distinct indices can still share a position, and Choice would then normalize a zero
        // vector.
        if (data.nodes[e.begin].position == data.nodes[e.end].position) {
            r.Fail(at, "has zero length: nodes " + std::to_string(e.begin) + " and " + std::to_string(e.end) +
                           " are at the same position");
        }
        return e;
    });

    data.fields = r.List<FieldData>(root, "", "fields", true, [&](const json& j, const std::string& at) {
        r.Object(j, at);
        FieldData f;
        f.points = r.List<engine::Vec2>(j, at, "points", false, [&](const json& p, const std::string& where) {
            return r.Vec2(p, where);
        });
        if (f.points.size() < 2) {
            r.Fail(at + ".points",
                   "has " + std::to_string(f.points.size()) + " point(s), a field needs at least 2");
        }
        // An outline's direction at a corner is undefined when two corners in a row coincide.
        for (size_t i = 0; i < f.points.size(); ++i) {
            // Adding the size before the modulo makes corner 0 look at the last one: with 4
            // points, (0 + 4 - 1) % 4 = 3. The side that closes the polygon is thus checked too.
            const size_t before = (i + f.points.size() - 1) % f.points.size();
            if (f.points[i] == f.points[before]) {
                r.Fail(Reader::Index(at + ".points", i), "equals points[" + std::to_string(before) +
                                                             "]: an outline needs distinct corners in a row");
            }
        }
        // The length is not compared with points: FieldShape uses the radii only when the counts
        // match and otherwise treats each corner as road.
        f.radius = r.List<float>(j, at, "radius", true,
                                 [&](const json& v, const std::string& where) { return r.Float(v, where); });
        return f;
    });

    data.riverPoints = r.List<engine::Vec2i>(
        root, "", "riverPoints", true, [&](const json& j, const std::string& at) { return r.Vec2i(j, at); });
    // Starting at 1 leaves the first and last points uncompared, since the river is not closed
    // like a field, and skips lists of fewer than two points.
    for (size_t i = 1; i < data.riverPoints.size(); ++i) {
        if (data.riverPoints[i] == data.riverPoints[i - 1]) {
            r.Fail(Reader::Index("riverPoints", i),
                   "equals the point before it: a river run needs two distinct ends");
        }
    }
    // Both keys must be present, but their range is left open: -1 means none, and Level::Init
    // falls back to the first junction when the pair does not fit.
    data.startNode = r.Int(r.Member(root, "", "startNode"), "startNode");
    data.startEdge = r.Int(r.Member(root, "", "startEdge"), "startEdge");
    data.decorations =
        r.List<DecorationData>(root, "", "decorations", true, [&](const json& j, const std::string& at) {
            r.Object(j, at);
            // Any integer is accepted as a type; DecorationData::IsTree sorts it, so 3 is a tree
            // and 4 a building.
            return DecorationData{r.Int(r.Member(j, at, "type"), at + ".type"),
                                  r.Vec2(r.Member(j, at, "position"), at + ".position")};
        });
    // The key is tested first because operator[] on a const json object requires it to exist.
    // Without it the theme stays 0.
    if (root.contains("theme")) data.theme = r.Int(root["theme"], "theme");
    return data;
}

LevelData LevelFile::Parse(const std::string& text, const std::string& name) {
    json root;
    // Only the parsing sits inside the try, so errors raised by FromJson keep their own message.
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // also a number too large for a double
        throw LevelFileError(name + ": is not valid JSON: " + e.what());
    }
    return FromJson(root, name);
}

LevelData LevelFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFileError(path.string() + ": can not be opened");
    std::stringstream text;
    // An empty file leaves the text empty, which Parse then rejects as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

json LevelFile::ToJson(const LevelData& data) {
    json root = json::object();
    // This reference outlives the later insertions into root, because nlohmann::json keeps object
    // members in a std::map, whose elements do not move.
    json& nodes = root["nodes"] = json::array();
    for (const NodeData& n : data.nodes) nodes.push_back({{"position", n.position}});
    json& edges = root["edges"] = json::array();
    for (const EdgeData& e : data.edges) {
        edges.push_back({{"begin", e.begin}, {"end", e.end}, {"height", e.height}, {"eggCount", e.eggCount}});
    }
    if (!data.fields.empty()) {
        json& fields = root["fields"] = json::array();
        for (const FieldData& f : data.fields) {
            json field = {{"points", f.points}};
            // A field without radii gets no key and reads back as all road.
            if (!f.radius.empty()) field["radius"] = f.radius;
            fields.push_back(std::move(field));
        }
    }
    if (!data.riverPoints.empty()) root["riverPoints"] = data.riverPoints;
    // Written even when -1, because FromJson insists on both start keys.
    root["startNode"] = data.startNode;
    root["startEdge"] = data.startEdge;
    if (!data.decorations.empty()) {
        json& decorations = root["decorations"] = json::array();
        for (const DecorationData& d : data.decorations) {
            decorations.push_back({{"type", d.type}, {"position", d.position}});
        }
    }
    root["theme"] = data.theme;
    return root;
}

}  // namespace Orvo
