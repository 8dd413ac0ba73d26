#include "data/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace Orvo {

namespace {

SaveFileResult Fault(SaveFileFault fault, std::string error) {
    SaveFileResult result;
    result.fault = fault;
    result.error = std::move(error);
    return result;
}

// The whole file, or why the system would not give it. Only what was really read may be judged
// damaged: a file that could not be read says nothing about the save in it.
SaveFileResult ReadBytes(const std::filesystem::path& path, std::string& text) {
    const std::string name = path.string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT
                   ? Fault(SaveFileFault::Missing, name + ": no such file")
                   : Fault(SaveFileFault::Unreadable, name + ": cannot be read: " + std::strerror(errno));
    }
    struct stat info {};
    SaveFileResult result;
    if (::fstat(fd, &info) != 0) {
        result = Fault(SaveFileFault::Unreadable, name + ": cannot be read: " + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Fault(SaveFileFault::Unreadable, name + ": not a file");
    } else if (size_t(info.st_size) > Security::MaxTextSize) {
        result =
            Fault(SaveFileFault::Damaged, engine::Format("{0}: {1} bytes is too large", name, info.st_size));
    } else {
        text.resize(size_t(info.st_size));
        size_t done = 0;
        while (true) {
            if (done == text.size()) text.resize(done + 4096);  // it grew while being read
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = Fault(SaveFileFault::Unreadable, name + ": cannot be read: " + std::strerror(errno));
                break;
            }
            if (n == 0) break;
            done += size_t(n);
            if (done > Security::MaxTextSize) {
                result = Fault(SaveFileFault::Damaged, name + ": too large");
                break;
            }
        }
        text.resize(done);
    }
    ::close(fd);
    return result;
}

}  // namespace

SaveFileResult SaveFile::Read(const std::filesystem::path& path, std::string_view passPhrase) {
    std::string text;
    SaveFileResult result = ReadBytes(path, text);
    if (result.fault != SaveFileFault::None) return result;
    static_cast<SecurityResult&>(result) = Security::Decrypt(text, passPhrase);
    if (!result) {
        result.fault = SaveFileFault::Damaged;
        result.error = path.string() + ": " + result.error;
    }
    return result;
}

std::optional<std::string> SaveFile::Write(const std::filesystem::path& path, std::string_view plainText,
                                           std::string_view passPhrase) {
    const SecurityResult sealed = Security::Encrypt(plainText, passPhrase);
    if (!sealed) return path.string() + ": " + sealed.error;
    if (!engine::WriteFileAtomically(path, *sealed.text)) return path.string() + ": cannot be written";
    return std::nullopt;
}

}  // namespace Orvo
