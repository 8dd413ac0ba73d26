/*
 * Plays random games one after another on a single LevelPlay and tallies the wins until the
 * requested number is reached. Step runs PlayOne and readies the play for the next game, and Share
 * reads the tallies. The generator's state carries on between playouts, so the size of the Step
 * batches does not change the sequence of numbers drawn.
 */
#include "model/RandomPlayouts.h"

#include "model/LevelSolver.h"

namespace Orvo {

// The initialisers build on one another in declaration order: play_ needs data_, and start_ is
// saved from play_ before a swipe is made.
RandomPlayouts::RandomPlayouts(const LevelData& data, const PlayoutOptions& options)
    : data_(data),
      options_(options),
      play_(std::make_unique<LevelPlay>(data_)),
      start_(play_->Save()),
      state_(options.seed * 0x9E3779B97F4A7C15ull + 1) {}

RandomPlayouts::~RandomPlayouts() = default;

// SplitMix64, whose output is fixed by its definition, unlike the standard distributions.
uint32_t RandomPlayouts::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

bool RandomPlayouts::PlayOne() {
    for (int32_t swipe = 0; swipe < options_.maxSwipes; ++swipe) {
        const std::vector<Swiper::Direction> roads = OpenRoads(*play_);
        if (roads.empty()) return false;
        // With three roads, a draw of 7 picks index 1. The empty check above also keeps this from
        // dividing by zero.
        const Swiper::Direction pick = roads[Next() % roads.size()];
        switch (play_->Travel(*play_->Pick(pick))) {
            case LevelPlay::Arrival::Waiting:
                continue;
            case LevelPlay::Arrival::Win:
                return true;
            case LevelPlay::Arrival::Crash:
            case LevelPlay::Arrival::Lost:
                return false;
        }
    }
    return false;
}

bool RandomPlayouts::Step(int32_t count) {
    for (int32_t n = 0; n < count && !Done(); ++n) {
        const bool won = PlayOne();
        wins_ += won;
        ++played_;
        // After the last playout the play is left as it ended, which saves a rebuild nobody would
        // use.
        if (Done()) break;
        if (won) {
            play_.reset();  // one engine at a time
            play_ = std::make_unique<LevelPlay>(data_);
            start_ = play_->Save();  // its nodes and paths are the new level's
        } else {
            play_->Restore(start_);
        }
    }
    return Done();
}

double RandomPlayouts::Share() const {
    return played_ ? double(wins_) / double(played_) : 0.;
}

double RandomWin(const LevelData& data, const PlayoutOptions& options) {
    RandomPlayouts playouts(data, options);
    playouts.Step(options.playouts);
    return playouts.Share();
}

}  // namespace Orvo
