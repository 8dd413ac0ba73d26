// What the game may follow and write over in a data folder: only what belongs to the player. The
// game follows links by hand (so that a link stays a link), and the kernel's rule for links in
// folders others may write to never applies to that; this rule stands in for it, stricter.
//
//   const PlayersFile file = FollowPlayersLinks(folder / "save.dat");
//   if (!file.refused.empty()) ...;  // another user's link or file: neither read nor written
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The user whose files these are: the process's own.
uid_t PlayerId();
// Tests stand in another player (nullopt: the process's own again), so that every file they make
// belongs to "another user" without needing root.
void SetPlayerIdForTests(std::optional<uid_t> id);

struct PlayersFile {
    std::filesystem::path target;  // `path` itself, or the file its links finally lead to
    std::string refused;           // why it must not be used; then `target` is empty
};

// Where `path` leads when every link on the way, and the file a link reaches, is the player's.
// Links that go round in a loop, or one of another user, are refused; so is a file of another
// user at the end of a link. No link (a plain file, or none) is no refusal: what replaces it stays
// in the folder.
PlayersFile FollowPlayersLinks(const std::filesystem::path& path);

// Why nothing of the player's may be written into `folder`: it belongs to another user, or others
// may write into it (all users, or a group other than the player's own), and so plant links and
// files there. Empty when it is the player's alone.
std::string SharedFolderReason(const std::filesystem::path& folder);

}  // namespace engine
