// What makes a level hard, one table row per level, for the designer balancing the curve:
// its roads and eggs, the fewest swipes of a win, the longest tail the win brings to an
// intersection, and how many of the first roads can still lead to a win.
//
//   PrintTable({Measure("lv003", data, {})}, std::cout);
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/LevelSolver.h"
#include "level/LevelData.h"

namespace orvo_level {

struct LevelStats {
    std::string name;
    int32_t nodes = 0, junctions = 0, eggs = 0, coins = 0, bridges = 0, tunnels = 0;
    Orvo::Solution solution;
    int32_t firstRoads = 0;  // open roads at the start
    int32_t winningFirst = 0;
    bool firstUnknown = false;  // a first road's search hit its bound
};

// Throws std::runtime_error when the level cannot be played.
LevelStats Measure(const std::string& name, const Orvo::LevelData& data, const Orvo::SolveOptions& options);
void PrintTable(const std::vector<LevelStats>& rows, std::ostream& out);

}  // namespace orvo_level
