// How easy a level is to lose: the share of seeded playouts won by a player who, at every
// intersection, swipes uniformly at random among the roads a swipe could take there (never the
// road behind), played by the game's own code (LevelPlay). A lost playout starts again from the
// saved start; a won one from a freshly built level, since a win cannot be taken back. It runs in
// one go (RandomWin) or a few playouts at a time (Step), so a frame need not wait for it.
//
//   double share = RandomWin(data);             // 0.34: a third of random players win
//
//   RandomPlayouts playouts(data);
//   while (!playouts.Step(5)) { ... draw a frame ... }
#pragma once

#include <cstdint>
#include <memory>

#include "level/LevelData.h"
#include "model/LevelPlay.h"

namespace Orvo {

struct PlayoutOptions {
    int32_t playouts = 1000;
    uint32_t seed = 1;
    // A playout still going after this many swipes counts as lost: the player gave up.
    int32_t maxSwipes = 500;
};

class RandomPlayouts {
public:
    // Throws std::runtime_error when the level cannot be played.
    explicit RandomPlayouts(const LevelData& data, const PlayoutOptions& options = {});
    ~RandomPlayouts();

    // Plays at most `count` more playouts; true once all are played.
    bool Step(int32_t count);
    bool Done() const { return played_ >= options_.playouts; }
    int32_t Played() const { return played_; }
    int32_t Wins() const { return wins_; }
    // Wins over playouts played, from 0 to 1; 0 before any.
    double Share() const;

private:
    bool PlayOne();
    uint32_t Next();

    LevelData data_;
    PlayoutOptions options_;
    std::unique_ptr<LevelPlay> play_;
    LevelPlay::Snapshot start_;
    uint64_t state_;  // the generator: the same seed gives the same playouts on every platform
    int32_t played_ = 0;
    int32_t wins_ = 0;
};

// All playouts in one go: their share of wins.
double RandomWin(const LevelData& data, const PlayoutOptions& options = {});

}  // namespace Orvo
