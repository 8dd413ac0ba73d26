#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/Bitmap.h"

namespace engine {
namespace {

TEST(Bitmap, AFileThatIsNoPictureGivesNullAndSaysWhy) {
    test::TempFolder folder;
    std::ofstream(folder / "empty.png").close();
    std::ofstream(folder / "text.png") << "not a picture at all";
    std::ofstream(folder / "cut.ppm") << std::string("P6\0", 3);  // not a format the game reads
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.png", "can not open"},
        {"empty.png", "empty"},
        {"text.png", "not a picture"},
        {"cut.ppm", "not a picture"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Bitmap::LoadFile(folder / c.file, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}

// A picture's header can claim any size in a few bytes; it is refused before memory is taken for it.
TEST(Bitmap, APictureClaimingAHugeSizeIsRefused) {
    // The signature and a header of 5000 x 5000 pixels (0x1388), RGBA, 8 bits a channel.
    const uint8_t png[] = {0x89, 'P',  'N',  'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                           0,    0x13, 0x88, 0,   0,    0x13, 0x88, 8,    6, 0, 0, 0,  0,   0,   0,   0};
    std::string error;
    EXPECT_FALSE(Bitmap::LoadFromMemory(png, error));
    EXPECT_NE(error.find("5000 x 5000 pixels is larger than a picture may be"), std::string::npos) << error;
}

// Nor is a PNG chunk that claims more bytes than the file holds, for which stb would take them all.
TEST(Bitmap, APngChunkRunningPastTheFileIsRefused) {
    const uint8_t png[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,   0,   0,   13, 'I', 'H', 'D',
                           'R',  0,   0,   0,    1,    0,    0,    0,    1,   8,   6,   0,  0,   0,   0,
                           0,    0,   0,   0x7f, 0xff, 0xff, 0xf0, 'I',  'D', 'A', 'T', 0,  0,   0,   0};
    std::string error;
    EXPECT_FALSE(Bitmap::LoadFromMemory(png, error));
    EXPECT_NE(error.find("a PNG chunk runs past the end of the file"), std::string::npos) << error;
}

TEST(Bitmap, GreyPicturesLoadAsRgbaWithTheBottomRowFirst) {
    test::TempFolder folder;
    const auto file = folder / "grey.png";
    const uint8_t greyAlpha[] = {10, 20, 30, 40, 50, 60, 70, 80};  // 2 x 2, grey and alpha, top row first
    ASSERT_TRUE(stbi_write_png(file.c_str(), 2, 2, 2, greyAlpha, 4));
    std::string error;
    const auto bitmap = Bitmap::LoadFile(file, error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(bitmap->Size(), Vec2i(2, 2));
    const auto texel = [&](int x, int y) {
        const uint8_t* p = bitmap->Pixel(x, y);
        return std::vector<int>(p, p + 4);
    };
    EXPECT_EQ(texel(0, 1), (std::vector<int>{10, 10, 10, 20}));  // top left
    EXPECT_EQ(texel(1, 0), (std::vector<int>{70, 70, 70, 80}));  // bottom right
}

}  // namespace
}  // namespace engine
