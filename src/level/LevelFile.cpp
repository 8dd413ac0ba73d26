/*
 * Turns level JSON into a checked LevelData and back. Load reads the bytes for Parse, which builds
 * the JSON tree under depth and value limits and hands it to FromJson, where lengths, ranges and
 * geometry are checked. Oversized input is thus stopped early, before records are built from it. A
 * failed check leaves as a LevelFileError, so no partly read level is returned. ToJson is the
 * reverse step and uses the same field names.
 */
#include "level/LevelFile.h"

#include <fstream>

#include "engine/Json.h"
#include "engine/JsonReader.h"

namespace Orvo {

namespace {

using nlohmann::json;
using Reader = engine::JsonReader<LevelFileError>;

// The deepest a level nests (root, fields, a field, its points, a point, a coordinate) with room
// to spare, and twice the numbers, strings and flags of the largest level the bounds allow.
constexpr int kMostDepth = 8;
// Nodes give 10000 values, roads 40000, fields 150000, the river 2000, decorations 15000; with 8
// more that is 217008, doubled to 434016. A new member in a record or a raised bound must be
// counted here too, or large valid levels come to be refused.
constexpr size_t kMostValues = 2 * (LevelFile::kMostNodes * 2 + LevelFile::kMostRoads * 4 +
                                    LevelFile::kMostFields * LevelFile::kMostFieldPoints * 3 +
                                    LevelFile::kMostRiverPoints * 2 + LevelFile::kMostDecorations * 3 + 8);

[[noreturn]] void FailTooLarge(const std::string& name) {
    throw LevelFileError(name + ": is larger than the " + std::to_string(LevelFile::kMostBytes) +
                         " bytes a level file may have");
}

// The array `key` of `object` is refused by its length before any of it is read.
void CheckLength(const Reader& r, const json& object, const std::string& where, const char* key, size_t most,
                 const char* holder) {
    auto it = object.find(key);
    // Only an array that is too long is refused here. A missing key or another type passes, and so
    // does the exact limit: 5000 nodes are accepted, 5001 are not.
    if (it == object.end() || !it->is_array() || it->size() <= most) return;
    r.Fail(Reader::Join(where, key), "has " + std::to_string(it->size()) + " entries, more than the " +
                                         std::to_string(most) + " " + holder + " may have");
}

template <typename T>
void CheckCoordinate(const Reader& r, T value, const std::string& where) {
    if (value < -T(LevelFile::kMostCoordinate) || value > T(LevelFile::kMostCoordinate)) {
        r.Fail(where, "= " + json(value).dump() + " is outside -" +
                          std::to_string(LevelFile::kMostCoordinate) + " to " +
                          std::to_string(LevelFile::kMostCoordinate));
    }
}

engine::Vec2 ReadPoint(const Reader& r, const json& j, const std::string& where) {
    const engine::Vec2 p = r.Vec2(j, where);
    CheckCoordinate(r, p.x, where + ".x");
    CheckCoordinate(r, p.y, where + ".y");
    return p;
}

}  // namespace

LevelData LevelFile::FromJson(const json& root, const std::string& name) {
    const Reader r(name);
    r.Object(root, "the level");
    // All top-level lengths come first, so a level with too many decorations fails before its
    // nodes are converted. The lists inside a field are checked when that field is reached.
    CheckLength(r, root, "", "nodes", kMostNodes, "a level");
    CheckLength(r, root, "", "edges", kMostRoads, "a level");
    CheckLength(r, root, "", "fields", kMostFields, "a level");
    CheckLength(r, root, "", "riverPoints", kMostRiverPoints, "a level");
    CheckLength(r, root, "", "decorations", kMostDecorations, "a level");
    LevelData data;

    data.nodes = r.List<NodeData>(root, "", "nodes", false, [&](const json& j, const std::string& at) {
        r.Object(j, at);
        return NodeData{ReadPoint(r, r.Member(j, at, "position"), at + ".position")};
    });
    if (data.nodes.empty()) r.Fail("nodes", "is empty; a level needs at least one node");
    // Nodes are read before edges because each edge is checked against their count and positions.
    // The cast can not overflow, as the count is at most 5000 here.
    const auto nodeCount = int32_t(data.nodes.size());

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
        // Both ends are checked before they index data.nodes below, where operator[] checks
        // nothing itself. With 4 nodes, 0 to 3 pass while -1 and 4 fail.
        for (auto [value, key] : {std::pair{e.begin, ".begin"}, std::pair{e.end, ".end"}}) {
            if (value < 0 || value >= nodeCount) {
                r.Fail(at + key, "= " + std::to_string(value) + " is outside nodes (" +
                                     std::to_string(nodeCount) + ")");
            }
        }
        // A road needs two distinct places: its direction would be undefined otherwise.
        if (e.begin == e.end) r.Fail(at, "joins node " + std::to_string(e.begin) + " to itself");
        if (data.nodes[e.begin].position == data.nodes[e.end].position) {
            r.Fail(at, "has zero length: nodes " + std::to_string(e.begin) + " and " + std::to_string(e.end) +
                           " are at the same position");
        }
        return e;
    });
    int32_t eggs = 0;  // each edge's count is bounded, so the sum of up to kMostRoads of them fits
    for (const EdgeData& e : data.edges) eggs += e.eggCount;
    // The limit per road does not hold the total: 11 roads of 1000 eggs pass one by one but make
    // 11000.
    if (eggs > kMostEggs) {
        r.Fail("edges", "hold " + std::to_string(eggs) + " eggs in all, more than the " +
                            std::to_string(kMostEggs) + " a level may have");
    }

    data.fields = r.List<FieldData>(root, "", "fields", true, [&](const json& j, const std::string& at) {
        r.Object(j, at);
        FieldData f;
        CheckLength(r, j, at, "points", kMostFieldPoints, "a field");
        CheckLength(r, j, at, "radius", kMostFieldPoints, "a field");
        f.points = r.List<engine::Vec2>(j, at, "points", false, [&](const json& p, const std::string& where) {
            return ReadPoint(r, p, where);
        });
        // Has to come before the corner loop, which would compare a single point with itself and
        // report a repeated corner instead of a short list.
        if (f.points.size() < 2) {
            r.Fail(at + ".points",
                   "has " + std::to_string(f.points.size()) + " point(s), a field needs at least 2");
        }
        // An outline's direction at a corner is undefined when two corners in a row coincide.
        for (size_t i = 0; i < f.points.size(); ++i) {
            // The outline is closed, so corner 0 is compared with the last: with 4 points, (0 + 4
            // - 1) % 4 = 3. Adding the size first keeps the unsigned subtraction from wrapping at
            // 0. A list that repeats its first corner at the end is therefore refused.
            const size_t before = (i + f.points.size() - 1) % f.points.size();
            if (f.points[i] == f.points[before]) {
                r.Fail(Reader::Index(at + ".points", i), "equals points[" + std::to_string(before) +
                                                             "]: an outline needs distinct corners in a row");
            }
        }
        f.radius = r.List<float>(j, at, "radius", true,
                                 [&](const json& v, const std::string& where) { return r.Float(v, where); });
        return f;
    });

    data.riverPoints =
        r.List<engine::Vec2i>(root, "", "riverPoints", true, [&](const json& j, const std::string& at) {
            const engine::Vec2i p = r.Vec2i(j, at);
            CheckCoordinate(r, p.x, at + ".x");
            CheckCoordinate(r, p.y, at + ".y");
            return p;
        });
    // A river is an open run, so only neighbours are compared and the last point may equal the
    // first. Starting at 1 passes over lists of zero or one point, which are accepted.
    for (size_t i = 1; i < data.riverPoints.size(); ++i) {
        if (data.riverPoints[i] == data.riverPoints[i - 1]) {
            r.Fail(Reader::Index("riverPoints", i),
                   "equals the point before it: a river run needs two distinct ends");
        }
    }
    // Both keys must be present, but their range is not checked: Level::Init tests the indices
    // itself and falls back to the first junction, so -1 needs no special case.
    data.startNode = r.Int(r.Member(root, "", "startNode"), "startNode");
    data.startEdge = r.Int(r.Member(root, "", "startEdge"), "startEdge");
    data.decorations =
        r.List<DecorationData>(root, "", "decorations", true, [&](const json& j, const std::string& at) {
            r.Object(j, at);
            return DecorationData{r.Int(r.Member(j, at, "type"), at + ".type"),
                                  ReadPoint(r, r.Member(j, at, "position"), at + ".position")};
        });
    if (root.contains("theme")) data.theme = r.Int(root["theme"], "theme");
    return data;
}

