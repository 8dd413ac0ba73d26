// Settings of the save file that an install may override (a settings file or a command-line option).
// The pass phrase is a secret: never log it. Files written with another pass phrase do not load.
#pragma once

#include <string>

namespace Orvo {

struct SaveSettings {
    std::string passPhrase = "Kwol7395";
    // Why the pass phrase is not known (the install's settings exist but cannot be used): an
    // existing save is then neither opened with the compiled-in one, which would take it for
    // damaged, nor replaced. Empty when it is known.
    std::string passPhraseUnknown;
    // Why this run may read the save but not write it (another game has the data folder, it cannot
    // be written, others may write into it), and what the player is told of it.
    std::string readOnly;
    std::string readOnlyMessage;
};

}  // namespace Orvo
