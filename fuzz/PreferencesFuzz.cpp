// Fuzzes the preferences file: whatever it holds, the store opens, and every key in it reads as
// each type the switches and counters ask for.
#include "FuzzInput.h"
#include "JsonAsset.h"
#include "engine/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const engine::PreferenceStore store(fuzz::WriteFile("prefs.json", bytes, size));
    const auto json = fuzz::ParseAsset(fuzz::Text(bytes, size));
    if (!json || !json->is_object()) return 0;
    for (const auto& [key, value] : json->items()) {
        store.GetInt(key, 1);
        store.GetFloat(key, 1.f);
        store.GetString(key, "fallback");
    }
    return 0;
}
