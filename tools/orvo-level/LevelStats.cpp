/*
 * Turns a level into one row of difficulty figures and renders such rows as a text table or as
 * JSON. Measure plays the random playouts first, then builds one LevelPlay, reads the road network
 * from it and hands it to the solver again and again, going back to a snapshot of the start before
 * each first road's search. PrintTable and ToJson read the finished figures, and both leave swipes
 * and tail without a number unless the level was proven winnable.
 */
#include "LevelStats.h"

#include <cstdio>

#include "gameplay/LevelFamily.h"

#include "level/Edge.h"
#include "level/Level.h"
#include "level/Node.h"
#include "level/ViewFit.h"
#include "model/LevelPlay.h"

namespace orvo_level {

using namespace Orvo;

namespace {
constexpr int32_t kCoinsPerEgg = 3;  // what an egg pays when the level is played as a bonus level

// Pads each cell to the width at the same index, so a row may hold at most twelve cells. A
// negative width aligns left, and the -1 at the end leaves the family unpadded. A cell wider than
// its column pushes the rest of the row right, and one over 63 characters is cut to fit the
// buffer.
std::string Row(const std::vector<std::string>& cells) {
    static const int widths[] = {-8, 6, 10, 5, 6, 8, 8, 7, 5, 12, 11, -1};
    std::string line;
    char cell[64];
    for (size_t i = 0; i < cells.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%*s", widths[i], cells[i].c_str());
        line += (i ? " " : "") + std::string(cell);
    }
    return line + "\n";
}

// Takes a share from 0 to 1: 0.256 becomes "25.6 %".
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100.);
    return text;
}
}  // namespace

LevelStats Measure(const std::string& name, const Orvo::LevelData& data, const SolveOptions& options,
                   const PlayoutOptions& playouts) {
    LevelStats stats;
    stats.name = name;
    stats.family = FamilyText(FamiliesOf(data));
    stats.decorations = int32_t(data.decorations.size());
    stats.fitsPhone = FitsPhoneView(data);
    stats.randomWin = RandomWin(data, playouts);  // its engine is gone before the one below starts
    LevelPlay play(data);
    const Orvo::Level& level = play.level();
    stats.nodes = int32_t(level.Nodes().size());
    if (!level.Nodes().empty()) {
        // The box grows from the first node rather than from zero, so a level far from the origin
        // is not measured too large: nodes at x 7 and 10 give a width of 3.
        engine::Vec2 low = level.Nodes()[0]->pos, high = low;
        for (const Orvo::Node* node : level.Nodes()) {
            low = glm::min(low, node->pos);
            high = glm::max(high, node->pos);
        }
        stats.width = high.x - low.x;
        stats.height = high.y - low.y;
    }
    for (const Orvo::Node* node : level.Nodes()) stats.junctions += node->choices.size() >= 3;
    for (const Orvo::Edge* edge : level.Edges()) {
        // The sign of the height tells a bridge from a tunnel; each comparison adds 0 or 1.
        stats.bridges += !edge->IsFlat() && edge->height > 0.f;
        stats.tunnels += !edge->IsFlat() && edge->height < 0.f;
    }
    stats.eggs = play.EggCount();
    stats.coins = stats.eggs * kCoinsPerEgg;
    // Taken before the first search, because Solve leaves the play at whatever state it visited
    // last.
    const LevelPlay::Snapshot start = play.Save();
    stats.firstRoads = int32_t(OpenRoads(play).size());
    stats.solution = Solve(play, options);
    for (int32_t road = 0; road < stats.firstRoads; ++road) {
        play.Restore(start);
        // A copy of the caller's options, so each first road gets the full state bound to itself.
        // A level with 3 first roads is searched 4 times in all.
        SolveOptions only = options;
        only.firstRoad = road;
        const Verdict verdict = Solve(play, only).verdict;
        stats.winningFirst += verdict == Verdict::Winnable;
        // An unknown road is not counted as winning, so with this flag set winningFirst is a lower
        // bound.
        stats.firstUnknown |= verdict == Verdict::Unknown;
    }
    return stats;
}

void PrintTable(const std::vector<LevelStats>& rows, std::ostream& out) {
    out << Row({"level", "nodes", "junctions", "eggs", "coins", "bridges", "tunnels", "swipes", "tail",
                "first wins", "random win", "family"});
    for (const LevelStats& s : rows) {
        const bool won = s.solution.verdict == Verdict::Winnable;
        // Stands in for swipes and tail when there is no win: "?" if the search gave up, "-" if
        // the level is unwinnable.
        const std::string unknown = s.solution.verdict == Verdict::Unknown ? "?" : "-";
        // Two winning roads of three with a search that hit its bound read "2+? of 3".
        std::string first = std::to_string(s.winningFirst) + (s.firstUnknown ? "+?" : "") + " of " +
                            std::to_string(s.firstRoads);
        out << Row({s.name, std::to_string(s.nodes), std::to_string(s.junctions), std::to_string(s.eggs),
                    std::to_string(s.coins), std::to_string(s.bridges), std::to_string(s.tunnels),
                    won ? std::to_string(s.solution.swipes.size()) : unknown,
                    won ? std::to_string(s.solution.longestTail) : unknown, first, Percent(s.randomWin),
                    s.family});
    }
}

nlohmann::json ToJson(const LevelStats& s) {
    const bool won = s.solution.verdict == Verdict::Winnable;
    nlohmann::json winnable =
        s.solution.verdict == Verdict::Unknown ? nlohmann::json("unknown") : nlohmann::json(won);
    // A default-constructed json is null, so swipes and tail keep their keys in every object even
    // without a win.
    return {{"name", s.name},
            {"family", s.family},
            {"nodes", s.nodes},
            {"junctions", s.junctions},
            {"eggs", s.eggs},
            {"coins", s.coins},
            {"bridges", s.bridges},
            {"tunnels", s.tunnels},
            {"winnable", winnable},
            {"swipes", won ? nlohmann::json(s.solution.swipes.size()) : nlohmann::json()},
            {"tail", won ? nlohmann::json(s.solution.longestTail) : nlohmann::json()},
            {"fewest", won && s.solution.fewest},
            {"firstWins", s.winningFirst},
            {"firstRoads", s.firstRoads},
            {"firstUnknown", s.firstUnknown},
            {"randomWin", s.randomWin},
            {"states", s.solution.states},
            {"width", s.width},
            {"height", s.height},
            {"decorations", s.decorations},
            {"fitsPhone", s.fitsPhone}};
}

}  // namespace orvo_level
