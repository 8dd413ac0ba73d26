// orvo-level: checks level files, shows the paths the game builds from them, and proves them
// winnable by playing them with the game's own code.
//
//   orvo-level check FILE...              one line per level, or its error; exit 1 if any failed
//   orvo-level paths FILE                 the resolved start, egg count and every path as JSON
//   orvo-level solve [--max-states N] FILE...
//       one JSON object per file: the fewest swipes of a win and a script that plays it; exit 0
//       when every file is winnable, 1 when one is not or the search hit its bound
//   orvo-level hint FILE [SWIPE...]      the next swipe of a win after those swipes, as JSON
//   orvo-level stats [--max-states N] [--playouts N] [--json] FILE...
//       a table of what makes each level hard, or with --json one JSON object per level and,
//       for more than one, a last one summing up how the files climb in the order given
//   orvo-level generate --seed S --out FILE [--random-win LO..HI] [--swipes A..B] [--nodes A..B]
//                       [--family F,...] [--first-road-loses] [--circuit] [--attempts N]
//                       [--playouts N] [--max-states N]
//       lays out a level proven winnable in its fewest swipes, whole on a phone, meeting the
//       targets, and says what it made as JSON; exit 1 when no layout within the attempts met them
//   orvo-level daily YYYY-MM-DD --out FILE
//       writes the level of that day, as the game makes it, and says what it made as JSON
//   orvo-level share [--base URL] FILE
//       prints the level's link, on the base given or the local server's address
// Exit 2 on a bad file or option.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HintCommand.h"
#include "LevelCurve.h"
#include "LevelStats.h"
#include "PlayRecording.h"
#include "engine/Json.h"
#include "gameplay/LevelLink.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/MapLayout.h"
#include "model/DailyLevel.h"
#include "model/LevelGenerator.h"
#include "model/LevelSolver.h"

