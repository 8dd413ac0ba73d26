/*
 * Turns the save file into a UserData record and back into JSON. LoadUserData asks LoadStored for
 * the file's record, which goes through ParseUserData and its Read helpers, and then repairs it or
 * starts a new one. Faults come in two grades: a faulty member is noted in resetMembers and read
 * past, while an error leaves the result without a record. A reason not to overwrite the file
 * travels separately, from LoadStored to the caller in `unreadable`.
 */
#include "data/UserData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/CalendarDay.h"
#include "data/SaveFile.h"
#include "engine/KeptAside.h"
#include "engine/Log.h"
#include "engine/PlayersFiles.h"

namespace Orvo {

namespace {

using Json = nlohmann::json;

// False only for a number outside 32 bits; a value of another type leaves `out` and notes the fault.
bool ReadInt(const Json& object, const char* name, int32_t& out, UserDataResult& result) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    // The limits are held in 64 bits so that the comparisons below happen before any narrowing to
    // int32_t.
    constexpr int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
    // The test is on the stored type, not the value: 3 passes, 3.0 is a floating-point number and
    // is noted as a fault.
    if (!it->is_number_integer()) {
        result.resetMembers.push_back(
            engine::Format("{0}: expected an integer, found {1}", name, it->type_name()));
        return true;
    }
    // The parser stores non-negative integers as unsigned, and these are compared as such:
    // 18446744073709551615 read as int64_t would turn into -1 and pass as in range. The signed
    // branch covers both of its bounds.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(high)
                                 : it->get<int64_t>() < low || it->get<int64_t>() > high) {
        result.error = engine::Format("{0}: {1} is outside 32 bits", name, it->dump());
        return false;
    }
    out = int32_t(it->get<int64_t>());
    return true;
}

// The string, or none with the fault noted.
std::optional<std::string> ReadString(const Json& value, const std::string& name, UserDataResult& result) {
    if (value.is_string()) return value.get<std::string>();
    result.resetMembers.push_back(
        engine::Format("{0}: expected a string, found {1}", name, value.type_name()));
    return std::nullopt;
}

void ReadSkins(const Json& object, UserData& data, UserDataResult& result) {
    const auto skins = object.find("characterSkins");
    if (skins == object.end()) return;
    if (!skins->is_array()) {
        result.resetMembers.push_back(
            engine::Format("characterSkins: expected an array, found {0}", skins->type_name()));
        return;
    }
    for (size_t i = 0; i < skins->size(); ++i) {
        // The index in the fault is the position in the file, not in the resulting list: ["Hen",
        // 5, "Duck"] gives Hen and Duck, and a fault for characterSkins[1].
        if (auto id = ReadString((*skins)[i], engine::Format("characterSkins[{0}]", i), result)) {
            data.characterSkins.push_back(std::move(*id));
        }
    }
}

void ReadStars(const Json& object, UserData& data, UserDataResult& result) {
    const auto stars = object.find("stars");
    if (stars == object.end()) return;
    if (!stars->is_object()) {
        result.resetMembers.push_back(
            engine::Format("stars: expected an object, found {0}", stars->type_name()));
        return;
    }
    for (const auto& [level, count] : stars->items()) {
        // The type test must come first, as get would throw on a string and would cut 2.5 down to
        // 2. An unsigned value too large for int64_t turns negative and fails the lower bound.
        if (count.is_number_integer() && count.get<int64_t>() >= 1 && count.get<int64_t>() <= 3) {
            data.stars[level] = int32_t(count.get<int64_t>());
        } else {
            result.resetMembers.push_back(
                engine::Format("stars.{0}: expected 1, 2 or 3, found {1}", level, count.dump()));
        }
    }
}

