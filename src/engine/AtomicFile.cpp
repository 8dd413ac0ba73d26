#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

namespace engine {

namespace {

// The process's, not the run state's: files are written with no engine running too (a preference
// store of its own, orvo-save), and a test sets the fault only around the writes it means to fail.
WriteFault& CurrentFault() {
    static WriteFault fault;
    return fault;
}

// The process's too: it stands for where the platform keeps files (the browser's IndexedDB), which
// is one per process whatever engine writes, and the web backend sets it before any engine runs.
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

// Where a write lands: the last target of a chain of symbolic links, so that a link stays a link
// and its target is what gets replaced. Empty when the links go round in a loop.
std::filesystem::path FinalTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(target, ec)) return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) return {};
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {};
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporarySuffixLength = 10;
constexpr std::string_view kSuffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

bool IsTemporaryName(const std::string& name) {
    const size_t mark = name.size() - std::min(name.size(), kTemporaryMark.size() + kTemporarySuffixLength);
    if (mark == 0 || name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    return name.find_first_not_of(kSuffixDigits, mark + kTemporaryMark.size()) == std::string::npos;
}

// A new file beside `target`, made by this call: its name cannot be guessed ahead, and a file or
// link already there under that name is never opened.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string suffix(kTemporarySuffixLength, '0');
        for (char& c : suffix) c = kSuffixDigits[random() % kSuffixDigits.size()];
        temp = target.string() + std::string(kTemporaryMark) + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Only plain files: a link of that name was planted, not left by us.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (IsTemporaryName(entry.path().filename().string())) std::filesystem::remove(entry.path(), ec);
    }
}

WriteFault SetWriteFault(WriteFault fault) {
    return std::exchange(CurrentFault(), std::move(fault));
}

void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook) {
    FileWrittenHook() = std::move(hook);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path target = FinalTarget(path);
    if (target.empty()) return false;
    std::filesystem::path temp;
    const int fd = Injected(WriteStep::Create) ? -1 : CreateTemporary(target, temp);
    if (fd < 0) return false;
    // The new content keeps the access of the file it replaces (a private save stays private).
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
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
        std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable. A folder that cannot be opened or flushed at all (some file
    // systems do not support it) is no failure; an I/O error while flushing it is.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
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
