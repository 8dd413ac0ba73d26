// PBKDF2 with HMAC-SHA1 (RFC 2898), the key derivation of the save file. Our own so that every
// platform the game runs on, the browser included, derives the same key without a crypto library.
//
//   std::array<uint8_t, 32> key;
//   Pbkdf2HmacSha1(passPhrase, salt, 1000, key);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Orvo {

using Sha1Digest = std::array<uint8_t, 20>;

Sha1Digest Sha1(std::span<const uint8_t> message);
Sha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> message);
// Fills all of `out`; `iterations` below 1 counts as 1.
void Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations,
                    std::span<uint8_t> out);

}  // namespace Orvo
