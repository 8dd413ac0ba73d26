// A short message for the player, shown by Android's toast through the Java bridge. A bridge that
// cannot show it is logged as an error; the game goes on.
//
//   ShowToast("No internet connection. Try again");
#pragma once

#include <string>

namespace Orvo {

void ShowToast(const std::string& message);

}  // namespace Orvo
