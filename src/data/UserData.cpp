#include "data/UserData.h"

#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/SaveFile.h"
#include "engine/Log.h"

namespace Orvo {

namespace {

using Json = nlohmann::json;

bool ReadInt(const Json& object, const char* name, int32_t& out, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    constexpr int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
    if (!it->is_number_integer()) {
        error = engine::Format("{0}: expected an integer, found {1}", name, it->type_name());
        return false;
    }
    if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(high)
                                 : it->get<int64_t>() < low || it->get<int64_t>() > high) {
        error = engine::Format("{0}: {1} is outside 32 bits", name, it->dump());
        return false;
    }
    out = int32_t(it->get<int64_t>());
    return true;
}

bool ReadString(const Json& value, const std::string& name, std::string& out, std::string& error) {
    if (!value.is_string()) {
        error = engine::Format("{0}: expected a string, found {1}", name, value.type_name());
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// The record in the file; none on a first run. An unreadable file is kept aside, not overwritten later.
std::optional<UserData> LoadStored(const std::filesystem::path& path, std::string_view passPhrase) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    const SecurityResult json = SaveFile::Read(path, passPhrase);
    UserDataResult parsed = json ? ParseUserData(*json.text) : UserDataResult{};
    if (parsed) return std::move(parsed.data);
    const std::string reason = json ? path.string() + ": " + parsed.error : json.error;
    const std::filesystem::path aside = path.string() + ".corrupt";
    std::filesystem::rename(path, aside, ec);
    engine::Log::Warning(engine::Format("Save file unreadable ({0}); starting a new profile{1}", reason,
                                        ec ? "" : " (old file kept as " + aside.string() + ")"));
    return std::nullopt;
}

}  // namespace

std::string UserData::ToJson() const {
    const nlohmann::ordered_json json = {{"nCoins", nCoins},
                                         {"characterSkin", characterSkin},
                                         {"characterSkins", characterSkins},
                                         {"level", level}};
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

UserDataResult ParseUserData(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {  // also a number too large for a double
        return {std::nullopt, engine::Format("not JSON: {0}", e.what())};
    }
    if (!json.is_object())
        return {std::nullopt, engine::Format("expected a JSON object, found {0}", json.type_name())};
    UserData data;
    std::string error;
    if (!ReadInt(json, "nCoins", data.nCoins, error) || !ReadInt(json, "level", data.level, error)) {
        return {std::nullopt, error};
    }
    if (json.contains("characterSkin") &&
        !ReadString(json["characterSkin"], "characterSkin", data.characterSkin, error)) {
        return {std::nullopt, error};
    }
    if (const auto skins = json.find("characterSkins"); skins != json.end()) {
        if (!skins->is_array()) {
            return {std::nullopt,
                    engine::Format("characterSkins: expected an array, found {0}", skins->type_name())};
        }
        for (size_t i = 0; i < skins->size(); ++i) {
            if (!ReadString((*skins)[i], engine::Format("characterSkins[{0}]", i),
                            data.characterSkins.emplace_back(), error)) {
                return {std::nullopt, error};
            }
        }
    }
    return {std::move(data), {}};
}

void RepairUserData(UserData& data, std::optional<std::string_view> firstCatalogueSkin) {
    if (data.level <= 0) data.level = 1;
    if (data.characterSkin.empty() && firstCatalogueSkin) data.characterSkin = *firstCatalogueSkin;
    // Even an empty id, which only an empty catalogue leaves.
    if (data.characterSkins.empty()) data.characterSkins.push_back(data.characterSkin);
}

LoadedUserData LoadUserData(const std::filesystem::path& path, std::string_view passPhrase,
                            std::optional<std::string_view> firstCatalogueSkin,
                            std::chrono::system_clock::time_point now) {
    LoadedUserData loaded;
    if (std::optional<UserData> stored = LoadStored(path, passPhrase)) {
        loaded.data = std::move(*stored);
    } else {
        loaded.data.firstOpenTime = now;
        loaded.modifed = true;
    }
    RepairUserData(loaded.data, firstCatalogueSkin);
    return loaded;
}

}  // namespace Orvo
