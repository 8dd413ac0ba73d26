/*
 * Replays the swipes that follow the level file's name on one LevelPlay, then prints the hint for
 * where they end. Each swipe is parsed, matched to a road by Pick and walked by Travel, whose
 * arrival decides whether the replay goes on. Input that leaves nothing to hint is thrown and ends
 * in the one catch, as status 2.
 */
#include "HintCommand.h"

#include <iostream>
#include <optional>
#include <stdexcept>

#include "level/LevelFile.h"
#include "model/HintSearch.h"

namespace orvo_level {

namespace {

using namespace Orvo;

std::optional<Swiper::Direction> ParseSwipe(const std::string& name) {
    for (const Swiper::Direction swipe : kSwipes) {
        if (name == SwipeName(swipe)) return swipe;
    }
    return std::nullopt;
}

}  // namespace

int HintCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::cerr << "orvo-level: hint needs a level file\n";
        return 2;
    }
    try {
        LevelPlay play(LevelFile::Load(args[0]));
        for (size_t i = 1; i < args.size(); ++i) {
            const std::optional<Swiper::Direction> swipe = ParseSwipe(args[i]);
            if (!swipe) throw std::invalid_argument("'" + args[i] + "' is no swipe (left, right, up, down)");
            const Choice* road = play.Pick(*swipe);
            if (!road)
                throw std::invalid_argument("swipe " + std::to_string(i) + " (" + args[i] +
                                            ") takes no road");
            switch (play.Travel(*road)) {
                case LevelPlay::Arrival::Waiting:
                    continue;
                case LevelPlay::Arrival::Win:
                    // args[0] is the file, so i is also the swipe's number in the messages: with a
                    // file and two swipes, i = 2 is the last.
                    if (i + 1 == args.size())
                        throw std::invalid_argument("the swipes win the level: nothing to hint");
                    throw std::invalid_argument("swipe " + std::to_string(i) +
                                                " wins the level, more follow");
                case LevelPlay::Arrival::Crash:
                // Losing on the last swipe is an answer, not an error, and needs no search.
                case LevelPlay::Arrival::Lost:
                    if (i + 1 < args.size())
                        throw std::invalid_argument("swipe " + std::to_string(i) +
                                                    " loses the level, more follow");
                    std::cout << HintJson({Verdict::Unwinnable}).dump() << std::endl;
                    return 0;
            }
        }
        // Reached with the leader waiting, or at the start when no swipes were given.
        std::cout << HintJson(FindHint(play, play.Save())).dump() << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "orvo-level: " << args[0] << ": " << e.what() << "\n";
        return 2;
    }
}

}  // namespace orvo_level
