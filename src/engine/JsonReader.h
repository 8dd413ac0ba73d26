// Reads values out of one JSON document of outside bytes, turning every surprise into an `Error`
// whose message names the file and the field by its JSON path ("Levels/lv003: edges[1].end is
// missing"). A reader of a file format builds on it and adds the checks of its own records.
//
//   const JsonReader<LevelFileError> r("Levels/lv003");
//   const json& edge = r.Object(edges[1], "edges[1]");
//   float height = r.Float(r.Member(edge, "edges[1]", "height"), "edges[1].height");
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

template <typename Error>
class JsonReader {
public:
    using json = nlohmann::json;

    // `file` is how the messages call the document ("Levels/lv003" or a path).
    explicit JsonReader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw Error(file_ + ": " + field + " " + problem);
    }

    // The member `key` of the object at `where`.
    const json& Member(const json& object, const std::string& where, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(Join(where, key), "is missing");
        return *it;
    }
    const json& Object(const json& j, const std::string& where) const {
        return Expect(j, where, j.is_object(), "an object");
    }
    const json& Array(const json& j, const std::string& where) const {
        return Expect(j, where, j.is_array(), "an array");
    }
    std::string String(const json& j, const std::string& where) const {
        return Expect(j, where, j.is_string(), "a string").template get<std::string>();
    }
    // A finite float.
    float Float(const json& j, const std::string& where) const {
        const double v = Expect(j, where, j.is_number(), "a number").template get<double>();
        if (!std::isfinite(float(v))) Fail(where, "= " + j.dump() + " is out of range");
        return float(v);
    }
    int32_t Int(const json& j, const std::string& where) const {
        Expect(j, where, j.is_number_integer(), "an integer");
        const bool huge = j.is_number_unsigned() && j.template get<uint64_t>() > uint64_t(INT32_MAX);
        const int64_t v = huge ? 0 : j.template get<int64_t>();
        if (huge || v < INT32_MIN || v > INT32_MAX) Fail(where, "= " + j.dump() + " is out of range");
        return int32_t(v);
    }
    engine::Vec2 Vec2(const json& j, const std::string& where) const {
        Object(j, where);
        return {Float(Member(j, where, "x"), where + ".x"), Float(Member(j, where, "y"), where + ".y")};
    }
    engine::Vec2i Vec2i(const json& j, const std::string& where) const {
        Object(j, where);
        return {Int(Member(j, where, "x"), where + ".x"), Int(Member(j, where, "y"), where + ".y")};
    }

    // Each element of the array `key` of `object` read by `read(element, "key[i]")`; an absent
    // optional array reads as empty.
    template <typename T, typename F>
    std::vector<T> List(const json& object, const std::string& where, const char* key, bool optional,
                        F read) const {
        std::vector<T> out;
        if (optional && !object.contains(key)) return out;
        const std::string at = Join(where, key);
        const json& list = Array(Member(object, where, key), at);
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i], Index(at, i)));
        return out;
    }

    static std::string Join(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "." + key;
    }
    static std::string Index(const std::string& where, size_t i) {
        return where + "[" + std::to_string(i) + "]";
    }

private:
    const json& Expect(const json& j, const std::string& where, bool ok, const char* expected) const {
        if (!ok) Fail(where, std::string("is ") + TypeName(j) + ", expected " + expected);
        return j;
    }
    static const char* TypeName(const json& j) {
        switch (j.type()) {
            case json::value_t::null:
                return "null";
            case json::value_t::boolean:
                return "a boolean";
            case json::value_t::string:
                return "a string";
            case json::value_t::array:
                return "an array";
            case json::value_t::object:
                return "an object";
            case json::value_t::number_float:
                return "a fractional number";
            default:
                return "a number";
        }
    }

    std::string file_;
};

}  // namespace engine
