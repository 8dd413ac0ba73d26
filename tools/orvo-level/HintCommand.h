// `orvo-level hint FILE [SWIPE ...]`: the hint the game gives after those swipes from the start,
// as one JSON object {"direction": "left" | ... | null, "winnable": true | false | "unknown"}.
// Swipes that lose the level leave no win; one that takes no road, or comes after the win, is a
// bad option (exit 2), as is a bad file.
#pragma once

#include <string>
#include <vector>

namespace orvo_level {

// `args` are the command's own, after "hint". The exit status.
int HintCommand(const std::vector<std::string>& args);

}  // namespace orvo_level
