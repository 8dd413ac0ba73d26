// Fuzzes a picture: it either gives a bitmap of its size or an error saying why.
#include "FuzzInput.h"
#include "engine/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    std::string error;
    if (const auto bitmap = engine::Bitmap::LoadFromMemory({bytes, size}, error)) {
        fuzz::Require(bitmap->Width() > 0 && bitmap->Height() > 0);
    } else {
        fuzz::Require(!error.empty());
    }
    return 0;
}