// Read past as a whole when any part is wrong: a streak without its day means nothing.
void ReadDaily(const Json& object, UserData& data, UserDataResult& result) {
    const auto daily = object.find("daily");
    if (daily == object.end()) return;
    // When the member is not an object, both iterators become end(), so the first tests below
    // reject it before anything is dereferenced.
    const auto lastWon = daily->is_object() ? daily->find("lastWon") : daily->end();
    const auto streak = daily->is_object() ? daily->find("streak") : daily->end();
    // The order of the tests matters: presence, then type, then content, since get throws on a
    // value of the wrong type.
    if (lastWon == daily->end() || streak == daily->end() || !lastWon->is_string() ||
        !CalendarDay::Parse(lastWon->get<std::string>()) || !streak->is_number_integer() ||
        streak->get<int64_t>() < 1 || streak->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        result.resetMembers.push_back(
            "daily: expected a lastWon day (YYYY-MM-DD) and a streak of 1 or more, found " + daily->dump());
        return;
    }
    data.daily = DailyRecord{lastWon->get<std::string>(), int32_t(streak->get<int64_t>())};
}

// Both members can be set at once: a record with faulty members whose file could not be kept aside
// is still played with, but must not be saved.
struct StoredUserData {
    std::optional<UserData> data;  // none on a first run, or when the file holds no save
    std::string unreadable;        // why nothing may be saved over the file
};

// The record in the file. A file that holds no save is kept aside, not overwritten later; so is
// one read past faulty members, whose values the next save would drop. One that could not be read
// is left alone.
StoredUserData LoadStored(const std::filesystem::path& path, std::string_view passPhrase,
                          std::chrono::system_clock::time_point now, DamagedSave damaged) {
    // Without a path there is nothing to protect, so the caller gets a new profile with no reason
    // against saving.
    if (path.empty()) return {};
    // Another user's link would have the player's file read as a save, and copied aside.
    if (const engine::PlayersFile file = engine::FollowPlayersLinks(path); !file.refused.empty()) {
        engine::Log::Warning(
            engine::Format("Save file {0}; it is left as it is and nothing is saved this run", file.refused));
        return {std::nullopt, file.refused};
    }
    const SaveFileResult json = SaveFile::Read(path, passPhrase);
    // A missing file is an ordinary first run, hence no warning and an empty reason. An unreadable
    // one may still hold good progress, so its reason is passed on to block saving.
    if (json.fault == SaveFileFault::Missing) return {};
    if (json.fault == SaveFileFault::Unreadable) {
        engine::Log::Warning(
            engine::Format("Save file {0}; it is left as it is and nothing is saved this run", json.error));
        return {std::nullopt, json.error};
    }
    // Without text there is nothing to parse; the empty result then takes the same path as text
    // that failed to parse, and `reason` below picks whichever error applies.
    UserDataResult parsed = json ? ParseUserData(*json.text) : UserDataResult{};
    // An empty `aside` has two meanings: with LeaveAlone nothing was attempted, and with KeepAside
    // the attempt failed. The checks below test both values so that only the second counts as a
    // failure.
    const bool keepAside = damaged == DamagedSave::KeepAside;
    // A file that could not be kept aside (a full disk) must not be saved over: it is the only copy.
    const auto notKept = [&](const std::string& reason, std::optional<UserData> data) -> StoredUserData {
        engine::Log::Warning(engine::Format(
            "Save file {0} ({1}) could not be kept aside; it is left as it is and nothing is saved this run",
            path.string(), reason));
        return {std::move(data), path.string() + ": damaged, and could not be kept aside"};
    };
    if (parsed) {
        if (!parsed.resetMembers.empty()) {
            // Copied, not moved, since the file still holds a usable record until the next save;
            // the file without one is moved further down.
            const std::filesystem::path aside =
                keepAside ? engine::KeepAside(path, now, false) : std::filesystem::path();
            std::string faults;
            for (const std::string& fault : parsed.resetMembers)
                faults += (faults.empty() ? "" : "; ") + fault;
            if (keepAside && aside.empty()) return notKept(faults, std::move(parsed.data));
            engine::Log::Warning(engine::Format(
                "Save file {0}: kept the rest of the record, defaults for {1}{2}", path.string(), faults,
                aside.empty() ? "" : " (file as it was kept as " + aside.string() + ")"));
        }
        return {std::move(parsed.data), {}};
    }
    const std::string reason = json ? path.string() + ": " + parsed.error : json.error;
    const std::filesystem::path aside =
        keepAside ? engine::KeepAside(path, now, true) : std::filesystem::path();
    if (keepAside && aside.empty()) return notKept(reason, std::nullopt);
    engine::Log::Warning(engine::Format("Save file unreadable ({0}); starting a new profile{1}", reason,
                                        aside.empty() ? "" : " (old file kept as " + aside.string() + ")"));
    // The old file is out of the way by now, or was to be left alone, so no reason is returned and
    // LoadUserData starts a new record.
    return {};
}

}  // namespace