LevelData LevelFile::Parse(const std::string& text, const std::string& name) {
    if (text.size() > kMostBytes) FailTooLarge(name);
    // Bounded as it parses, so that a file far over the bounds is refused before it is all read.
    size_t values = 0;
    // The parser calls this for each event, and returning true keeps what was read. Keys and
    // brackets do not count as values. LevelFileError is no json::exception, so a throw from here
    // passes the catch below with its message unchanged.
    const json::parser_callback_t bounded = [&](int depth, json::parse_event_t event, json&) {
        if (depth > kMostDepth) {
            throw LevelFileError(name + ": nests deeper than the " + std::to_string(kMostDepth) +
                                 " levels a level file may have");
        }
        if (event == json::parse_event_t::value && ++values > kMostValues) {
            throw LevelFileError(name + ": holds more than the " + std::to_string(kMostValues) +
                                 " values a level file may have");
        }
        return true;
    };
    json root;
    try {
        root = json::parse(text, bounded);
    } catch (const json::exception& e) {  // also a number too large for a double
        throw LevelFileError(name + ": is not valid JSON: " + e.what());
    }
    return FromJson(root, name);
}

LevelData LevelFile::Load(const std::filesystem::path& path, const std::string& name) {
    const std::string shown = name.empty() ? path.string() : name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFileError(shown + ": can not be opened");
    std::string text;
    char chunk[1 << 16];
    // read reports failure on the last, short chunk, so gcount decides whether data came. A file
    // of 100000 bytes gives 65536, then 34464, then 0, which ends the loop. Testing the size after
    // each chunk stops a source that has no end.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        if (text.size() > kMostBytes) FailTooLarge(shown);
    }
    // Reaching the end sets only the eof and fail bits. The bad bit means that reading broke off,
    // so text may hold just a part of the file.
    if (in.bad()) throw LevelFileError(shown + ": can not be read");
    return Parse(text, shown);
}

json LevelFile::ToJson(const LevelData& data) {
    json root = json::object();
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
            // A missing radius list reads back as an empty one, so leaving it out loses nothing.
            if (!f.radius.empty()) field["radius"] = f.radius;
            fields.push_back(std::move(field));
        }
    }
    if (!data.riverPoints.empty()) root["riverPoints"] = data.riverPoints;
    // Written even when -1, because FromJson requires both keys.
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
