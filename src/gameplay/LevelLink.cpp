/*
 * Packs a level into text short enough for a link and reads it back, refusing a damaged one with
 * one message for the log and another for the player. The data is a format byte, the JSON's size,
 * the compressed JSON and a checksum, all in URL Base64. LevelLinkData writes these and
 * ReadLevelLink takes them apart in the same order, so a change to one needs the same change in
 * the other.
 */
#include "gameplay/LevelLink.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/Base64.h"
#include "engine/ByteCompression.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/LevelFile.h"

namespace Orvo {

namespace {
// The reader refuses any other value, so a change to the byte layout needs a new number here.
constexpr uint8_t kFormat = 1;
constexpr size_t kChecksumBytes = 4;
constexpr size_t kShownStart = 48, kShownEnd = 12;  // characters of a long link a log line shows
constexpr size_t kPlayerStart = 8, kPlayerEnd = 6;  // and of its data a message to the player shows

struct ShareBaseSetting {
    std::string base = kDefaultShareBase;
};

// The install's setting holds for the process, as the other install settings do.
ShareBaseSetting& Setting() {
    // ShareBase hands out a reference to this string, so a later UseShareBase changes what its
    // holders see.
    static ShareBaseSetting setting;
    return setting;
}

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    // The cast matters where char is signed: without it, bytes above 127 would be sign-extended
    // and the sum would differ between platforms.
    for (const char c : text) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// The level's numbers are floats: each written with the fewest digits that read back as the same
// float, which the level file's reader does, rather than as the double it widens to (2.0904633
// rather than 2.090463399887085): a third off a link.
void ShortenFloats(nlohmann::json& json) {
    if (json.is_structured()) {
        for (nlohmann::json& item : json) ShortenFloats(item);
    } else if (json.is_number_float()) {
        const float value = float(json.get<double>());
        char text[32];
        // Nine significant digits are enough for any float to read back the same. For 1.2f, one
        // digit gives "1", which differs, and two give "1.2", which matches and ends the loop.
        for (int digits = 1; digits <= 9; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, double(value));
            if (float(std::strtod(text, nullptr)) == value) break;
        }
        // Stores the double nearest the short text. Storing `value` itself would widen the float
        // and bring the long digits back.
        json = std::strtod(text, nullptr);
    }
}

// The log's line names the link at length and says what exactly is wrong; the player's, short
// enough for a message on a phone, says what it means.
LevelLinkResult Refused(std::string_view link, const std::string& why, const std::string& detail = "") {
    return {std::nullopt,
            "The level link " + LinkInMessages(link) + " " + why +
                (detail.empty() ? "" : " (" + detail + ")") + ".",
            "The level link " + LinkForPlayers(link) + " " + why + "."};
}
}  // namespace

const std::string& ShareBase() {
    return Setting().base;
}

void UseShareBase(std::string base) {
    Setting().base = std::move(base);
}

std::string LevelLinkData(const LevelData& data) {
    nlohmann::json level = LevelFile::ToJson(data);
    ShortenFloats(level);
    const std::string json = level.dump();
    std::vector<uint8_t> bytes{kFormat};
    // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 172
    // and 2, read back as 44 + 2 * 128.
    for (size_t n = json.size();; n >>= 7) {
        bytes.push_back(uint8_t(n & 127) | (n >= 128 ? 128 : 0));
        if (n < 128) break;
    }
    const std::vector<uint8_t> packed =
        engine::CompressBytes({reinterpret_cast<const uint8_t*>(json.data()), json.size()});
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    // Summed over the JSON, not the packed bytes, so the check covers decompression too.
    const uint32_t sum = Fnv1a(json);
    for (size_t k = 0; k < kChecksumBytes; ++k) bytes.push_back(uint8_t(sum >> (8 * k)));
    return EncodeBase64Url(bytes);
}

std::string LevelLink(const LevelData& data, const std::string& base) {
    return base + kLinkMarker + LevelLinkData(data);
}

