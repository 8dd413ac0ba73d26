// orvo-level: checks level files and shows the paths the game builds from them.
//
//   orvo-level check FILE...   one line per level, or its error; exit 1 if any failed
//   orvo-level paths FILE      the resolved start, egg count and every path as JSON
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/MapLayout.h"

namespace {

using Orvo::Level;

constexpr const char* kUsage =
    "usage: orvo-level check FILE...\n"
    "       orvo-level paths FILE\n";

int IndexOf(const std::vector<Orvo::Node*>& nodes, const Orvo::Node* node) {
    auto it = std::find(nodes.begin(), nodes.end(), node);
    return it == nodes.end() ? -1 : int(it - nodes.begin());
}

int StartChoiceIndex(const Level& level) {
    if (!level.StartNode() || !level.StartChoice()) return -1;
    return int(level.StartChoice() - level.StartNode()->choices.data());
}

nlohmann::json Triple(engine::Vec3 p) {
    return {p.x, p.y, p.z};
}

int Check(const std::vector<std::string>& files) {
    int failed = 0;
    for (const std::string& file : files) {
        try {
            Level level;
            level.Init(Orvo::LevelFile::Load(file));
            std::string problem;
            if (!level.StartNode()) problem = "no start: no node has 3 or more roads";
            if (level.EggCount() <= 0) problem = "no eggs to collect";
            std::cout << file << ": " << level.Nodes().size() << " nodes, " << level.Edges().size()
                      << " edges, " << level.EggCount() << " eggs, " << level.Paths().size()
                      << " paths, start ";
            if (level.StartNode()) {
                std::cout << "node " << IndexOf(level.Nodes(), level.StartNode()) << " choice "
                          << StartChoiceIndex(level);
            } else {
                std::cout << "none";
            }
            std::cout << (problem.empty() ? "" : ": " + problem) << "\n";
            if (!problem.empty()) ++failed;
        } catch (const Orvo::LevelFileError& e) {
            std::cout << e.what() << "\n";
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

int Paths(const std::string& file) {
    Level level;
    try {
        level.Init(Orvo::LevelFile::Load(file));
    } catch (const Orvo::LevelFileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    nlohmann::json out;
    out["startNode"] = IndexOf(level.Nodes(), level.StartNode());
    out["startChoice"] = StartChoiceIndex(level);
    out["eggCount"] = level.EggCount();
    nlohmann::json& paths = out["paths"] = nlohmann::json::array();
    for (const auto& path : level.Paths()) {
        nlohmann::json p;
        p["a"] = IndexOf(level.Nodes(), path->a);
        p["b"] = IndexOf(level.Nodes(), path->b);
        p["av"] = path->av;
        p["bv"] = path->bv;
        p["length"] = path->length;
        nlohmann::json& points = p["points"] = nlohmann::json::array();
        for (engine::Vec3 q : path->points) points.push_back(Triple(q));
        nlohmann::json& eggs = p["eggs"] = nlohmann::json::array();
        for (engine::Vec3 q : Orvo::MapLayout::EggPositions(*path)) eggs.push_back(Triple(q));
        paths.push_back(std::move(p));
    }
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "check") return Check({args.begin() + 1, args.end()});
    if (args.size() == 2 && args[0] == "paths") return Paths(args[1]);
    std::cerr << kUsage;
    return 2;
}
