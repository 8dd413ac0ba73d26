// A level as a link anyone can open: "<base>#level=<data>", where the data is the level file's
// compact JSON (its floats in their fewest digits), compressed (ByteCompression) and written in
// URL-safe Base64 without padding:
//
//   byte 0      format, 1
//   then        the JSON's length in bytes, 7 bits a byte, low first (at most the level file's bound)
//   then        the compressed JSON
//   last four   FNV-1a of the JSON, low byte first: a link cut or changed is told from a level
//
// A link is outside input: its length, the size it claims and everything it unpacks to are bounded
// before anything is made, and the level is then read as a level file is, with the file's bounds.
//
//   std::string link = LevelLink(data);               // the install's share base
//   LevelLinkResult opened = ReadLevelLink(link);     // opened.data, or opened.error naming the link
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "level/LevelData.h"

namespace Orvo {

// The local server's address (scripts/web), where the browser build is played by default.
inline constexpr const char* kDefaultShareBase = "http://localhost:8080/";
// Far beyond any shipped or edited level's link; a longer one is refused unread.
inline constexpr size_t kMostLinkCharacters = 64 * 1024;
inline constexpr const char* kLinkMarker = "#level=";

// The base of the links this run makes: the install's "shareBase", else kDefaultShareBase.
const std::string& ShareBase();
void UseShareBase(std::string base);

// The data part alone, and the whole link on `base`.
std::string LevelLinkData(const LevelData& data);
std::string LevelLink(const LevelData& data, const std::string& base = ShareBase());

struct LevelLinkResult {
    std::optional<LevelData> data;
    std::string error;    // set when data is empty: what is wrong, naming the link, for the log
    std::string message;  // the same for the player, in a few words
};
// Reads any text holding "#level=<data>" (the base is not looked at): a whole link, or the part
// after the page's address.
LevelLinkResult ReadLevelLink(std::string_view link);

// The link as the log names it: whole when short, else its start and end around "...".
std::string LinkInMessages(std::string_view link);
// The link as a message to the player names it: "#level=" and the start and end of its data.
std::string LinkForPlayers(std::string_view link);

}  // namespace Orvo
