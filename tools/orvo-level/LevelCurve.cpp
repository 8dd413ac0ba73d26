/*
 * Boils level stats down to one JSON summary in three passes. The first cuts the rows from
 * kFirstDecade on into tens and keeps their means for the fall and growth figures. The second
 * compares each level with the one before. The third follows families through the list and counts
 * boxes and losing first roads. With fewer than eleven rows the decade figures stay empty, while
 * steps and families are still worked out.
 */
#include "LevelCurve.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>
#include <string>

namespace orvo_level {

namespace {
constexpr size_t kFirstDecade = 10;  // the eleventh level
constexpr double kWallFrom = 0.03, kWallRatio = 3.5, kBreatherRatio = 1.5;
constexpr double kLeastWin = 0.001;  // a level no random player won counts as this hard

// Sorts its own copy. Needs at least one value, since n / 2 - 1 would wrap at zero. {0.1, 0.4,
// 0.2, 0.3} gives (0.2 + 0.3) / 2 = 0.25.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.;
}

double Swipes(const LevelStats& s) {
    return double(s.solution.swipes.size());
}

// An empty text gives no parts, so such a level counts for no family.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '+');) parts.push_back(part);
    return parts;
}
}  // namespace

nlohmann::json CurveSummary(const std::vector<LevelStats>& rows) {
    nlohmann::json out;
    nlohmann::json& decades = out["decades"] = nlohmann::json::array();
    out["decadesWithoutBreather"] = nlohmann::json::array();
    std::vector<double> means, swipes, nodes;
    for (size_t from = kFirstDecade; from < rows.size(); from += 10) {
        // The last group may be short: 23 rows give indices 10 to 19 and 20 to 22, the latter
        // averaged over 3.
        const size_t to = std::min(rows.size(), from + 10);
        std::vector<double> wins;
        double sumSwipes = 0., sumNodes = 0.;
        size_t easiest = from;
        for (size_t k = from; k < to; ++k) {
            wins.push_back(rows[k].randomWin);
            sumSwipes += Swipes(rows[k]);
            sumNodes += rows[k].nodes;
            if (rows[k].randomWin > rows[easiest].randomWin) easiest = k;
        }
        const double count = double(to - from), median = Median(wins);
        means.push_back((wins.empty() ? 0. : std::accumulate(wins.begin(), wins.end(), 0.)) / count);
        swipes.push_back(sumSwipes / count);
        nodes.push_back(sumNodes / count);
        // The floor keeps a median of 0 from dividing by zero: a best win of 0.002 then gives
        // 0.002 / 0.001 = 2, enough for a breather.
        const double ratio = rows[easiest].randomWin / std::max(median, kLeastWin);
        decades.push_back({{"first", rows[from].name},
                           {"last", rows[to - 1].name},
                           {"meanRandomWin", means.back()},
                           {"medianRandomWin", median},
                           {"breather", rows[easiest].name},
                           {"breatherRatio", ratio},
                           {"meanSwipes", swipes.back()},
                           {"meanNodes", nodes.back()}});
        if (ratio < kBreatherRatio) out["decadesWithoutBreather"].push_back(rows[from].name);
    }
    // A single decade counts as falling, none does not, and two equal means in a row break the
    // fall.
    bool falling = !means.empty();
    for (size_t k = 1; k < means.size(); ++k) falling = falling && means[k] < means[k - 1];
    out["decadeMeansFall"] = falling;

    nlohmann::json steepest = nullptr;
    double steepestRatio = 0.;
    out["stepsOver3_5"] = nlohmann::json::array();
    for (size_t k = 1; k < rows.size(); ++k) {
        // From 0.4 to 0.1 the ratio is 4, past kWallRatio. From 0.02 to 0 the floor would make it
        // 20, but so hard a start is skipped.
        if (rows[k - 1].randomWin < kWallFrom) continue;
        const double ratio = rows[k - 1].randomWin / std::max(rows[k].randomWin, kLeastWin);
        if (ratio > steepestRatio) {
            steepestRatio = ratio;
            steepest = {{"level", rows[k].name}, {"ratio", ratio}};
        }
        if (ratio > kWallRatio) out["stepsOver3_5"].push_back(rows[k].name);
    }
    out["steepestStep"] = steepest;
    out["swipesGrowth"] =
        swipes.size() >= 2 ? nlohmann::json(swipes.back() / swipes.front()) : nlohmann::json();
    out["nodesGrowth"] = nodes.size() >= 2 ? nlohmann::json(nodes.back() / nodes.front()) : nlohmann::json();

    int thirty = 0, losing = 0, later = 0;
    std::map<std::string, int> boxes;
    out["unproven"] = nlohmann::json::array();
    nlohmann::json& families = out["families"] = nlohmann::json::object();
    for (size_t k = 0; k < rows.size(); ++k) {
        const LevelStats& s = rows[k];
        if (!s.solution.fewest) out["unproven"].push_back(s.name);
        const std::vector<std::string> kinds = Split(s.family);
        for (const std::string& kind : kinds) {
            nlohmann::json& f = families[kind];
            if (!f.contains("first")) f["first"] = s.name;
            if (kinds.size() == 1 && !f.contains("alone")) f["alone"] = s.name;
            // A mix counts only after the family was met alone: in the order a+b, a, a+b the third
            // level is `combined` for a, while b gets neither `alone` nor `combined`.
            if (kinds.size() > 1 && f.contains("alone") && !f.contains("combined")) f["combined"] = s.name;
        }
        if (k < kFirstDecade) continue;
        ++later;
        thirty += Swipes(s) >= 30.;
        // A level with firstUnknown set is not counted as losing but stays in `later`, so it can
        // only lower the share.
        losing += !s.firstUnknown && s.winningFirst < s.firstRoads;
        std::ostringstream box;
        box << s.width << "x" << s.height;
        ++boxes[box.str()];
    }
    out["levelsOf30Swipes"] = thirty;
    out["firstRoadLoses"] = later ? double(losing) / double(later) : 0.;
    out["boxes"] = boxes.size();
    // The keys sort as text and a tie goes to the first, so 10x5 comes before 9x9.
    const auto most = std::max_element(boxes.begin(), boxes.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    out["mostUsedBox"] = most == boxes.end() ? nlohmann::json()
                                             : nlohmann::json{{"box", most->first}, {"levels", most->second}};
    return {{"summary", out}};
}

}  // namespace orvo_level
