// Fuzzes the preferences file: whatever it holds, the store opens, every key in it reads as each
// type the switches and counters ask for, and what it writes back reads again the same.
#include "FuzzInput.h"
#include "JsonAsset.h"
#include "engine/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const std::filesystem::path file = fuzz::WriteFile("prefs.json", bytes, size);
    engine::PreferenceStore store(file);
    store.SetInt("PlayCount", 7);  // writes the whole store back
    const engine::PreferenceStore again(file);
    fuzz::Require(again.GetInt("PlayCount") == 7);
    const auto json = fuzz::ParseAsset(fuzz::Text(bytes, size));
    if (!json || !json->is_object()) return 0;
    for (const auto& [key, value] : json->items()) {
        fuzz::Require(store.HasKey(key) == again.HasKey(key));
        fuzz::Require(store.GetInt(key, 1) == again.GetInt(key, 1));
        const float read = store.GetFloat(key, 1.f), reread = again.GetFloat(key, 1.f);
        fuzz::Require(read == reread || (read != read && reread != reread));
        fuzz::Require(store.GetString(key, "fallback") == again.GetString(key, "fallback"));
    }
    return 0;
}
