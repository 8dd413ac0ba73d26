// How a list of levels climbs, from their stats in play order: for the designer checking that
// the curve is a slope a player feels, with new ideas in turn and shapes that vary. Levels are
// counted from 1 in the order given; "decades" are the tens from the eleventh level on.
//
//   std::cout << CurveSummary(rows).dump() << "\n";   // {"summary": {"decades": [...], ...}}
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "LevelStats.h"

namespace orvo_level {

// {"summary": {...}} with
//   decades: per ten levels its first and last name, meanRandomWin, medianRandomWin, its easiest
//     level as `breather` with `breatherRatio` (its random win over the median), meanSwipes,
//     meanNodes
//   decadeMeansFall: each decade's mean random win below the one before
//   steepestStep: the level most times harder than the one before it where that one is won 3 %
//     of the time or more, and `ratio`; stepsOver3_5: every level more than 3.5 times harder
//   decadesWithoutBreather: first levels of the decades with no level at 1.5 times their median
//   swipesGrowth, nodesGrowth: the last decade's mean over the first's
//   levelsOf30Swipes: from the eleventh level on; unproven: levels whose fewest swipes are not proven
//   families: per family the first level it is in (`first`), the first of it alone (`alone`) and
//     the first after that one with it and others (`combined`)
//   boxes: distinct node boxes from the eleventh level on, and mostUsedBox with its `levels`
//   firstRoadLoses: the share of levels from the eleventh on with a first road that loses
nlohmann::json CurveSummary(const std::vector<LevelStats>& rows);

}  // namespace orvo_level