std::string UserData::ToJson() const {
    // The ordered type keeps the members as inserted; the plain Json type would sort them by name.
    nlohmann::ordered_json json = {{"nCoins", nCoins},
                                   {"characterSkin", characterSkin},
                                   {"characterSkins", characterSkins},
                                   {"level", level}};
    // Leaving out a zero loses nothing, because a missing member reads back as its default of 0.
    if (owedReward != 0) json["owedReward"] = owedReward;
    if (!stars.empty()) json["stars"] = stars;
    if (daily) json["daily"] = {{"lastWon", daily->lastWon}, {"streak", daily->streak}};
    // Bytes that are not valid UTF-8, in a skin id for instance, are written as the replacement
    // character; the default handler would throw and the save would fail.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

UserDataResult ParseUserData(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {  // also a number too large for a double
        return {std::nullopt, engine::Format("not JSON: {0}", e.what()), {}};
    }
    if (!json.is_object())
        return {std::nullopt, engine::Format("expected a JSON object, found {0}", json.type_name()), {}};
    UserDataResult result;
    UserData data;
    // The first number out of range stops the chain. ReadInt has set result.error by then, and
    // result.data is still empty, which is what marks the failure.
    if (!ReadInt(json, "nCoins", data.nCoins, result) || !ReadInt(json, "level", data.level, result) ||
        !ReadInt(json, "owedReward", data.owedReward, result)) {
        return result;
    }
    if (const auto skin = json.find("characterSkin"); skin != json.end()) {
        // A selected skin of the wrong type becomes an empty id, which RepairUserData later
        // replaces with the catalogue's first skin.
        data.characterSkin = ReadString(*skin, "characterSkin", result).value_or("");
    }
    ReadSkins(json, data, result);
    ReadStars(json, data, result);
    ReadDaily(json, data, result);
    // Set last, so a result with a record has been through every reader.
    result.data = std::move(data);
    return result;
}

void RepairUserData(UserData& data, std::optional<std::string_view> firstCatalogueSkin) {
    if (data.level <= 0) data.level = 1;
    data.owedReward = std::max(data.owedReward, 0);
    // The selected skin is settled before the owned ones, which may be filled from it: with "Hen"
    // first in the catalogue, a record with neither ends up selecting and owning Hen.
    if (data.characterSkin.empty() && firstCatalogueSkin) data.characterSkin = *firstCatalogueSkin;
    // Even an empty id, which only an empty catalogue leaves.
    if (data.characterSkins.empty()) data.characterSkins.push_back(data.characterSkin);
}

LoadedUserData NewUserData(std::optional<std::string_view> firstCatalogueSkin,
                           std::chrono::system_clock::time_point now) {
    LoadedUserData loaded;
    loaded.data.firstOpenTime = now;
    loaded.modifed = true;
    // A default record has no skins, so the repair is what gives a new player the first one.
    RepairUserData(loaded.data, firstCatalogueSkin);
    return loaded;
}

LoadedUserData LoadUserData(const std::filesystem::path& path, std::string_view passPhrase,
                            std::optional<std::string_view> firstCatalogueSkin,
                            std::chrono::system_clock::time_point now, DamagedSave damaged) {
    StoredUserData stored = LoadStored(path, passPhrase, now, damaged);
    if (!stored.data) {
        LoadedUserData fresh = NewUserData(firstCatalogueSkin, now);
        // `modifed` is true here even when a reason is set, so a caller has to check `unreadable`
        // before saving the new record.
        fresh.unreadable = std::move(stored.unreadable);
        return fresh;
    }
    LoadedUserData loaded;
    loaded.data = std::move(*stored.data);
    loaded.unreadable = std::move(stored.unreadable);
    // `modifed` stays false even if this changes something; the repair is simply made again on the
    // next load until the record is saved.
    RepairUserData(loaded.data, firstCatalogueSkin);
    return loaded;
}

}  // namespace Orvo
