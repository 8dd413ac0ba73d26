// Rijndael with a 32-byte block and a 32-byte key (14 rounds), the cipher of the save file.
// AES fixes the block at 16 bytes, so no maintained library offers this variant.
//
//   Rijndael256 cipher(key);
//   std::vector<uint8_t> sealed = cipher.EncryptCbc(plain, iv);
//   std::optional<std::vector<uint8_t>> opened = cipher.DecryptCbc(sealed, iv);  // empty: bad padding
//
// On a desktop processor with AES instructions the rounds run on them; the portable code runs
// everywhere else (the browser) and gives the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Orvo {

class Rijndael256 {
public:
    static constexpr size_t BlockSize = 32;  // bytes
    static constexpr size_t KeySize = 32;    // bytes
    static constexpr int Rounds = 14;

    using Block = std::array<uint8_t, BlockSize>;
    using Key = std::array<uint8_t, KeySize>;

    // The code that runs the rounds; both give the same result.
    enum class Code { Portable, AesInstructions };
    // AesInstructions where the processor has them, else Portable.
    static Code Fastest();

    // AesInstructions on a processor without them runs the portable code.
    explicit Rijndael256(const Key& key, Code code = Fastest());
    ~Rijndael256();  // wipes the round keys
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    // One block in place of the other; `in` and `out` may be the same block.
    void EncryptBlock(const Block& in, Block& out) const;
    void DecryptBlock(const Block& in, Block& out) const;

    // CBC over the whole text after PKCS#7 padding to a multiple of the block (always 1 to 32 bytes
    // of padding, so the result is longer than `plain`).
    std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> plain, const Block& iv) const;
    // Empty when `sealed` is empty or not a multiple of the block, or when the padding is not valid
    // PKCS#7 (the usual sign of a wrong key).
    std::optional<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t> sealed, const Block& iv) const;

private:
    // The encryption round keys, then from byte DecryptionKeys those of decryption.
    static constexpr size_t DecryptionKeys = BlockSize * (Rounds + 1);
    std::array<uint8_t, 2 * DecryptionKeys> roundKeys_;
    Code code_;
};

}  // namespace Orvo
