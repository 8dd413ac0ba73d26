#include "data/Rijndael256AesInstructions.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace Orvo::Rijndael256AesInstructions {

namespace {

constexpr int Rounds = 14;
constexpr int BlockSize = 32;

// Byte i of a register is byte i of its half of the block (column i / 4, row i % 4). The blend
// takes the other half's byte where its mask byte is 0x80; the shuffle then puts each byte where
// the instruction's row shift (1, 2, 3 places within four columns) brings it to Rijndael-256's
// (1, 3, 4 places within eight).
#define ORVO_AES_TARGET __attribute__((target("aes,sse4.1")))

ORVO_AES_TARGET __m128i EncryptBlend() {
    return _mm_setr_epi8(0, -128, -128, -128, 0, 0, -128, -128, 0, 0, -128, -128, 0, 0, 0, -128);
}
ORVO_AES_TARGET __m128i EncryptShuffle() {
    return _mm_setr_epi8(0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3);
}
ORVO_AES_TARGET __m128i DecryptBlend() {
    return _mm_setr_epi8(0, 0, 0, -128, 0, 0, -128, -128, 0, 0, -128, -128, 0, -128, -128, -128);
}
ORVO_AES_TARGET __m128i DecryptShuffle() {
    return _mm_setr_epi8(0, 1, 14, 15, 4, 5, 2, 3, 8, 9, 6, 7, 12, 13, 10, 11);
}

ORVO_AES_TARGET __m128i Load(const uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

ORVO_AES_TARGET void Store(__m128i value, uint8_t* bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

// Swaps between the halves the bytes that cross, then lines each half up for the row shift.
ORVO_AES_TARGET void Interleave(__m128i& low, __m128i& high, __m128i blend, __m128i shuffle) {
    const __m128i newLow = _mm_shuffle_epi8(_mm_blendv_epi8(low, high, blend), shuffle);
    high = _mm_shuffle_epi8(_mm_blendv_epi8(high, low, blend), shuffle);
    low = newLow;
}

}  // namespace

bool Available() {
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
}

ORVO_AES_TARGET void EncryptBlock(const uint8_t* keys, const uint8_t* in, uint8_t* out) {
    const __m128i blend = EncryptBlend(), shuffle = EncryptShuffle();
    __m128i low = _mm_xor_si128(Load(in), Load(keys));
    __m128i high = _mm_xor_si128(Load(in + 16), Load(keys + 16));
    for (int round = 1; round < Rounds; ++round) {
        Interleave(low, high, blend, shuffle);
        low = _mm_aesenc_si128(low, Load(keys + BlockSize * round));
        high = _mm_aesenc_si128(high, Load(keys + BlockSize * round + 16));
    }
    Interleave(low, high, blend, shuffle);
    Store(_mm_aesenclast_si128(low, Load(keys + BlockSize * Rounds)), out);
    Store(_mm_aesenclast_si128(high, Load(keys + BlockSize * Rounds + 16)), out + 16);
}

ORVO_AES_TARGET void DecryptBlock(const uint8_t* keys, const uint8_t* mixedKeys, const uint8_t* in,
                                  uint8_t* out) {
    const __m128i blend = DecryptBlend(), shuffle = DecryptShuffle();
    __m128i low = _mm_xor_si128(Load(in), Load(keys + BlockSize * Rounds));
    __m128i high = _mm_xor_si128(Load(in + 16), Load(keys + BlockSize * Rounds + 16));
    for (int round = Rounds - 1; round > 0; --round) {
        Interleave(low, high, blend, shuffle);
        low = _mm_aesdec_si128(low, Load(mixedKeys + BlockSize * round));
        high = _mm_aesdec_si128(high, Load(mixedKeys + BlockSize * round + 16));
    }
    Interleave(low, high, blend, shuffle);
    Store(_mm_aesdeclast_si128(low, Load(keys)), out);
    Store(_mm_aesdeclast_si128(high, Load(keys + 16)), out + 16);
}

}  // namespace Orvo::Rijndael256AesInstructions

#else

namespace Orvo::Rijndael256AesInstructions {

// Without the instructions Rijndael256 never calls the block functions.
bool Available() {
    return false;
}
void EncryptBlock(const uint8_t*, const uint8_t*, uint8_t*) {}
void DecryptBlock(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*) {}

}  // namespace Orvo::Rijndael256AesInstructions

#endif
