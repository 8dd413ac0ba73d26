/*
 * Takes a good level file, changes one value at a time and pushes the result through parsing,
 * graph building and egg placement. CollectPointers lists the places to change, and the attempt
 * lambda counts whether a changed document was built or refused. Nothing is asserted about which
 * change gives which outcome, just that no other exception or crash occurs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/MapLayout.h"

namespace Orvo {
namespace {

using nlohmann::json;

// Every place in the document, by JSON pointer.
void CollectPointers(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
    // The container is recorded before its children, so whole objects and arrays are replaced too,
    // starting with the document itself under the empty pointer.
    out.push_back(at);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) CollectPointers(*it, at / it.key(), out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CollectPointers(j[i], at / i, out);
    }
}

// Replacing any one value of a good file by something else either gives a level that builds or
// a LevelFileError; never another exception, a crash or a read out of range.
TEST(LevelFile, AnySingleChangeIsBuiltOrRefused) {
    std::ifstream in(ORVO_TEST_DATA "/levels/cross.json");
    std::stringstream text;
    text << in.rdbuf();
    const json good = json::parse(text.str());
    std::vector<json::json_pointer> pointers;
    CollectPointers(good, json::json_pointer(), pointers);
    const json replacements[] = {nullptr,
                                 "x",
                                 -1,
                                 0,
                                 3,
                                 4,
                                 2147483648LL,
                                 0.5,
                                 1e39,
                                 json::array(),
                                 json::object(),
                                 json::array({1, 2}),
                                 true};
    int built = 0, refused = 0;
    const auto attempt = [&](const json& changed) {
        try {
            Level level;
            // Parsing alone would not be enough: a value the reader lets through may do its harm
            // only when the graph is built or the eggs are placed.
            level.Init(LevelFile::FromJson(changed, "t"));
            for (const auto& path : level.Paths()) MapLayout::EggPositions(*path);
            ++built;
        } catch (const LevelFileError&) {
            ++refused;
        }
    };
    for (const auto& pointer : pointers) {
        for (const json& value : replacements) {
            json changed = good;
            changed[pointer] = value;
            attempt(changed);
        }
        // The root has no parent to be removed from, and back() on an empty pointer throws.
        if (pointer.empty()) continue;
        // Dropping the value altogether.
        json changed = good;
        json& parent = changed[pointer.parent_pointer()];
        if (parent.is_object()) {
            parent.erase(pointer.back());
        } else {
            // The pointer holds an array index as text, while erase needs a number; given a string
            // it would look for an object key.
            parent.erase(std::stoul(pointer.back()));
        }
        attempt(changed);
    }
    // If one of the outcomes never occurred, the loop would have shown nothing about it.
    EXPECT_GT(built, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Orvo