LevelLinkResult ReadLevelLink(std::string_view link) {
    if (link.size() > kMostLinkCharacters) {
        return Refused(link, "is too long",
                       engine::Format("{0} characters, at most {1}", link.size(), kMostLinkCharacters));
    }
    // Whatever stands before the marker is ignored, so links made with another base still open.
    const size_t marker = link.find(kLinkMarker);
    if (marker == std::string_view::npos)
        return Refused(link, "holds no level", std::string("no \"") + kLinkMarker + "\"");
    const std::string_view text = link.substr(marker + std::string_view(kLinkMarker).size());
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = DecodeBase64Url(text, error);
    if (!bytes) return Refused(link, "is cut short or damaged", error);
    if (bytes->empty() || (*bytes)[0] != kFormat)
        return Refused(link, "is not a level of this game, or of a newer one");
    size_t at = 1, size = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five size bytes; a sixth is refused, which keeps the shift in
        // bounds.
        if (shift > 28) return Refused(link, "is cut short or damaged", "its size");
        if (at >= bytes->size()) return Refused(link, "is cut short or damaged", "it ends in its size");
        size |= size_t((*bytes)[at] & 127) << shift;
        if (!((*bytes)[at++] & 128)) break;
    }
    // The size comes from the link, so it is limited before it is handed to the decompressor.
    if (size > LevelFile::kMostBytes) {
        return Refused(link, "holds a level too large",
                       engine::Format("{0} bytes, at most {1}", size, LevelFile::kMostBytes));
    }
    // Without this the subtraction below could wrap round to a huge length.
    if (bytes->size() < at + kChecksumBytes)
        return Refused(link, "is cut short or damaged", "it ends before its check");
    const std::span<const uint8_t> packed(bytes->data() + at, bytes->size() - at - kChecksumBytes);
    const std::optional<std::vector<uint8_t>> json = engine::DecompressBytes(packed, size, error);
    if (!json) return Refused(link, "is cut short or damaged", error);
    const std::string_view jsonText(reinterpret_cast<const char*>(json->data()), json->size());
    uint32_t sum = 0;
    for (size_t k = 0; k < kChecksumBytes; ++k)
        sum |= uint32_t((*bytes)[bytes->size() - kChecksumBytes + k]) << (8 * k);
    if (sum != Fnv1a(jsonText)) return Refused(link, "is cut short or damaged", "its check fails");
    // A matching checksum only shows that the text arrived whole; its content can still be refused
    // as a level.
    try {
        return {LevelFile::Parse(std::string(jsonText), "the level link " + LinkInMessages(link)), {}, {}};
    } catch (const LevelFileError& e) {
        return {std::nullopt, e.what(),
                "The level link " + LinkForPlayers(link) + " holds a level that cannot be played."};
    }
}

std::string LinkForPlayers(std::string_view link) {
    const size_t marker = link.find(kLinkMarker);
    const std::string_view data =
        marker == std::string_view::npos ? link : link.substr(marker + std::string_view(kLinkMarker).size());
    const std::string start = marker == std::string_view::npos ? "" : kLinkMarker;
    // Cutting pays only above 8 + 6 + 3 = 17 characters, the length of the shortened form. The
    // base is dropped, or a link without a marker is treated as all data.
    if (data.size() <= kPlayerStart + kPlayerEnd + 3) return start + std::string(data);
    return start + std::string(data.substr(0, kPlayerStart)) + "..." +
           std::string(data.substr(data.size() - kPlayerEnd));
}

std::string LinkInMessages(std::string_view link) {
    // Links of up to 48 + 12 + 3 = 63 characters are shown whole.
    if (link.size() <= kShownStart + kShownEnd + 3) return std::string(link);
    return std::string(link.substr(0, kShownStart)) + "..." +
           std::string(link.substr(link.size() - kShownEnd));
}

}  // namespace Orvo
