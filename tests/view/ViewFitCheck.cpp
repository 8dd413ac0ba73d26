// Checks from a game's state dump (one JSON object a frame) that the view kept the level in sight:
//   orvo_view_fit_check LEVEL DUMP.jsonl whole   every node and egg in the play area at every frame
//                                                of play (phones)
//   orvo_view_fit_check LEVEL DUMP.jsonl waits   the whole level while the leader waits for its first
//                                                swipe, then the leader and the nodes one road away
//                                                whenever it waits (wider windows)
// Prints the first frame that breaks it and exits 1.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/LevelFile.h"

namespace {

constexpr float kSlack = 1.f;  // pixels

bool Inside(const nlohmann::json& area, const nlohmann::json& p) {
    const float x = p[0], y = p[1];
    return x >= float(area[0]) - kSlack && x <= float(area[0]) + float(area[2]) + kSlack &&
           y >= float(area[1]) - kSlack && y <= float(area[1]) + float(area[3]) + kSlack;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvo_view_fit_check LEVEL DUMP.jsonl whole|waits\n");
        return 2;
    }
    const Orvo::LevelData level = Orvo::LevelFile::Load(argv[1]);
    std::vector<std::vector<int>> neighbours(level.nodes.size());
    for (const Orvo::EdgeData& e : level.edges) {
        neighbours[size_t(e.begin)].push_back(e.end);
        neighbours[size_t(e.end)].push_back(e.begin);
    }
    const bool whole = std::string(argv[3]) == "whole";
    std::ifstream dump(argv[2]);
    std::string line;
    nlohmann::json previous;
    bool swiped = false;
    int checked = 0;
    while (std::getline(dump, line)) {
        const nlohmann::json frame = nlohmann::json::parse(line);
        // Play with nothing over it but the hud: no home, revive or complete screen.
        bool playing = frame.value("state", "") == "play";
        for (const auto& screen : frame["screens"])
            playing = playing && (screen == "Gameplay" || screen == "GlobalUI");
        const nlohmann::json& view = frame["view"];
        if (playing && view.contains("nodes")) {
            const nlohmann::json& area = view["playArea"];
            const bool waiting = previous.contains("leader") && previous["leader"] == frame["leader"];
            if (!waiting) swiped = swiped || previous.contains("leader");
            std::vector<std::pair<std::string, nlohmann::json>> seen;
            if (whole || (waiting && !swiped)) {
                for (size_t i = 0; i < view["nodes"].size(); ++i)
                    seen.emplace_back("node " + std::to_string(i), view["nodes"][i]);
                if (whole) {
                    for (const auto& egg : view["eggs"]) seen.emplace_back("an egg", egg);
                }
            } else if (waiting) {
                // The frame that takes a swipe already names the node the leader heads for.
                const int at = previous["node"];
                seen.emplace_back("the leader", view["leader"]);
                if (at >= 0) {
                    for (int n : neighbours[size_t(at)])
                        seen.emplace_back("node " + std::to_string(n), view["nodes"][size_t(n)]);
                }
            }
            for (const auto& [what, p] : seen) {
                if (Inside(area, p)) continue;
                std::printf("%s: frame %d: %s at [%.0f, %.0f] is outside the play area %s\n", argv[1],
                            int(frame["frames"]), what.c_str(), float(p[0]), float(p[1]),
                            area.dump().c_str());
                return 1;
            }
            ++checked;
        }
        previous = frame;
    }
    if (checked == 0) {
        std::printf("%s: no frame of play in %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
