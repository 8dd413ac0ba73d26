// Settings of the save file that an install may override (a settings file or a command-line option).
// The pass phrase is a secret: never log it. Files written with another pass phrase do not load.
#pragma once

#include <string>

namespace Orvo {

struct SaveSettings {
    std::string passPhrase = "Kwol7395";
};

}  // namespace Orvo
