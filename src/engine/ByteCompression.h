// A small LZ77 compressor of our own: the same bytes give the same output on every platform (the
// browser build has no zlib), and reading is bounded by the size the caller expects, so damaged or
// hostile input can neither run past its buffers nor grow without end.
//
// The stream is a run of sequences: a token byte (high nibble: literal count, low nibble: match
// length - 4; 15 in either means more follows as bytes of 255 and one below), the literals, then
// the match as a two-byte little-endian distance back into the output. The last sequence may have
// literals only.
//
//   std::vector<uint8_t> packed = CompressBytes(text);
//   std::optional<std::vector<uint8_t>> back = DecompressBytes(packed, text.size(), error);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

std::vector<uint8_t> CompressBytes(std::span<const uint8_t> bytes);

// The `size` bytes the stream holds; none, with the reason in `error`, when it is cut short, runs
// on past them, or points before its start.
std::optional<std::vector<uint8_t>> DecompressBytes(std::span<const uint8_t> stream, size_t size,
                                                    std::string& error);

}  // namespace engine
