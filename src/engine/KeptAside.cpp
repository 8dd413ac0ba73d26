/*
 * Puts a file aside under a timestamped name in its own folder and keeps only a handful of such
 * files. KeepAside lists what is already there to pick an unused name, renames or copies the file
 * to it, then lists again and deletes the oldest beyond the limit. The folder itself is the only
 * record, so the names must stay parseable and sortable. A failed rename or copy returns an empty
 * path before anything is deleted.
 */
#include "engine/KeptAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "engine/AtomicFile.h"

namespace engine {

namespace {

constexpr size_t kKeptAside = 5;

// Fixed-width fields from year down to second make text order equal time order. The stamp holds no
// dash, which AsideOrder relies on to find the number.
std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Names kept aside sort by their time, then by the number after it within one second.
std::pair<std::string, long> AsideOrder(const std::string& suffix) {
    const size_t dash = suffix.find('-');
    // The first file of a second has no number and counts as 1, so the next is "-2". Comparing
    // numbers rather than text puts "-10" after "-2".
    if (dash == std::string::npos) return {suffix, 1};
    return {suffix.substr(0, dash), std::strtol(suffix.c_str() + dash + 1, nullptr, 10)};
}

// KeepAside spells the same ".corrupt-" when it builds the new name; the two must agree or kept
// files are not found again.
std::string Prefix(const std::filesystem::path& path) {
    return path.filename().string() + ".corrupt-";
}

// A copy only the player may read, made new; on any failure (a full disk) no part of it is left.
bool CopyPrivately(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    // O_EXCL makes this fail if the name exists, so an earlier kept file is not overwritten.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool copied = out >= 0;
    char buffer[16384];
    while (copied) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero means end of file, and the copy counts only once fsync succeeds.
            copied = n == 0 && ::fsync(out) == 0;
            break;
        }
        // A write may take fewer bytes than asked: after 10000 of 16384, the next starts at offset
        // 10000 with 6384 left.
        for (ssize_t done = 0; copied && done < n;) {
            const ssize_t w =
                WriteFaultInjected(WriteStep::Write) ? -1 : ::write(out, buffer + done, size_t(n - done));
            copied = w > 0;
            done += copied ? w : 0;
        }
    }
    ::close(in);
    // Closing can still report a failed write, so it counts towards the result.
    if (out >= 0 && ::close(out) != 0) copied = false;
    // Removes only a file created here; if the open failed, the name may belong to someone else's
    // file.
    if (!copied && out >= 0) ::unlink(to.c_str());
    return copied;
}

}  // namespace

std::filesystem::path KeepAside(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
                                bool move) {
    // After every name of this second kept so far, even when the first of them went already.
    const std::string stamp = UtcStamp(now);
    const std::string prefix = Prefix(path);
    long number = 0;
    for (const std::filesystem::path& kept : KeptAside(path)) {
        const auto [keptStamp, keptNumber] = AsideOrder(kept.filename().string().substr(prefix.size()));
        if (keptStamp == stamp) number = std::max(number, keptNumber);
    }
    std::filesystem::path aside = path.string() + ".corrupt-" + stamp;
    // With no suffix and "-2" already kept for this second, number is 2 and the new name ends in
    // "-3".
    if (number > 0) aside += "-" + std::to_string(number + 1);
    std::error_code ec;
    // Renaming a symlink would move the link and not the content, so a link is copied through and
    // stays in place.
    if (move && !std::filesystem::is_symlink(path, ec)) {
        std::filesystem::rename(path, aside, ec);
        if (ec) return {};
    } else if (!CopyPrivately(path, aside)) {
        return {};
    }
    const std::vector<std::filesystem::path> kept = KeptAside(path);
    // With seven kept, indexes 0 and 1 go. Adding to i instead of subtracting from size() avoids
    // unsigned wraparound when fewer than five exist. A failed removal does not change the result.
    for (size_t i = 0; i + kKeptAside < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
    return aside;
}

// Returns oldest first, the order the pruning in KeepAside depends on. A folder that cannot be
// opened gives an empty list.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& path) {
    const std::string prefix = Prefix(path);
    // A bare file name has no parent, so the current folder is searched.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::vector<std::pair<std::pair<std::string, long>, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) found.push_back({AsideOrder(name.substr(prefix.size())), entry.path()});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> kept;
    for (auto& [order, file] : found) kept.push_back(std::move(file));
    return kept;
}

}  // namespace engine
