// The kinds of road network a level is drawn from, read off its roads alone so that hand-made
// and generated levels are told apart the same way:
//   ring      a road that leaves a junction and comes back to it, a loop the tail is led around
//   eight     such a loop that crosses itself on a bridge
//   ladder    two straight rails joined by three or more rungs in a row
//   spiral    a road winding the same way four turns or more
//   corridor  a long winding road between two junctions
//   knot      two or more roads crossing over or under others
//   pocket    a dead end, whose eggs must come last
//   river     a river crossed only by bridges
// A level with none of them is a `lattice`, the plain grid.
//
//   std::set<Family> kinds = FamiliesOf(data);   // {Family::Ring, Family::River}
//   FamilyText(kinds);                           // "ring+river"
#pragma once

#include <optional>
#include <set>
#include <string>

#include "level/LevelData.h"

namespace orvo_level {

enum class Family { Lattice, Ring, Eight, Ladder, Spiral, Corridor, Knot, Pocket, River };

const char* FamilyName(Family family);
// None for another name.
std::optional<Family> FamilyNamed(const std::string& name);

// Never empty: {Family::Lattice} when no other kind is in the level.
std::set<Family> FamiliesOf(const Orvo::LevelData& data);
// The names joined by "+", in the order of Family.
std::string FamilyText(const std::set<Family>& families);

}  // namespace orvo_level
