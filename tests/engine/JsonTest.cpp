/*
 * Round-trips a record of vectors and a list through JSON and checks how incomplete input is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Json.h"

namespace {

struct Sample {
    engine::Vec2 pos{0.f};
    engine::Vec2i grid{0};
    std::vector<int> eggs;
};
// Generates the conversion functions in the type's own namespace, where argument-dependent lookup
// finds them; absent fields are taken from a default-made Sample.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, pos, grid, eggs)

TEST(Json, PlainRecordsRoundTripWithNamedVectorFields) {
    const Sample s{{1.5f, -2.f}, {3, 4}, {1, 2}};
    const nlohmann::json j = s;
    // The library sorts object keys, so eggs precedes pos.
    EXPECT_EQ(j.dump(), R"({"eggs":[1,2],"grid":{"x":3,"y":4},"pos":{"x":1.5,"y":-2.0}})");
    const Sample back = j.get<Sample>();
    EXPECT_EQ(back.pos, s.pos);
    EXPECT_EQ(back.grid, s.grid);
    EXPECT_EQ(back.eggs, s.eggs);
    // Absent fields keep their defaults; a vector missing a coordinate is an error.
    EXPECT_THROW(nlohmann::json::parse(R"({"pos":{"x":1}})").get<Sample>(), nlohmann::json::exception);
    EXPECT_TRUE(nlohmann::json::parse(R"({"grid":{"x":1,"y":2}})").get<Sample>().eggs.empty());
}

}  // namespace
