/*
 * Checks the reading and writing of level files. LevelText assembles a small document around two
 * nodes and one edge, and the tests vary one part of it at a time. Good documents are compared
 * field by field and by a round trip through ToJson, malformed ones by the message of the
 * LevelFileError they raise. The last tests go through Load with real paths, ending with a fixture
 * that is built into a Level.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/Level.h"
#include "level/LevelFile.h"

namespace Orvo {
namespace {

// Two nodes 4 apart on the x axis, and one flat edge with two eggs joining them. Messages such as
// "outside nodes (2)" depend on this count.
constexpr const char* kNodes = R"("nodes": [{"position": {"x": 0, "y": 0}}, {"position": {"x": 4, "y": 0}}])";
constexpr const char* kEdge = R"({"begin": 0, "end": 1, "height": 0, "eggCount": 2})";

// Builds a whole document, where the edges and nodes can be replaced and further fields appended.
// The comma before extra is added only when there is something to append, as a trailing comma is
// not valid JSON. Empty edges give an empty array, not a missing one.
std::string LevelText(const std::string& extra, const std::string& edges = kEdge,
                      const std::string& nodes = kNodes) {
    return "{" + nodes + R"(, "edges": [)" + edges + R"(], "startNode": -1, "startEdge": -1)" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

TEST(LevelFile, AbsentOptionalArraysReadAsEmpty) {
    const LevelData data = LevelFile::Parse(LevelText(""), "Levels/t");
    EXPECT_EQ(data.nodes.size(), 2u);
    ASSERT_EQ(data.edges.size(), 1u);
    EXPECT_EQ(data.edges[0].eggCount, 2);
    EXPECT_TRUE(data.fields.empty());
    EXPECT_TRUE(data.riverPoints.empty());
    EXPECT_TRUE(data.decorations.empty());
    EXPECT_EQ(data.theme, 0);
}

TEST(LevelFile, WritesWhatItReads) {
    const std::string text = LevelText(
        R"("fields": [{"points": [{"x": 0, "y": 1}, {"x": 2, "y": 1}, {"x": 2, "y": 3}], "radius": [1, 0, 0]},
                      {"points": [{"x": 5, "y": 5}, {"x": 6, "y": 5}]}],
           "riverPoints": [{"x": 0, "y": -3}, {"x": 8, "y": -3}],
           "decorations": [{"type": 4, "position": {"x": 1.5, "y": -1}}], "theme": 2)",
        R"({"begin": 0, "end": 1, "height": -1.5, "eggCount": 3})");
    const LevelData data = LevelFile::Parse(text, "Levels/t");
    EXPECT_EQ(data.fields.at(0).radius, (std::vector<float>{1, 0, 0}));
    // A field without a radius list reads as an empty one. It must be left out again on writing,
    // or the comparison with the source text below would find an extra key.
    EXPECT_TRUE(data.fields.at(1).radius.empty());
    EXPECT_EQ(data.riverPoints.at(1), engine::Vec2i(8, -3));
    EXPECT_EQ(data.decorations.at(0).position, engine::Vec2(1.5f, -1));
    EXPECT_EQ(data.edges.at(0).height, -1.5f);
    // Parsed values are compared, not text, so spacing and key order do not matter. The fractions
    // used, 1.5 and -1.5, are exact in a float and so survive the trip unchanged.
    EXPECT_EQ(LevelFile::ToJson(data), nlohmann::json::parse(text));
    // Absent arrays stay absent instead of coming back as empty ones.
    EXPECT_FALSE(LevelFile::ToJson(LevelFile::Parse(LevelText(""), "t")).contains("fields"));
}

// `item` n times, as the entries of a JSON array.
std::string Repeat(const std::string& item, size_t n) {
    // The separator goes before each item but the first: "0" three times gives "0, 0, 0", and n =
    // 0 gives an empty string.
    std::string out;
    for (size_t i = 0; i < n; ++i) out += (i ? ", " : "") + item;
    return out;
}

TEST(LevelFile, MalformedFilesNameTheFileAndTheField) {
    struct Case {
        std::string text, message;
    };
    // Several cases pin the order of the checks as well. The 501 fields have no points and the
    // 1001 river points are all equal, yet the count is what must be reported, so sizes are tested
    // before contents. 1e999 does not fit a double and fails as JSON, while 1e300 parses and is
    // refused because it does not fit a float. A field's outline is closed, so its last point is
    // also compared with its first. Eleven edges of 1000 eggs are each within their own limit but
    // break the total.
    const Case cases[] = {
        {"[1, 2]", "the level is an array, expected an object"},
        {"{\"nodes\": ", "is not valid JSON"},
        {"{\"nodes\": [1e999]}", "is not valid JSON"},
        {LevelText("", R"({"begin": 0, "end": 9, "height": 0, "eggCount": 2})"),
         "edges[0].end = 9 is outside nodes (2)"},
        {LevelText("", std::string(kEdge) + R"(, {"begin": -1, "end": 1, "height": 0, "eggCount": 0})"),
         "edges[1].begin = -1 is outside nodes (2)"},
        {LevelText("", R"({"begin": 1, "end": 1, "height": 0, "eggCount": 0})"),
         "edges[0] joins node 1 to itself"},
        {LevelText("", kEdge, R"("nodes": [{"position": {"x": 0, "y": 0}}, {"position": {"x": 0, "y": 0}}])"),
         "edges[0] has zero length: nodes 0 and 1 are at the same position"},
        {LevelText("", "", R"("nodes": [])"), "nodes is empty; a level needs at least one node"},
        {R"({"edges": [], "startNode": 0, "startEdge": 0})", "nodes is missing"},
        {LevelText("", kEdge, R"("nodes": {"a": 1})"), "nodes is an object, expected an array"},
        {LevelText("", kEdge,
                   R"("nodes": [{"position": {"x": "0", "y": 0}}, {"position": {"x": 4, "y": 0}}])"),
         "nodes[0].position.x is a string, expected a number"},
        {LevelText("", kEdge, R"("nodes": [{"position": {"x": 0}}, {"position": {"x": 4, "y": 0}}])"),
         "nodes[0].position.y is missing"},
        {LevelText("", R"({"begin": 0, "end": 1, "height": 0, "eggCount": 1333333333})"),
         "edges[0].eggCount = 1333333333 is outside 0 to 1000"},
        {LevelText("", R"({"begin": 0, "end": 1, "height": 0, "eggCount": -2147483648})"),
         "edges[0].eggCount = -2147483648 is outside 0 to 1000"},
        {LevelText("", R"({"begin": 0, "end": 1, "height": 0, "eggCount": 2.5})"),
         "edges[0].eggCount is a fractional number, expected an integer"},
        {LevelText("", R"({"begin": 0, "end": 1, "height": 0})"), "edges[0].eggCount is missing"},
        {LevelText("", R"({"begin": 0, "end": 18446744073709551615, "height": 0, "eggCount": 0})"),
         "edges[0].end = 18446744073709551615 is out of range"},
        {LevelText("", R"({"begin": 0, "end": 1, "height": 1e300, "eggCount": 0})"),
         "edges[0].height = 1e+300 is out of range"},
        {LevelText(R"("fields": [{"points": [{"x": 0, "y": 0}]}])"),
         "fields[0].points has 1 point(s), a field needs at least 2"},
        {LevelText(R"("fields": [{"points": []}])"),
         "fields[0].points has 0 point(s), a field needs at least 2"},
        {LevelText(R"("fields": [{"points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}], "radius": [0, "1"]}])"),
         "fields[0].radius[1] is a string, expected a number"},
        // Equal corners in a row would give an undefined direction and NaN geometry.
        {LevelText(
             R"("fields": [{"points": [{"x": 0, "y": 0}, {"x": 0, "y": 2}, {"x": 0, "y": 2}, {"x": 2, "y": 0}]}])"),
         "fields[0].points[2] equals points[1]"},
        {LevelText(R"("fields": [{"points": [{"x": 1, "y": 1}, {"x": 0, "y": 2}, {"x": 1, "y": 1}]}])"),
         "fields[0].points[0] equals points[2]"},
        {LevelText(
             R"("riverPoints": [{"x": 0, "y": 0}, {"x": 0, "y": 4}, {"x": 0, "y": 4}, {"x": 3, "y": 4}])"),
         "riverPoints[2] equals the point before it"},
        {LevelText(R"("riverPoints": [{"x": 0, "y": 0}, {"x": 0.5, "y": 4}])"),
         "riverPoints[1].x is a fractional number, expected an integer"},
        {LevelText(R"("decorations": [{"type": 1}])"), "decorations[0].position is missing"},
        {LevelText(R"("theme": "snow")"), "theme is a string, expected an integer"},
        {LevelText(R"("decorations": null)"), "decorations is null, expected an array"},
        // Bounds: a level over them would take minutes or all memory to build.
        {LevelText("") + std::string(LevelFile::kMostBytes, ' '), "is larger than the 8388608 bytes"},
        {std::string(10, '[') + std::string(10, ']'), "nests deeper than the 8 levels a level file may have"},
        {LevelText(R"("notes": [)" + Repeat("0", 434'017) + "]"),
         "holds more than the 434016 values a level file may have"},
        {LevelText("", kEdge, R"("nodes": [)" + Repeat(R"({"position": {"x": 0, "y": 0}})", 5001) + "]"),
         "nodes has 5001 entries, more than the 5000 a level may have"},
        {LevelText("", Repeat(kEdge, 10001)),
         "edges has 10001 entries, more than the 10000 a level may have"},
        {LevelText("", Repeat(R"({"begin": 0, "end": 1, "height": 0, "eggCount": 1000})", 11)),
         "edges hold 11000 eggs in all, more than the 10000 a level may have"},
        {LevelText(R"("fields": [)" + Repeat(R"({"points": []})", 501) + "]"),
         "fields has 501 entries, more than the 500 a level may have"},
        {LevelText(R"("fields": [{"points": [)" + Repeat(R"({"x": 0, "y": 0})", 101) + "]}]"),
         "fields[0].points has 101 entries, more than the 100 a field may have"},
        {LevelText(R"("fields": [{"points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}], "radius": [)" +
                   Repeat("1", 101) + "]}]"),
         "fields[0].radius has 101 entries, more than the 100 a field may have"},
        {LevelText(R"("riverPoints": [)" + Repeat(R"({"x": 0, "y": 0})", 1001) + "]"),
         "riverPoints has 1001 entries, more than the 1000 a level may have"},
        {LevelText(R"("decorations": [)" + Repeat(R"({"type": 1, "position": {"x": 0, "y": 0}})", 5001) +
                   "]"),
         "decorations has 5001 entries, more than the 5000 a level may have"},
        {LevelText("", kEdge,
                   R"("nodes": [{"position": {"x": 0, "y": 0}}, {"position": {"x": 100000.5, "y": 0}}])"),
         "nodes[1].position.x = 100000.5 is outside -100000 to 100000"},
        {LevelText(R"("fields": [{"points": [{"x": 0, "y": 0}, {"x": 1, "y": -1e6}]}])"),
         "fields[0].points[1].y = -1000000.0 is outside -100000 to 100000"},
        {LevelText(R"("riverPoints": [{"x": 2147483647, "y": 0}, {"x": -2147483648, "y": 0}])"),
         "riverPoints[0].x = 2147483647 is outside -100000 to 100000"},
        {LevelText(R"("decorations": [{"type": 1, "position": {"x": 0, "y": -250000}}])"),
         "decorations[0].position.y = -250000.0 is outside -100000 to 100000"},
    };
    // The name passed to Parse is not opened as a file; it just labels the messages.
    for (const Case& c : cases) {
        try {
            LevelFile::Parse(c.text, "Levels/lv003");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const LevelFileError& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the very start, so this tests that the
            // message begins with the file's name.
            EXPECT_EQ(message.rfind("Levels/lv003: ", 0), 0u) << message;
            // A substring is enough here, since some messages say more than the case spells out,
            // such as the size bound, which goes on after the number of bytes.
            EXPECT_NE(message.find(c.message), std::string::npos) << message << "\n  expected: " << c.message;
        }
    }
}

TEST(LevelFile, ReadingAFileNamesItsPath) {
    const std::string path = ORVO_TEST_DATA "/levels/bad_edge.json";
    try {
        // Without a second argument, the path itself is the name in the message.
        LevelFile::Load(path);
        ADD_FAILURE();
    } catch (const LevelFileError& e) {
        EXPECT_EQ(std::string(e.what()), path + ": edges[1].end = 9 is outside nodes (2)");
    }
    // A file that is not there raises the same type, so callers need a single catch for unreadable
    // and malformed levels.
    EXPECT_THROW(LevelFile::Load(ORVO_TEST_DATA "/levels/none.json"), LevelFileError);
}

// Whatever the file is, no more than the size bound is read before it is refused.
TEST(LevelFile, ReadingStopsAtTheSizeBound) {
    try {
        // This device supplies zero bytes without end and reports no useful size, so neither
        // reading to the end nor asking for the size first would work: the reader has to count as
        // it goes. The second argument takes the place of the path in the message.
        LevelFile::Load("/dev/zero", "Levels/lv009");
        ADD_FAILURE();
    } catch (const LevelFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Levels/lv009: is larger than the 8388608 bytes a level file may have");
    }
}

TEST(LevelFile, TheFixtureBuildsItsGraph) {
    Orvo::Level level;
    level.Init(LevelFile::Load(ORVO_TEST_DATA "/levels/cross.json"));
    EXPECT_EQ(level.EggCount(), 6);
    EXPECT_EQ(level.Paths().size(), 4u);
    // Addresses are compared, so the start must be the very choice object held by the first node,
    // not an equal copy of it.
    EXPECT_EQ(level.StartChoice(), &level.Nodes()[0]->choices[2]);
}

}  // namespace
}  // namespace Orvo