namespace {

using namespace Orvo;
using namespace orvo_level;

constexpr const char* kUsage =
    "usage: orvo-level check FILE...\n"
    "       orvo-level paths FILE\n"
    "       orvo-level solve [--max-states N] FILE...\n"
    "       orvo-level hint FILE [left|right|up|down...]\n"
    "       orvo-level stats [--max-states N] [--playouts N] [--json] FILE...\n"
    "       orvo-level generate --seed S --out FILE [--random-win LO..HI] [--swipes A..B]\n"
    "                           [--nodes A..B] [--family F,...] [--first-road-loses] [--circuit]\n"
    "                           [--attempts N] [--playouts N] [--max-states N]\n"
    "       orvo-level daily YYYY-MM-DD --out FILE\n"
    "       orvo-level share [--base URL] FILE\n"
    "       families: lattice, ring, eight, ladder, spiral, corridor, knot, pocket, river\n";

int IndexOf(const std::vector<Orvo::Node*>& nodes, const Orvo::Node* node) {
    auto it = std::find(nodes.begin(), nodes.end(), node);
    return it == nodes.end() ? -1 : int(it - nodes.begin());
}

int StartChoiceIndex(const Level& level) {
    if (!level.StartNode() || !level.StartChoice()) return -1;
    return int(level.StartChoice() - level.StartNode()->choices.data());
}

nlohmann::json Triple(engine::Vec3 p) {
    return {p.x, p.y, p.z};
}

int Check(const std::vector<std::string>& files) {
    int failed = 0;
    for (const std::string& file : files) {
        try {
            Level level;
            level.Init(Orvo::LevelFile::Load(file));
            const std::string problem = level.Problem();
            std::cout << file << ": " << level.Nodes().size() << " nodes, " << level.Edges().size()
                      << " edges, " << level.EggCount() << " eggs, " << level.Paths().size()
                      << " paths, start ";
            if (level.StartNode()) {
                std::cout << "node " << IndexOf(level.Nodes(), level.StartNode()) << " choice "
                          << StartChoiceIndex(level);
            } else {
                std::cout << "none";
            }
            std::cout << (problem.empty() ? "" : ": " + problem) << "\n";
            if (!problem.empty()) ++failed;
        } catch (const Orvo::LevelFileError& e) {
            std::cout << e.what() << "\n";
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

int Paths(const std::string& file) {
    Level level;
    try {
        level.Init(Orvo::LevelFile::Load(file));
    } catch (const Orvo::LevelFileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    nlohmann::json out;
    out["startNode"] = IndexOf(level.Nodes(), level.StartNode());
    out["startChoice"] = StartChoiceIndex(level);
    out["eggCount"] = level.EggCount();
    nlohmann::json& paths = out["paths"] = nlohmann::json::array();
    for (const auto& path : level.Paths()) {
        nlohmann::json p;
        p["a"] = IndexOf(level.Nodes(), path->a);
        p["b"] = IndexOf(level.Nodes(), path->b);
        p["av"] = path->av;
        p["bv"] = path->bv;
        p["length"] = path->length;
        nlohmann::json& points = p["points"] = nlohmann::json::array();
        for (engine::Vec3 q : path->points) points.push_back(Triple(q));
        nlohmann::json& eggs = p["eggs"] = nlohmann::json::array();
        for (engine::Vec3 q : Orvo::MapLayout::EggPositions(*path)) eggs.push_back(Triple(q));
        paths.push_back(std::move(p));
    }
    std::cout << out.dump() << "\n";
    return 0;
}

// The files after the command, the search bound of --max-states, the playouts of --playouts and
// --json; none on a bad option.
struct SearchArgs {
    std::vector<std::string> files;
    SolveOptions options;
    PlayoutOptions playouts;
    bool json = false;
};

template <typename Number>
bool ParseCount(const std::string& option, const std::string& value, Number& out) {
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    if (ec == std::errc() && end == value.data() + value.size() && out >= 1) return true;
    std::cerr << "orvo-level: " << option << " needs a whole number of 1 or more\n";
    return false;
}

std::optional<SearchArgs> ParseSearchArgs(const std::vector<std::string>& args) {
    SearchArgs out;
    const bool stats = args[0] == "stats";
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        const bool valued = option == "--max-states" || (stats && option == "--playouts");
        if (stats && option == "--json") {
            out.json = true;
        } else if (!valued) {
            out.files.push_back(option);
        } else if (const std::string value = i + 1 < args.size() ? args[++i] : "";
                   option == "--max-states" ? !ParseCount(option, value, out.options.maxStates)
                                            : !ParseCount(option, value, out.playouts.playouts)) {
            return std::nullopt;
        }
    }
    if (out.files.empty()) return std::nullopt;
    return out;
}

int Solve(const SearchArgs& args) {
    bool unsolved = false, bad = false;
    for (const std::string& file : args.files) {
        try {
            const Orvo::LevelData data = Orvo::LevelFile::Load(file);
            // One engine at a time: the recording below starts its own.
            const Solution solution = [&] {
                LevelPlay play(data);
                return Orvo::Solve(play, args.options);
            }();
            nlohmann::json out = {{"file", file}, {"states", solution.states}};
            std::string verdict = VerdictName(solution.verdict);
            if (solution.verdict == Verdict::Winnable) {
                nlohmann::json& directions = out["directions"] = nlohmann::json::array();
                for (auto swipe : solution.swipes) directions.push_back(SwipeName(swipe));
                out["swipes"] = solution.swipes.size();
                out["fewest"] = solution.fewest;
                out["firstWinStates"] = solution.firstWinStates;
                // The proof: the same swipes played again from the start as the game runs them.
                const PlayRecording run = Record(data, solution.swipes);
                out["input"] = run.script;
                out["frames"] = run.frames;
                if (!run.won) {
                    std::cerr << "orvo-level: " << file << ": the win found did not play again to a win\n";
                    verdict = "unknown";
                }
            } else {
                out["directions"] = nlohmann::json::array();
                out["swipes"] = nullptr;
                out["input"] = "";
                if (solution.verdict == Verdict::Unknown) out["bound"] = args.options.maxStates;
            }
            out["winnable"] =
                verdict == "unknown" ? nlohmann::json("unknown") : nlohmann::json(verdict == "true");
            unsolved |= verdict != "true";
            std::cout << out.dump() << std::endl;
        } catch (const std::exception& e) {
            std::cerr << "orvo-level: " << e.what() << "\n";
            bad = true;
        }
    }
    return bad ? 2 : unsolved ? 1 : 0;
}

int Stats(const SearchArgs& args) {
    std::vector<LevelStats> rows;
    bool bad = false;
    for (const std::string& file : args.files) {
        try {
            rows.push_back(Measure(std::filesystem::path(file).stem().string(), Orvo::LevelFile::Load(file),
                                   args.options, args.playouts));
            if (args.json) std::cout << ToJson(rows.back()).dump() << std::endl;
        } catch (const std::exception& e) {
            std::cerr << "orvo-level: " << e.what() << "\n";
            bad = true;
        }
    }
    if (!args.json) PrintTable(rows, std::cout);
    if (args.json && rows.size() > 1) std::cout << CurveSummary(rows).dump() << std::endl;
    return bad ? 2 : 0;
}

// "LO..HI" as two numbers, LO at most HI.
template <typename Number>
std::optional<Range<Number>> ParseRange(const std::string& option, const std::string& value) {
    const size_t dots = value.find("..");
    Range<Number> range{};
    if (dots != std::string::npos) {
        const char* begin = value.data();
        const char* end = begin + value.size();
        auto low = std::from_chars(begin, begin + dots, range.low);
        auto high = std::from_chars(begin + dots + 2, end, range.high);
        if (low.ec == std::errc() && low.ptr == begin + dots && high.ec == std::errc() && high.ptr == end &&
            range.low <= range.high)
            return range;
    }
    std::cerr << "orvo-level: " << option << " needs LO..HI, two numbers with LO at most HI\n";
    return std::nullopt;
}

int Generate(const std::vector<std::string>& args) {
    std::optional<uint64_t> seed;
    std::string out;
    GenerateTargets targets;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--first-road-loses" || option == "--circuit") {
            (option == "--circuit" ? targets.circuit : targets.firstRoadLoses) = true;
            continue;
        }
        const std::string value = i + 1 < args.size() ? args[++i] : "";
        bool ok = true;
        if (option == "--seed") {
            uint64_t s = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
            ok = ec == std::errc() && end == value.data() + value.size();
            if (ok) seed = s;
        } else if (option == "--out") {
            out = value;
            ok = !out.empty();
        } else if (option == "--random-win") {
            targets.randomWin = ParseRange<double>(option, value);
            ok = targets.randomWin && targets.randomWin->low >= 0. && targets.randomWin->high <= 1.;
        } else if (option == "--swipes") {
            ok = bool(targets.swipes = ParseRange<int32_t>(option, value));
        } else if (option == "--nodes") {
            ok = bool(targets.nodes = ParseRange<int32_t>(option, value));
        } else if (option == "--attempts") {
            ok = ParseCount(option, value, targets.attempts);
        } else if (option == "--playouts") {
            ok = ParseCount(option, value, targets.playouts);
        } else if (option == "--max-states") {
            ok = ParseCount(option, value, targets.maxStates);
        } else if (option == "--family") {
            std::stringstream names(value);
            for (std::string name; std::getline(names, name, ',');) {
                const std::optional<Family> family = FamilyNamed(name);
                if (!family) {
                    std::cerr << "orvo-level: no family '" << name << "'\n";
                    return 2;
                }
                if (*family != Family::Lattice) targets.families.insert(*family);
            }
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "orvo-level: bad " << option << " '" << value << "'\n" << kUsage;
            return 2;
        }
    }
    if (!seed || out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::optional<GeneratedLevel> made = orvo_level::Generate(*seed, targets);
    if (!made) {
        std::cerr << "orvo-level: no layout of " << targets.attempts << " met the targets\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << LevelText(made->data);
    if (!file.flush()) {
        std::cerr << "orvo-level: cannot write " << out << "\n";
        return 2;
    }
    std::cout << nlohmann::json{{"file", out},
                                {"seed", *seed},
                                {"attempts", made->attempts},
                                {"nodes", made->data.nodes.size()},
                                {"eggs",
                                 [&] {
                                     int32_t eggs = 0;
                                     for (const auto& e : made->data.edges) eggs += e.eggCount;
                                     return eggs;
                                 }()},
                                {"swipes", made->solution.swipes.size()},
                                {"states", made->solution.states},
                                {"randomWin", made->randomWin},
                                {"family", FamilyText(FamiliesOf(made->data))}}
                     .dump()
              << std::endl;
    return 0;
}

int Daily(const std::vector<std::string>& args) {
    const std::optional<CalendarDay> day = CalendarDay::Parse(args[1]);
    if (!day || args[2] != "--out" || args[3].empty()) {
        std::cerr << "orvo-level: daily needs a date as YYYY-MM-DD and --out FILE\n" << kUsage;
        return 2;
    }
    const std::optional<DailyLevel> made = MakeDailyLevel(*day);
    if (!made) {
        std::cerr << "orvo-level: no level could be made for " << day->ToString() << "\n";
        return 1;
    }
    std::ofstream file(args[3], std::ios::binary);
    file << made->text;
    if (!file.flush()) {
        std::cerr << "orvo-level: cannot write " << args[3] << "\n";
        return 2;
    }
    std::cout << nlohmann::json{{"file", args[3]},
                                {"date", day->ToString()},
                                {"seed", made->seed},
                                {"nodes", made->data.nodes.size()},
                                {"swipes", made->solution.swipes.size()},
                                {"randomWin", made->randomWin}}
                     .dump()
              << std::endl;
    return 0;
}

int Share(const std::vector<std::string>& args) {
    const bool based = args.size() == 4 && args[1] == "--base";
    if (args.size() != 2 && !based) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        std::cout << LevelLink(Orvo::LevelFile::Load(args.back()), based ? args[2] : kDefaultShareBase)
                  << "\n";
    } catch (const Orvo::LevelFileError& e) {
        std::cerr << "orvo-level: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "check") return Check({args.begin() + 1, args.end()});
    if (args.size() == 2 && args[0] == "paths") return Paths(args[1]);
    if (!args.empty() && args[0] == "generate") return Generate(args);
    if (!args.empty() && args[0] == "hint") return HintCommand({args.begin() + 1, args.end()});
    if (args.size() == 4 && args[0] == "daily") return Daily(args);
    if (!args.empty() && args[0] == "share") return Share(args);
    if (!args.empty() && (args[0] == "solve" || args[0] == "stats")) {
        const std::optional<SearchArgs> search = ParseSearchArgs(args);
        if (search) return args[0] == "solve" ? Solve(*search) : Stats(*search);
    }
    std::cerr << kUsage;
    return 2;
}
