// Lays out levels the way the shipped ones are built, taller than wide: roads on a grid with
// curves and junctions, crossings where one road goes over another on a bridge or under it in a
// tunnel, a river crossed by bridges with fields along its banks, dead ends, eggs on the roads
// and trees and buildings around them. Each layout is proven winnable and measured by the game's
// own play; layouts are made from the seed until one meets every target. The same seed and
// targets always give the same level.
//
//   GenerateTargets targets;
//   targets.randomWin = {{0.05, 0.2}};
//   targets.features = {Feature::River};
//   std::optional<GeneratedLevel> made = Generate(7, targets);
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "gameplay/LevelSolver.h"
#include "level/LevelData.h"

namespace orvo_level {

enum class Feature { River, Bridge, Tunnel, DeadEnd, Crossing };
// "river", "bridge", "tunnel", "deadend", "crossing"; none for another name.
std::optional<Feature> FeatureNamed(const std::string& name);

template <typename T>
struct Range {
    T low, high;
    bool Holds(T v) const { return low <= v && v <= high; }
};

struct GenerateTargets {
    std::optional<Range<double>> randomWin;  // share of random players who win, 0 to 1
    std::optional<Range<int32_t>> swipes;    // fewest swipes of a win
    std::optional<Range<int32_t>> nodes;
    // Each of these is in the level, and none other: a level without features has flat roads only.
    std::set<Feature> features;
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
