// Fuzzes a theme file: it either gives a theme record or throws ThemeFileError.
#include "FuzzInput.h"
#include "JsonAsset.h"
#include "level/ThemeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const auto json = fuzz::ParseAsset(fuzz::Text(bytes, size));
    if (!json) return 0;
    try {
        Orvo::ThemeFile::FromJson(*json, "Themes/fuzz");
    } catch (const Orvo::ThemeFileError&) {
    }
    return 0;
}
