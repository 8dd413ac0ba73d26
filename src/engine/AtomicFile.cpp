#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {

namespace {

WriteFault& CurrentFault() {
    static WriteFault fault;
    return fault;
}

std::function<void(const std::filesystem::path&)>& FileWrittenHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

// True when the step is to fail instead of running.
bool Injected(WriteStep step) {
    if (!CurrentFault() || !CurrentFault()(step)) return false;
    errno = EIO;
    return true;
}

}  // namespace

WriteFault SetWriteFault(WriteFault fault) {
    return std::exchange(CurrentFault(), std::move(fault));
}

void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook) {
    FileWrittenHook() = std::move(hook);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = Injected(WriteStep::Create)
                       ? -1
                       : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n =
            Injected(WriteStep::Write) ? -1 : ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += size_t(n);
    }
    const bool synced = !Injected(WriteStep::Flush) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || Injected(WriteStep::Rename) ||
        std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable. A folder that cannot be opened or flushed at all (some file
    // systems do not support it) is no failure; an I/O error while flushing it is.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool folderSynced = true;
    if (dir >= 0) {
        folderSynced = !Injected(WriteStep::FolderFlush) &&
                       (::fsync(dir) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS);
        ::close(dir);
    }
    if (FileWrittenHook()) FileWrittenHook()(path);
    return folderSynced;
}

}  // namespace engine
