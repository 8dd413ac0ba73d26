/*
 * Packs bytes by greedy matching over hash chains and unpacks them again. The compressor takes the
 * longest earlier match it finds at each position and writes it together with the literals waiting
 * before it. The decompressor checks every length and distance against the input left and the
 * output room before it copies. Both sides share the minimum match and the rule for long lengths,
 * so a change to either makes existing streams unreadable.
 */
#include "engine/ByteCompression.h"

#include <algorithm>

namespace engine {

namespace {
// A match costs at least three bytes, a token and a distance, so four is the shortest that saves
// any.
constexpr size_t kMinMatch = 4;
constexpr size_t kWindow = 65535;  // the farthest a two-byte distance reaches
constexpr int kHashBits = 14;
constexpr int kChainDepth = 256;  // earlier places tried per position: enough for level files
constexpr size_t kNone = SIZE_MAX;

// Needs four readable bytes from i on. Two different groups may share a hash, which is harmless
// because the bytes themselves are compared later.
uint32_t HashAt(std::span<const uint8_t> b, size_t i) {
    const uint32_t v =
        uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 | uint32_t(b[i + 3]) << 24;
    return (v * 2654435761u) >> (32 - kHashBits);
}

// The last byte written is below 255 and ends the length, so a rest of 255 becomes 255, 0 and a
// rest of 0 still takes one byte.
void PutLength(std::vector<uint8_t>& out, size_t rest) {
    for (; rest >= 255; rest -= 255) out.push_back(255);
    out.push_back(uint8_t(rest));
}

// A matchLength of 0 marks the closing sequence, which has no distance. For 20 literals and a
// match of 10 the token is 0xF6, followed by a length byte of 5.
void PutSequence(std::vector<uint8_t>& out, std::span<const uint8_t> literals, size_t matchLength,
                 size_t distance) {
    const size_t extra = matchLength ? matchLength - kMinMatch : 0;
    out.push_back(uint8_t(std::min<size_t>(literals.size(), 15) << 4 | std::min<size_t>(extra, 15)));
    if (literals.size() >= 15) PutLength(out, literals.size() - 15);
    out.insert(out.end(), literals.begin(), literals.end());
    if (!matchLength) return;
    out.push_back(uint8_t(distance));
    out.push_back(uint8_t(distance >> 8));
    if (extra >= 15) PutLength(out, extra - 15);
}

// Reads the rest of a length whose nibble was 15; false when the stream ends first.
bool TakeLength(std::span<const uint8_t> in, size_t& at, size_t& length) {
    for (;;) {
        if (at >= in.size()) return false;
        const uint8_t more = in[at++];
        length += more;
        if (more != 255) return true;
    }
}
}  // namespace

std::vector<uint8_t> CompressBytes(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out;
    // head holds the newest position for each hash, and previous links each position to the next
    // older one.
    std::vector<size_t> head(size_t(1) << kHashBits, kNone), previous(bytes.size(), kNone);
    auto remember = [&](size_t i) {
        if (i + kMinMatch > bytes.size()) return;
        const uint32_t h = HashAt(bytes, i);
        previous[i] = head[h];
        head[h] = i;
    };
    size_t literalStart = 0, i = 0;
    while (i + kMinMatch <= bytes.size()) {
        size_t best = 0, bestFrom = 0;
        size_t candidate = head[HashAt(bytes, i)];
        // Chains run from newest to oldest, so the first candidate outside the window ends the
        // search.
        for (int depth = 0; candidate != kNone && i - candidate <= kWindow && depth < kChainDepth; ++depth) {
            // The match may run past i into the bytes it produces: "aaaaaaaa" becomes one literal
            // and a match of 7 at distance 1.
            size_t length = 0;
            while (i + length < bytes.size() && bytes[candidate + length] == bytes[i + length]) ++length;
            if (length > best) best = length, bestFrom = candidate;
            candidate = previous[candidate];
        }
        if (best < kMinMatch) {
            // Remembered only after the search, or the position would find itself at distance 0.
            remember(i++);
            continue;
        }
        PutSequence(out, bytes.subspan(literalStart, i - literalStart), best, i - bestFrom);
        for (const size_t end = i + best; i < end; ++i) remember(i);
        literalStart = i;
    }
    if (literalStart < bytes.size()) PutSequence(out, bytes.subspan(literalStart), 0, 0);
    return out;
}

std::optional<std::vector<uint8_t>> DecompressBytes(std::span<const uint8_t> in, size_t size,
                                                    std::string& error) {
    std::vector<uint8_t> out;
    out.reserve(size);
    size_t at = 0;
    auto fail = [&](const char* why) {
        error = why;
        return std::nullopt;
    };
    while (at < in.size()) {
        const uint8_t token = in[at++];
        size_t literals = token >> 4;
        if (literals == 15 && !TakeLength(in, at, literals)) return fail("cut short in a length");
        // Subtracting from what is left, rather than adding to at, keeps a huge length from
        // overflowing the check.
        if (literals > in.size() - at) return fail("cut short in its literals");
        if (literals > size - out.size()) return fail("holds more than it says");
        out.insert(out.end(), in.begin() + ptrdiff_t(at), in.begin() + ptrdiff_t(at + literals));
        at += literals;
        // Input may end after literals only if the match nibble is 0, as the compressor writes it.
        if (at == in.size()) {
            if ((token & 15) != 0) return fail("cut short before a match");
            break;
        }
        if (in.size() - at < 2) return fail("cut short in a match");
        const size_t distance = size_t(in[at]) | size_t(in[at + 1]) << 8;
        at += 2;
        size_t length = token & 15;
        if (length == 15 && !TakeLength(in, at, length)) return fail("cut short in a length");
        length += kMinMatch;
        if (distance == 0 || distance > out.size()) return fail("points before its start");
        if (length > size - out.size()) return fail("holds more than it says");
        // Byte by byte: a match may overlap what it is copying.
        for (size_t k = 0, from = out.size() - distance; k < length; ++k) out.push_back(out[from + k]);
    }
    if (out.size() != size) return fail("cut short");
    return out;
}

}  // namespace engine
