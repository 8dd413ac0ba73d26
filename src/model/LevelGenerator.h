// Lays out levels the way the shipped ones are built, taller than wide and whole on a phone: a
// grid of roads with mixed spacing and an irregular outline (notched corners, holes, a tower),
// thinned to curves and junctions, with the road networks of the families asked for grown onto
// it (loops, figure-eights, ladders, spirals, corridors, knots of bridges and tunnels, dead-end
// pockets, a river crossed by bridges), eggs on the roads, fields between them and trees and
// buildings around them; or, for the longest puzzles, a circuit: one long road round the level
// with loops and dead ends off it. Each layout is proven winnable in its fewest swipes and
// measured by the game's own play; layouts are made from the seed until one meets every target.
// The same seed and targets always give the same level.
//
//   GenerateTargets targets;
//   targets.randomWin = {{0.05, 0.2}};
//   targets.families = {Family::Ring, Family::River};
//   std::optional<GeneratedLevel> made = Generate(7, targets);
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "gameplay/LevelFamily.h"
#include "level/LevelData.h"
#include "model/LevelSolver.h"

namespace orvo_level {

template <typename T>
struct Range {
    T low, high;
    bool Holds(T v) const { return low <= v && v <= high; }
};

struct GenerateTargets {
    std::optional<Range<double>> randomWin;  // share of random players who win, 0 to 1
    std::optional<Range<int32_t>> swipes;    // fewest swipes of a win
    std::optional<Range<int32_t>> nodes;
    // The level's families, exactly (FamiliesOf); a lattice when empty.
    std::set<Family> families;
    bool firstRoadLoses = false;  // one road out of the start is proven to lose
    // A long road round the level with loops and dead ends off it, in place of the grid: the
    // longest puzzles.
    bool circuit = false;
    int32_t attempts = 400;   // layouts tried before giving up
    int32_t playouts = 1000;  // random playouts measuring each, as stats plays them
    // The solver's bound on each: well inside the default, so what is made stays proven with room.
    long maxStates = 8000;
};

struct GeneratedLevel {
    Orvo::LevelData data;
    Orvo::Solution solution;
    double randomWin = 0.;
    int32_t attempts = 0;  // layouts made, this one included
};

// None when no layout within the attempts met the targets.
std::optional<GeneratedLevel> Generate(uint64_t seed, const GenerateTargets& targets);

// The level file's text, one node, road, field or decoration a line, coordinates to a tenth.
std::string LevelText(const Orvo::LevelData& data);

}  // namespace orvo_level
