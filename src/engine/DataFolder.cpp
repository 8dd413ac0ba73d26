#include "engine/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// $HOME, else the home folder the system lists for this user; empty when there is none.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir && *user->pw_dir ? std::filesystem::path(user->pw_dir)
                                                 : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "orvo";
    if (const std::filesystem::path home = HomeFolder(); !home.empty())
        return home / ".local" / "share" / "orvo";
    throw std::runtime_error(
        "no folder for the player's files: neither HOME nor XDG_DATA_HOME is set and this user has no home "
        "folder; set one of them or give --data-dir");
}

std::filesystem::path ResolveDataFolder(const std::string& chosen) {
    const std::filesystem::path folder = chosen.empty() ? DefaultDataFolder() : std::filesystem::path(chosen);
    std::error_code ec;
    const bool made = std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create the data folder " + folder.string() +
                                 (ec ? ": " + ec.message() : std::string()));
    }
    // The save and the preferences are the player's alone. A folder given on the command line
    // that was there already keeps its rights: it may be shared on purpose (or be /tmp).
    if (made || chosen.empty()) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || info.st_uid != ::geteuid()) {
            throw std::runtime_error("the data folder " + folder.string() +
                                     " belongs to another user; give --data-dir a folder of your own");
        }
        ::chmod(folder.c_str(), 0700);
    }
    return folder;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    heldElsewhere_ = error == EWOULDBLOCK;
    problem_ = heldElsewhere_
                   ? "another game has the data folder " + folder.string()
                   : "the data folder " + folder.string() + " cannot be written: " + std::strerror(error);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // lets the lock go
}

}  // namespace engine
