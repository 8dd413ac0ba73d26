// The folder for the player's files (save file, preferences, logs of the SDK stand-ins), and the
// lock that keeps two games from writing into one such folder at once.
//
//   const std::filesystem::path folder = ResolveDataFolder(options.dataDir);
//   DataFolderLock lock(folder);
//   if (!lock.Held()) ...   // another game has it, or it cannot be written: read its files, write none
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// `chosen` if given, else $XDG_DATA_HOME/orvo, else ~/.local/share/orvo, where ~ is $HOME or the
// user's home folder in the system's user list; created if missing. Only the player may open a
// folder made here, and the default folder must be the player's own. Throws std::runtime_error
// saying what is wrong: no home folder at all, or a folder that cannot be made or is someone else's.
std::filesystem::path ResolveDataFolder(const std::string& chosen = "");
// The folder ResolveDataFolder takes when none is chosen, not made; throws when there is no home.
std::filesystem::path DefaultDataFolder();

// An advisory lock on "orvo.lock" in the folder, held while this object lives and let go when it
// goes or the process ends. Games in other folders never meet it.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "orvo.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another game holds the folder, or the lock could not be taken at all.
    bool Held() const { return fd_ >= 0; }
    // Why it is not held: "another game has the data folder FOLDER" only when taking it would wait
    // for another holder; "the data folder FOLDER cannot be written: REASON" for any other failure
    // (a read-only folder or disk). Empty while held.
    const std::string& Problem() const { return problem_; }
    // True when another game holds it.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string problem_;
};

}  // namespace engine
