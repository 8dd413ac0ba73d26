/*
 * Judges by owner and permission bits whether a file or folder is the player's to use, and gives
 * the reason in words when it is not. Links are walked one at a time with lstat, so the owner of
 * each is checked before it is followed. Both checks compare with PlayerId, which tests can
 * replace.
 */
#include "engine/PlayersFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
std::optional<uid_t>& StandIn() {
    static std::optional<uid_t> id;
    return id;
}

PlayersFile Refused(std::string why) {
    return {{}, std::move(why)};
}
}  // namespace

uid_t PlayerId() {
    return StandIn().value_or(::geteuid());
}

void SetPlayerIdForTests(std::optional<uid_t> id) {
    StandIn() = id;
}

PlayersFile FollowPlayersLinks(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    // The bound ends a loop of links: 39 links and then a file still pass, a 40th link is refused.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) return {target, {}};  // nothing there yet
        // A plain file in the folder is replaced in the folder, whoever made it.
        if (hop == 0 && !S_ISLNK(info.st_mode)) return {target, {}};
        if (info.st_uid != PlayerId()) {
            return Refused(target.string() + (S_ISLNK(info.st_mode) ? ": a link" : ": a file") +
                           " of another user");
        }
        if (!S_ISLNK(info.st_mode)) return {target, {}};
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) return Refused(target.string() + ": " + ec.message());
        // A relative link counts from the folder that holds it: "/d/save.dat" leading to "s/a.dat"
        // gives "/d/s/a.dat".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Refused(path.string() + ": links that go round in a loop");
}

std::string SharedFolderReason(const std::filesystem::path& folder) {
    struct stat info {};
    // stat follows links, so the folder behind a link is judged; one that cannot be examined gives
    // a reason too.
    if (::stat(folder.c_str(), &info) != 0) return folder.string() + ": " + std::strerror(errno);
    if (info.st_uid != PlayerId()) return "the data folder " + folder.string() + " belongs to another user";
    // A group the player's own (a user private group, as umask 002 systems give) shares nothing.
    const bool groupShared = (info.st_mode & S_IWGRP) && info.st_gid != ::getegid();
    if ((info.st_mode & S_IWOTH) || groupShared)
        return "the data folder " + folder.string() + " can be written by other users";
    return {};
}

}  // namespace engine
