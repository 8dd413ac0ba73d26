// A damaged file kept as it was, beside itself, so that what replaces it destroys nothing: under
// "<file>.corrupt-" and the UTC time ("save.dat.corrupt-20270102T105300Z", "-2" and on for more
// in one second), never over an earlier one, the newest five kept.
//
//   const std::filesystem::path aside = engine::KeepAside(file, std::chrono::system_clock::now(), true);
//   if (aside.empty()) ...;  // not kept: leave the file alone
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace engine {

// Moves `path` aside (`move`), or copies it; a link is always copied, so that it stays where it
// is. A copy is the player's alone (0600). Returns where it went; empty when it could not be kept,
// and then no partial copy is left.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
                                bool move);

// The files kept aside for `path`, oldest first.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& path);

}  // namespace engine
