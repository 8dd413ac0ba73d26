// Fuzzes a picture: it either gives a bitmap of its size or an error saying why. Pictures whose
// header claims more than kFuzzedSide on a side are only sized: decoding one takes a tenth of a
// second, which would leave the fuzzer ten tries a second; the size limit has a test of its own.
#include <stb_image.h>

#include "FuzzInput.h"
#include "engine/Bitmap.h"

namespace {
constexpr int kFuzzedSide = 512;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(bytes, int(size), &width, &height, &channels) &&
        (width > kFuzzedSide || height > kFuzzedSide)) {
        return 0;
    }
    std::string error;
    if (const auto bitmap = engine::Bitmap::LoadFromMemory({bytes, size}, error)) {
        fuzz::Require(bitmap->Width() > 0 && bitmap->Height() > 0);
    } else {
        fuzz::Require(!error.empty());
    }
    return 0;
}
