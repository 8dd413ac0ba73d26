#include "engine/ByteCompression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Of(const std::string& text) {
    return {text.begin(), text.end()};
}

// Bytes with no repeats worth a match.
Bytes Noise(size_t size) {
    Bytes out(size);
    uint32_t x = 12345;
    for (uint8_t& b : out) b = uint8_t((x = x * 1103515245u + 12345u) >> 24);
    return out;
}

TEST(ByteCompression, RoundTripsShortLongRepeatedAndRandomBytes) {
    const std::string record = R"({"position": {"x": 4.0, "y": 8.0}}, )";
    std::string records;
    for (int i = 0; i < 300; ++i) records += record;
    const Bytes cases[] = {
        {},
        Of("a"),
        Of("abc"),
        Of("abcd"),
        Of("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"),
        Of(records),
        Noise(15),
        Noise(270),   // a literal run past one extension byte
        Noise(70000)  // past the reach of a match
    };
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const Bytes packed = engine::CompressBytes(bytes);
        std::string error;
        EXPECT_EQ(engine::DecompressBytes(packed, bytes.size(), error), bytes) << error;
    }
    EXPECT_LT(engine::CompressBytes(Of(records)).size(), records.size() / 20) << "repeats cost little";
    EXPECT_EQ(engine::CompressBytes(Of(records)), engine::CompressBytes(Of(records)))
        << "the same every time";
}

// Outside bytes: every cut, and streams that lie about what they hold, are refused by name and
// never produce more than the size asked for.
TEST(ByteCompression, RefusesCutDamagedAndOverlongStreams) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "{\"begin\": " + std::to_string(i) + ", \"end\": 1}, ";
    const Bytes packed = engine::CompressBytes(Of(text));
    std::string error;
    for (size_t cut = 0; cut < packed.size(); ++cut) {
        EXPECT_FALSE(engine::DecompressBytes({packed.data(), cut}, text.size(), error)) << cut;
    }
    EXPECT_FALSE(engine::DecompressBytes(packed, text.size() - 1, error));
    EXPECT_EQ(error, "holds more than it says");
    EXPECT_FALSE(engine::DecompressBytes(packed, text.size() + 1, error));

    struct Case {
        Bytes stream;
        size_t size;
        const char* error;
    };
    const Case cases[] = {
        {{0x10, 'a', 0x00, 0x00}, 5, "points before its start"},  // distance 0
        {{0x10, 'a', 0x02, 0x00}, 5, "points before its start"},  // before the first byte
        {{0x1F, 'a', 0x01, 0x00, 255, 255, 255}, 100, "cut short in a length"},
        {{0x1F, 'a', 0x01, 0x00, 255, 255, 20}, 100, "holds more than it says"},  // a bomb's long match
        {{0xF0, 10, 'a'}, 100, "cut short in its literals"},
        {{0x11, 'a'}, 100, "cut short before a match"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(engine::DecompressBytes(c.stream, c.size, error));
        EXPECT_EQ(error, c.error);
    }
    const Bytes run = {0x1F, 'a', 0x01, 0x00, 255, 0};  // a match overlapping itself: 1 + 274 bytes
    EXPECT_EQ(engine::DecompressBytes(run, 275, error), Bytes(275, 'a')) << error;
}

}  // namespace
