// orvo-save: reads and writes the game's encrypted save file.
//
//   orvo-save decode FILE [--pass P]          prints the JSON inside FILE
//   orvo-save encode [FILE] [--pass P] < JSON  seals the JSON into FILE (atomically) or to stdout
//
// Errors go to stderr with exit status 1; a wrong command line exits with 2. Encoding into the
// data folder of a game that is running (or into the file a link there leads to) is refused: the
// game would save over it. The folder stays locked until the file is written.
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/SaveFile.h"
#include "data/SaveSettings.h"
#include "data/Security.h"
#include "engine/DataFolder.h"
#include "engine/PlayersFiles.h"

namespace {

constexpr const char* Usage =
    "usage: orvo-save decode FILE [--pass P]\n"
    "       orvo-save encode [FILE] [--pass P] < JSON\n";

struct Command {
    std::string verb;
    std::optional<std::string> file;
    Orvo::SaveSettings settings;
};

std::optional<Command> Parse(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "no command";
        return std::nullopt;
    }
    Command c{args[0], std::nullopt, {}};
    if (c.verb != "decode" && c.verb != "encode") {
        error = "unknown command " + c.verb;
        return std::nullopt;
    }
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--pass") {
            if (i + 1 >= args.size()) {
                error = "--pass needs a pass phrase";
                return std::nullopt;
            }
            c.settings.passPhrase = args[++i];
        } else if (args[i].starts_with("-")) {
            error = "unknown option " + args[i];
            return std::nullopt;
        } else if (c.file) {
            error = "more than one file";
            return std::nullopt;
        } else {
            c.file = args[i];
        }
    }
    if (c.verb == "decode" && !c.file) {
        error = "decode needs a FILE";
        return std::nullopt;
    }
    return c;
}

int Decode(const Command& c) {
    const Orvo::SecurityResult json = Orvo::SaveFile::Read(*c.file, c.settings.passPhrase);
    if (!json) {
        std::cerr << "orvo-save: " << json.error << "\n";
        return 1;
    }
    std::cout << *json.text << "\n";
    return 0;
}

// The locks of the game folders a write of `file` touches, held until they go: the folder of the
// file named and the one of the file its links lead to, where a game saving through the link
// writes. A folder without the lock file is no game's. Empty, with `refused` set, when a game holds
// one or a lock cannot be taken.
std::vector<std::unique_ptr<engine::DataFolderLock>> LockGameFolders(const std::filesystem::path& file,
                                                                     std::string& refused) {
    const engine::PlayersFile real = engine::FollowPlayersLinks(file);
    if (!real.refused.empty()) {
        refused = real.refused;
        return {};
    }
    std::vector<std::filesystem::path> folders = {std::filesystem::absolute(file).parent_path()};
    const std::filesystem::path realFolder = std::filesystem::absolute(real.target).parent_path();
    std::error_code ec;
    if (!std::filesystem::equivalent(folders[0], realFolder, ec)) folders.push_back(realFolder);
    std::vector<std::unique_ptr<engine::DataFolderLock>> locks;
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::exists(folder / engine::DataFolderLock::kFileName, ec)) continue;
        auto lock = std::make_unique<engine::DataFolderLock>(folder);
        if (!lock->Held()) {
            refused = lock->HeldElsewhere() ? "a game is running on " + folder.string() + "; close it first"
                                            : lock->Problem();
            return {};
        }
        locks.push_back(std::move(lock));
    }
    return locks;
}

int Encode(const Command& c) {
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // The save holds compact JSON; ordered_json keeps the members in the order they were given.
    std::string compact;
    try {
        const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(input);
        if (!parsed.is_object()) {
            std::cerr << "orvo-save: standard input: a save holds one JSON object, not " << parsed.type_name()
                      << "\n";
            return 1;
        }
        compact = parsed.dump();
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "orvo-save: standard input: not JSON: " << e.what() << "\n";
        return 1;
    }
    if (c.file) {
        std::string refused;
        const std::vector<std::unique_ptr<engine::DataFolderLock>> locks = LockGameFolders(*c.file, refused);
        if (!refused.empty()) {
            std::cerr << "orvo-save: " << refused << "\n";
            return 1;
        }
        if (const auto problem = Orvo::SaveFile::Write(*c.file, compact, c.settings.passPhrase)) {
            std::cerr << "orvo-save: " << *problem << "\n";
            return 1;
        }
        return 0;
    }
    const Orvo::SecurityResult sealed = Orvo::Security::Encrypt(compact, c.settings.passPhrase);
    if (!sealed) {
        std::cerr << "orvo-save: " << sealed.error << "\n";
        return 1;
    }
    std::cout << *sealed.text;  // no newline: the file format has none
    return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    std::string error;
    const std::optional<Command> command = Parse(args, error);
    if (!command) {
        std::cerr << "orvo-save: " << error << "\n" << Usage;
        return 2;
    }
    return command->verb == "decode" ? Decode(*command) : Encode(*command);
}
