// A short message to the player at the bottom of the screen, above everything, for a few seconds;
// it outlives level reloads. A newer message replaces the one showing.
//
//   ShowMessage("This level could not be loaded");
#pragma once

#include <string>

namespace Orvo {

void ShowMessage(const std::string& text);
// The message showing, or empty.
std::string MessageShown();

}  // namespace Orvo
