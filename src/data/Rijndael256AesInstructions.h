// Rijndael-256's rounds on the processor's AES instructions, which work on 16-byte halves: before
// each round a blend and a byte shuffle move the bytes that the 32-byte block's longer row shifts
// carry between the halves, so the instruction's own row shift lands them where Rijndael-256 wants.
// Only Rijndael256.cpp calls these, and only when Available() says the processor has them.
#pragma once

#include <cstdint>

namespace Orvo::Rijndael256AesInstructions {

// True on an x86 processor with AES-NI and SSE4.1; always false in the browser build.
bool Available();

// `keys` holds the 15 round keys of 32 bytes one after the other.
void EncryptBlock(const uint8_t* keys, const uint8_t* in, uint8_t* out);
// `keys` as above; `mixedKeys` the same layout with rounds 1 to 13 passed through the inverse
// column mix (rounds 0 and 14 are read from `keys`).
void DecryptBlock(const uint8_t* keys, const uint8_t* mixedKeys, const uint8_t* in, uint8_t* out);

}  // namespace Orvo::Rijndael256AesInstructions
