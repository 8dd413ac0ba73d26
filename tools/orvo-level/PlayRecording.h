// Plays swipes on a level the way `orvo --headless --level FILE --input SCRIPT` does from a new
// data folder (start-up scene, gameplay scene, finger drags at 1/60 s) and writes down the script
// that did it: each swipe goes in as soon as the leader waits at an intersection.
//
//   PlayRecording run = Record(data, {Swiper::Direction::Up, Swiper::Direction::Left});
//   if (run.won) std::cout << run.script;   // "31 swipe up\n142 swipe left\n"
#pragma once

#include <string>
#include <vector>

#include "gameplay/Swiper.h"
#include "level/LevelData.h"

namespace orvo_level {

struct PlayRecording {
    bool won = false;
    long frames = 0;     // the frame the run ended on: the win, the crash or the bound
    std::string script;  // one "FRAME swipe DIRECTION" line per swipe
};

PlayRecording Record(const Orvo::LevelData& data, const std::vector<Orvo::Swiper::Direction>& swipes);

}  // namespace orvo_level
