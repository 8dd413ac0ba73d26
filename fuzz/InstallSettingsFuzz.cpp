// Fuzzes the install's settings file: it gives settings with a usable pass phrase, whatever it holds.
#include "FuzzInput.h"
#include "app/InstallSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    fuzz::WriteFile("settings.json", bytes, size);
    fuzz::Require(!app::LoadInstallSettings(fuzz::Folder()).save.passPhrase.empty());
    return 0;
}
