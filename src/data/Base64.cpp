/*
 * Turns bytes into Base64 text and back, in the padded standard form and the unpadded URL form.
 * Both encoders share one routine that cuts 24-bit groups into 6-bit letters. The decoders differ:
 * padded text is read in whole quads, while unpadded text needs a running count of bits. On bad
 * input both set the error and drop whatever they had decoded.
 */
#include "data/Base64.h"

#include "engine/Log.h"

namespace Orvo {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char UrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The letter's 6-bit value in the alphabet ending with `c62` and `c63`, or -1.
int LetterValue(char c, char c62 = '+', char c63 = '/') {
    // These ranges repeat the letter order of the two alphabets above, so the two must change
    // together.
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == c62) return 62;
    if (c == c63) return 63;
    return -1;
}

std::string Encode(std::span<const uint8_t> bytes, const char* alphabet, bool padded) {
    std::string text;
    // Rounds up to whole quads: 4 bytes reserve 8 letters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (n > 1) group |= uint32_t(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (size_t letter = 0; letter < 4; ++letter) {
            // n bytes fill n + 1 letters. The single byte 0x4D makes the group 0x4D0000, whose
            // first two letters are 19 and 16, "TQ"; padding adds "==".
            if (letter <= n) {
                text += alphabet[(group >> (18 - 6 * letter)) & 63];
            } else if (padded) {
                text += '=';
            }
        }
    }
    return text;
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    return Encode(bytes, Alphabet, true);
}

std::string EncodeBase64Url(std::span<const uint8_t> bytes) {
    return Encode(bytes, UrlAlphabet, false);
}

std::optional<std::vector<uint8_t>> DecodeBase64Url(std::string_view text, std::string& error) {
    // One letter over whole quads holds no whole byte.
    if (text.size() % 4 == 1) {
        error = engine::Format("not Base64: length {0} holds no whole byte", text.size());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The extra 2 covers a last group of two or three letters, which adds one or two bytes.
    bytes.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int bits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int value = LetterValue(text[i], '-', '_');
        if (value < 0) {
            error = engine::Format("not Base64: unexpected character at offset {0}", i);
            return std::nullopt;
        }
        group = (group << 6 | uint32_t(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The shift leaves out bits that belong to the next byte, and the cast drops those
            // already used. For "TQ", 19 and 16 make 1232 in 12 bits; shifted by 4 that is 77, or
            // 0x4D.
            bytes.push_back(uint8_t(group >> bits));
        }
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text, std::string& error) {
    if (text.size() % 4 != 0) {
        error = engine::Format("not Base64: length {0} is not a multiple of 4", text.size());
        return std::nullopt;
    }
    // Only the last two characters can count as padding. An earlier "=" goes to LetterValue and is
    // refused, as at offset 1 of "A===".
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Padding reads as zero bits, so the last quad also yields three bytes.
        const int value = i < text.size() - padding ? LetterValue(text[i]) : 0;
        if (value < 0) {
            error = engine::Format("not Base64: unexpected character at offset {0}", i);
            return std::nullopt;
        }
        group = group << 6 | uint32_t(value);
        if (i % 4 == 3) {
            bytes.push_back(uint8_t(group >> 16));
            bytes.push_back(uint8_t(group >> 8));
            bytes.push_back(uint8_t(group));
        }
    }
    // Each "=" stood for one filler byte: "TQ==" decodes to three bytes and keeps one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Orvo
