/*
 * Writes the content to a sibling file, syncs it, renames it over the target and then calls the
 * one hook shared by the process. A failure up to the rename removes the sibling and returns false
 * without calling the hook.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine {

namespace {
std::function<void(const std::filesystem::path&)>& FileWrittenHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}
}  // namespace

void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook) {
    FileWrittenHook() = std::move(hook);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    // Kept in the target's folder because a rename can not cross file systems.
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    // write may take fewer bytes than asked, so each round continues where the last one stopped.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += size_t(n);
    }
    // Synced before the rename, or a power loss could leave the new name on incomplete content.
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Failure from here on is not reported: the new content is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (FileWrittenHook()) FileWrittenHook()(path);
    return true;
}

}  // namespace engine
