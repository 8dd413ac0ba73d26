// JSON forms of the shared value types, so plain records serialise with nlohmann-json:
// a Vec2 is {"x": 1, "y": 2}, a Vec3 adds "z", a Color is {"r", "g", "b", "a"}.
//
//   struct EdgeData { int a, b; float height; int eggs; };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EdgeData, a, b, height, eggs)
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace glm {

inline void to_json(nlohmann::json& j, const vec2& v) {
    j = {{"x", v.x}, {"y", v.y}};
}
inline void from_json(const nlohmann::json& j, vec2& v) {
    v.x = j.at("x").get<float>();
    v.y = j.at("y").get<float>();
}
inline void to_json(nlohmann::json& j, const ivec2& v) {
    j = {{"x", v.x}, {"y", v.y}};
}
inline void from_json(const nlohmann::json& j, ivec2& v) {
    v.x = j.at("x").get<int>();
    v.y = j.at("y").get<int>();
}
inline void to_json(nlohmann::json& j, const vec3& v) {
    j = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
inline void from_json(const nlohmann::json& j, vec3& v) {
    v.x = j.at("x").get<float>();
    v.y = j.at("y").get<float>();
    v.z = j.at("z").get<float>();
}
inline void to_json(nlohmann::json& j, const vec4& c) {
    j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
inline void from_json(const nlohmann::json& j, vec4& c) {
    c.r = j.at("r").get<float>();
    c.g = j.at("g").get<float>();
    c.b = j.at("b").get<float>();
    c.a = j.value("a", 1.f);
}

}  // namespace glm
