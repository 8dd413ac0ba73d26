// What the solver says of a level from where the leader waits: whether a win is left, and the
// next swipe of one. Unknown where the search gave up at its bound, and then no swipe is named.
//
//   if (hint.verdict == Verdict::Winnable) ... pulse the arrow of hint.direction ...
#pragma once

#include "gameplay/Swiper.h"

namespace Orvo {

enum class Verdict { Winnable, Unwinnable, Unknown };

struct Hint {
    Verdict verdict = Verdict::Unknown;
    Swiper::Direction direction = Swiper::Direction::None;  // the win's first swipe; None without one
};

}  // namespace Orvo
