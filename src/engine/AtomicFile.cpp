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
#include <vector>

#include "engine/PlayersFiles.h"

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

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporarySuffixLength = 10;
constexpr std::string_view kSuffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

// "<file>.tmp-" and a suffix of the kind CreateTemporary gives, for one of `files`.
bool IsTemporaryOf(const std::string& name, const std::vector<std::string>& files) {
    const size_t mark = name.size() - std::min(name.size(), kTemporaryMark.size() + kTemporarySuffixLength);
    if (name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    if (std::find(files.begin(), files.end(), name.substr(0, mark)) == files.end()) return false;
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
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!IsTemporaryOf(entry.path().filename().string(), files)) continue;
        // Only plain files of the player's: a link or another user's file of that name was planted.
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != PlayerId())
            continue;
        std::filesystem::remove(entry.path(), ec);
    }
}

bool WriteFaultInjected(WriteStep step) {
    if (!CurrentFault() || !CurrentFault()(step)) return false;
    errno = EIO;
    return true;
}

WriteFault SetWriteFault(WriteFault fault) {
    return std::exchange(CurrentFault(), std::move(fault));
}

void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook) {
    FileWrittenHook() = std::move(hook);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path target = FollowPlayersLinks(path).target;
    if (target.empty()) return false;
    std::filesystem::path temp;
    const int fd = WriteFaultInjected(WriteStep::Create) ? -1 : CreateTemporary(target, temp);
    if (fd < 0) return false;
    // The new content keeps the access of the file it replaces (a private save stays private).
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = WriteFaultInjected(WriteStep::Write)
                              ? -1
                              : ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += size_t(n);
    }
    const bool synced = !WriteFaultInjected(WriteStep::Flush) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || WriteFaultInjected(WriteStep::Rename) ||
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
        folderSynced = !WriteFaultInjected(WriteStep::FolderFlush) &&
                       (::fsync(dir) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS);
        ::close(dir);
    }
    if (FileWrittenHook()) FileWrittenHook()(path);
    return folderSynced;
}

}  // namespace engine
