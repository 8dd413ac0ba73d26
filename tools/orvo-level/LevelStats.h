// What makes a level hard, one table row per level, for the designer balancing the curve:
// its roads and eggs, the fewest swipes of a win, the longest tail the win brings to an
// intersection, how many of the first roads can still lead to a win, and the share of random
// players who win it.
//
//   PrintTable({Measure("lv003", data, {}, {})}, std::cout);
//   for (const LevelStats& s : rows) std::cout << ToJson(s).dump() << "\n";
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/LevelData.h"
#include "model/LevelSolver.h"
#include "model/RandomPlayouts.h"

namespace orvo_level {

struct LevelStats {
    std::string name;
    int32_t nodes = 0, junctions = 0, eggs = 0, coins = 0, bridges = 0, tunnels = 0;
    Orvo::Solution solution;
    int32_t firstRoads = 0;  // open roads at the start
    int32_t winningFirst = 0;
    bool firstUnknown = false;        // a first road's search hit its bound
    double randomWin = 0.;            // share of random playouts won, 0 to 1
    float width = 0.f, height = 0.f;  // of the box around the nodes, in grid units
    int32_t decorations = 0;
    bool fitsPhone = false;  // whole and readable on a phone (FitsPhoneView)
    std::string family;      // FamilyText of its road network
};

// Throws std::runtime_error when the level cannot be played.
LevelStats Measure(const std::string& name, const Orvo::LevelData& data, const Orvo::SolveOptions& options,
                   const Orvo::PlayoutOptions& playouts);
void PrintTable(const std::vector<LevelStats>& rows, std::ostream& out);
// Every column as a field: name, family, nodes, junctions, eggs, coins, bridges, tunnels,
// winnable (true, false or "unknown"), swipes and tail (null unless winnable), fewest, firstWins,
// firstRoads, firstUnknown, randomWin, states, width, height, decorations, fitsPhone.
nlohmann::json ToJson(const LevelStats& stats);

}  // namespace orvo_level
