// Fuzzes the theme list: it either gives theme names or throws CatalogueError.
#include "FuzzInput.h"
#include "JsonAsset.h"
#include "level/AssetManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const auto json = fuzz::ParseAsset(fuzz::Text(bytes, size));
    if (!json) return 0;
    try {
        Orvo::AssetManager::ParseStringList(*json);
    } catch (const Orvo::CatalogueError&) {
    }
    return 0;
}
