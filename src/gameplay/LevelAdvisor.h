// What play is told of the level it plays by a search beside it: the par, and a hint from
// wherever the leader waits. The controller asks the one its services give it (PlayServices'
// `advice`); the solver's (PlayAdvisor) lives with the headless play, above play.
//
//   advisor->Frame();                                   // every frame
//   std::optional<int32_t> par = advisor->Par();        // once known
#pragma once

#include <cstdint>
#include <optional>

#include "gameplay/Hint.h"

namespace Orvo {

class Character;
class Level;

class LevelAdvisor {
public:
    virtual ~LevelAdvisor() = default;

    // A little more of the search, every frame.
    virtual void Frame() = 0;
    // The fewest swipes of a win: proven, or where the search hit its bound the fewest of any win
    // it found. None until known, and for a level with no win or none found.
    virtual std::optional<int32_t> Par() const = 0;
    // The par now, searching a little longer if it is still unknown; then the shortest win found
    // so far, or none.
    virtual std::optional<int32_t> FinishPar() = 0;
    // The hint for `character`, waiting at an intersection of `level`, the played level.
    virtual Hint HintFrom(const Character& character, const Level& level) = 0;
};

}  // namespace Orvo
