// The player's saved progress: the record, its JSON form inside the save file, and loading it with the
// repairs an old or damaged record needs.
//
//   LoadedUserData loaded = LoadUserData(folder / "save.dat", settings.passPhrase, firstSkinId, now);
//   std::string json = loaded.data.ToJson();
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

// The daily levels won: the last day one was won ("YYYY-MM-DD") and how many days in a row led to it.
struct DailyRecord {
    std::string lastWon;
    int32_t streak = 0;
    bool operator==(const DailyRecord&) const = default;
};

struct UserData {
    int32_t nCoins = 0;
    std::string characterSkin;                // id of the selected skin in the skin catalogue
    std::vector<std::string> characterSkins;  // owned skin ids, in order of acquisition
    int32_t level = 1;                        // counted from 1
    int32_t owedReward = 0;  // coins of a won level's reward not paid yet (the game closed first)
    std::chrono::system_clock::time_point firstOpenTime{};  // set for a new record only; not saved
    std::map<std::string, int32_t> stars;                   // the best stars (1 to 3) won per level name
    std::optional<DailyRecord> daily;                       // none until a daily level is won

    // Compact JSON with the members in field order: "nCoins", "characterSkin", "characterSkins", "level",
    // then "owedReward" while a reward is owed, "stars" when a level has any and "daily"
    // ({"lastWon": .., "streak": ..}) once there is one, so a record without them is written as
    // before they were.
    std::string ToJson() const;
};

// Either the record or, when it is empty, what was wrong, naming the member.
struct UserDataResult {
    std::optional<UserData> data;
    std::string error;
    // Faults the record was read past, one per member left at its default (or owned skin left out),
    // each naming the member: "level: expected an integer, found number".
    std::vector<std::string> resetMembers;

    explicit operator bool() const { return data.has_value(); }
};

// Unknown members are ignored and missing ones keep their defaults. A member of the wrong type keeps
// its default too and is listed in `resetMembers`, so a hand-edited "level": 3.0 costs the level,
// not the coins and skins; an owned skin that is no string, or a level's stars that are no whole
// number from 1 to 3, is left out alone. A number outside 32
// bits, text that is not a JSON object, or not JSON at all, is an error.
UserDataResult ParseUserData(std::string_view json);

// Fixes a loaded record in place: a level below 1 becomes 1; a negative reward owed becomes none; no selected
// skin takes the catalogue's first one (when the catalogue has any); no owned skins owns the selected one.
// Does not mark it dirty.
void RepairUserData(UserData& data, std::optional<std::string_view> firstCatalogueSkin);

struct LoadedUserData {
    UserData data;
    bool modifed = false;  // true for a new record, which should be saved at once
    // Why the file there could not be read at all (no permission, an I/O error, not a file, another
    // user's link), or, damaged, could not be kept aside (a full disk): it is left as it is, and
    // nothing may be saved over it. Empty when the file was read or is missing.
    std::string unreadable;
};

// A new record, repaired, with `now` as its first-open time and marked to be saved.
LoadedUserData NewUserData(std::optional<std::string_view> firstCatalogueSkin,
                           std::chrono::system_clock::time_point now);

// What may happen to a save file that was read but holds no save.
enum class DamagedSave { KeepAside, LeaveAlone };

// The repaired record in the save file, or a new one. A file that was read but holds no save
// (damaged, another pass phrase) is moved aside, with a warning (never the pass phrase), so saving
// the new record does not destroy it; a file the system would not give, one behind another user's
// link, and a damaged one that could not be kept aside are left where they are and named in
// `unreadable`. A record read past faulty members is used, with one warning naming them,
// and its file is copied aside as it was. Aside is "<file>.corrupt-" and the UTC time of `now`
// ("save.dat.corrupt-20270102T105300Z", "-2" and on for more in one second); the newest five
// are kept. With DamagedSave::LeaveAlone nothing is moved or copied (a game that may not write).
LoadedUserData LoadUserData(const std::filesystem::path& path, std::string_view passPhrase,
                            std::optional<std::string_view> firstCatalogueSkin,
                            std::chrono::system_clock::time_point now,
                            DamagedSave damaged = DamagedSave::KeepAside);

}  // namespace Orvo
