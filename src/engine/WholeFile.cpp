/*
 * Reads a whole regular file into memory, reporting system errors and oversized files as a fault
 * with a message. ReadWholeFile owns the descriptor: it opens it, hands it to ReadOpen and closes
 * it afterwards, so the early returns in ReadOpen need no cleanup.
 */
#include "engine/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

WholeFile Fault(WholeFileFault fault, std::string error) {
    return {fault, {}, std::move(error)};
}

WholeFile ReadOpen(int fd, const std::string& name, size_t limit) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Fault(WholeFileFault::Unreadable, name + ": cannot be read: " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Fault(WholeFileFault::Unreadable, name + ": not a file");
    if (size_t(info.st_size) > limit)
        return Fault(WholeFileFault::TooLarge, Format("{0}: {1} bytes is too large", name, info.st_size));
    WholeFile file;
    file.text.resize(size_t(info.st_size));
    size_t done = 0;
    while (true) {
        // A full buffer must grow even if the file did not, since a read of zero bytes would look
        // like the end. A 10-byte file fills 10, grows to 4106, then reads 0 and is trimmed to 10.
        if (done == file.text.size()) file.text.resize(done + 4096);  // it grew while being read
        const ssize_t n = ::read(fd, file.text.data() + done, file.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return Fault(WholeFileFault::Unreadable, name + ": cannot be read: " + std::strerror(errno));
        if (n == 0) break;
        done += size_t(n);
        // The size from fstat may be outdated by now, so the limit is checked again; exactly
        // `limit` bytes still pass.
        if (done > limit) return Fault(WholeFileFault::TooLarge, name + ": too large");
    }
    file.text.resize(done);
    return file;
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& path, size_t limit) {
    const std::string name = path.string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT
                   ? Fault(WholeFileFault::Missing, name + ": no such file")
                   : Fault(WholeFileFault::Unreadable, name + ": cannot be read: " + std::strerror(errno));
    }
    WholeFile file = ReadOpen(fd, name, limit);
    ::close(fd);
    return file;
}

}  // namespace engine
