// The outside pages the screens open: the store page (rating), and the social page as an app deep
// link and as a web address. The install's settings replace the defaults. Opening never goes
// through a shell; only web addresses and the social app's own scheme (letters only, never one that
// runs or reads something itself: javascript, data, file, vbscript) are opened, anything else is
// refused with a log line.
//
//   OpenLink(Links().storePage);
#pragma once

#include <string>

namespace Orvo {

struct LinkSettings {
    // Ends with "id=" and the game's package id.
    std::string storePage = "https://play.google.com/store/apps/details?id=com.orvo.game";
    std::string socialApp = "fb://page/orvo.game";
    std::string socialWeb = "https://www.facebook.com/orvo.game";
};

// The links of this run.
const LinkSettings& Links();
void UseLinkSettings(LinkSettings links);

// The scheme of an address, lower case ("https"), or empty when it has none.
std::string LinkScheme(const std::string& url);
// True for an address the game may hand to the platform: http, https or the social app's scheme,
// with no spaces or control characters.
bool LinkAllowed(const std::string& url);
// True where an installed app can take the social app link; elsewhere only the web address opens.
bool AppLinksOpen();
// Hands an allowed address to the platform; false (logged) when refused.
bool OpenLink(const std::string& url);

}  // namespace Orvo
