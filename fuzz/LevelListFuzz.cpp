// Fuzzes the level list: its CSV either gives level names or throws CatalogueError.
#include "FuzzInput.h"
#include "level/AssetManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    try {
        for (const std::string& name : Orvo::AssetManager::ParseLevelList(fuzz::Text(bytes, size))) {
            fuzz::Require(!name.empty());
        }
    } catch (const Orvo::CatalogueError&) {
    }
    return 0;
}
