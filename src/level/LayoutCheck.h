// What a level's layout gets wrong that its file's reader accepts: flat roads crossing or running
// over each other with no junction, a road through the river with no bridge, a tree or building on
// a road or in the water, a bridge or tunnel on a road too short to carry it, and a river point in
// the middle of a straight run (drawn as a corner). Each problem is named by where it is, in
// level coordinates, so that the editor can point at it and a generator can report it.
//
//   for (const LayoutProblem& p : CheckLayout(data)) log(p.text, p.at);
//   // "road (4,8)-(4,12) crosses road (0,10)-(8,10) with no junction" at (4, 10)
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "level/LevelData.h"

namespace Orvo {

struct LayoutProblem {
    std::string text;
    engine::Vec2 at{0.f};  // level point
};

std::vector<LayoutProblem> CheckLayout(const LevelData& data);

// "(4,8)", "(2.5,-1)": a level point as problems name it.
std::string PointText(engine::Vec2 p);

}  // namespace Orvo
