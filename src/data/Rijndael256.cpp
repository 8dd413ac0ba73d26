/*
 * Encrypts and decrypts 32-byte blocks, and whole texts by chaining those blocks, using lookup
 * tables worked out at compile time. The constructor expands the key into two sets of round keys,
 * and the const methods afterwards only read them. A block goes either to the processor's AES
 * instructions or through the table rounds here, as code_ says, so both paths depend on one round
 * key layout. The CBC methods add padding and chaining on top of the block methods.
 */
#include "data/Rijndael256.h"

#include <string.h>

#include <algorithm>
#include <cstring>

#include "data/Rijndael256AesInstructions.h"

namespace Orvo {

namespace {

// Doubling in GF(2^8): a bit pushed out at the top is folded back as 0x1b, so 0x40 gives 0x80 and
// 0x80 gives 0x1b.
constexpr uint8_t Times2(uint8_t a) {
    return uint8_t((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
}

// Adds, by xor, the doublings of `a` picked out by the bits of `b`: for b = 3 that is a ^
// Times2(a), so 2 times 3 is 2 ^ 4 = 6.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1, a = Times2(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

constexpr uint8_t RotateLeft(uint8_t a, int n) {
    return uint8_t((a << n) | (a >> (8 - n)));
}

struct SubstitutionTables {
    std::array<uint8_t, 256> forward{};
    std::array<uint8_t, 256> inverse{};
};

// The S-box from its definition (multiplicative inverse in GF(2^8), then the affine map), so there is
// no hand-copied table to get wrong.
constexpr SubstitutionTables MakeSubstitutionTables() {
    SubstitutionTables t;
    for (int x = 0; x < 256; ++x) {
        uint8_t inv = 0;
        for (int y = 1; x != 0 && inv == 0 && y < 256; ++y) {
            if (Multiply(uint8_t(x), uint8_t(y)) == 1) inv = uint8_t(y);
        }
        // For x = 1 the inverse is 1 and the rotations give 0x01 ^ 0x02 ^ 0x04 ^ 0x08 ^ 0x10 =
        // 0x1f; with 0x63 that is 0x7c. Zero has no inverse and keeps inv = 0, so its entry is
        // 0x63.
        const uint8_t s =
            inv ^ RotateLeft(inv, 1) ^ RotateLeft(inv, 2) ^ RotateLeft(inv, 3) ^ RotateLeft(inv, 4) ^ 0x63;
        t.forward[x] = s;
        t.inverse[s] = uint8_t(x);
    }
    return t;
}

constexpr SubstitutionTables Sbox = MakeSubstitutionTables();
static_assert(Sbox.forward[0x00] == 0x63 && Sbox.forward[0x01] == 0x7c && Sbox.forward[0x53] == 0xed);

// With eight columns, rows 1 to 3 rotate by 1, 3 and 4 places (not the 1, 2, 3 of AES).
constexpr size_t RowShift[4] = {0, 1, 3, 4};
constexpr size_t Columns = Rijndael256::BlockSize / 4;

// Row r of a column is byte r of its word.
constexpr uint32_t Word(uint8_t row0, uint8_t row1, uint8_t row2, uint8_t row3) {
    return uint32_t(row0) | uint32_t(row1) << 8 | uint32_t(row2) << 16 | uint32_t(row3) << 24;
}

uint32_t LoadWord(const uint8_t* bytes) {
    return Word(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void StoreWord(uint32_t word, uint8_t* bytes) {
    for (int row = 0; row < 4; ++row) bytes[row] = uint8_t(word >> (8 * row));
}

constexpr uint8_t Row(uint32_t word, int row) {
    return uint8_t(word >> (8 * row));
}

// Moves the byte of row r to row r + bytes, wrapping around. Zero is handled apart because
// shifting a 32-bit word by 32 is undefined.
constexpr uint32_t RotateWord(uint32_t word, int bytes) {
    return bytes == 0 ? word : word << (8 * bytes) | word >> (32 - 8 * bytes);
}

// Substitution and column mixing of one round folded into lookups: table k gives what a byte in
// row k adds to its column after the mix. Each table is the first turned by k rows.
struct RoundTables {
    std::array<std::array<uint32_t, 256>, 4> forward{};
    std::array<std::array<uint32_t, 256>, 4> inverse{};
};

constexpr RoundTables MakeRoundTables() {
    RoundTables t;
    for (int x = 0; x < 256; ++x) {
        const uint8_t s = Sbox.forward[x], i = Sbox.inverse[x];
        // For x = 0, s is 0x63, its double 0xc6 and its triple 0xa5, so the word is 0xa56363c6
        // with row 0 lowest.
        const uint32_t forward = Word(Multiply(s, 2), s, s, Multiply(s, 3));
        const uint32_t inverse = Word(Multiply(i, 14), Multiply(i, 9), Multiply(i, 13), Multiply(i, 11));
        for (int k = 0; k < 4; ++k) {
            t.forward[k][x] = RotateWord(forward, k);
            t.inverse[k][x] = RotateWord(inverse, k);
        }
    }
    return t;
}

constexpr RoundTables Tables = MakeRoundTables();

// The inverse column mix of a round key word, for decrypting in the same order of steps as encrypting.
uint32_t InverseMixColumn(uint32_t w) {
    // The inverse tables start with the inverse S-box; sending the byte through the forward S-box
    // first cancels that and leaves only the column mix.
    const auto& t = Tables.inverse;
    return t[0][Sbox.forward[Row(w, 0)]] ^ t[1][Sbox.forward[Row(w, 1)]] ^ t[2][Sbox.forward[Row(w, 2)]] ^
           t[3][Sbox.forward[Row(w, 3)]];
}

}  // namespace

Rijndael256::Code Rijndael256::Fastest() {
    static const Code fastest =
        Rijndael256AesInstructions::Available() ? Code::AesInstructions : Code::Portable;
    return fastest;
}

// A request for Portable is kept; any other goes through Fastest(), so code_ never names
// instructions the processor lacks.
Rijndael256::Rijndael256(const Key& key, Code code) : code_(code == Code::Portable ? code : Fastest()) {
    // Key schedule in 4-byte words; with an 8-word key every fourth word also passes the S-box.
    constexpr size_t keyWords = KeySize / 4;
    std::memcpy(roundKeys_.data(), key.data(), KeySize);
    uint8_t roundConstant = 1;
    for (size_t i = keyWords; i < roundKeys_.size() / 4; ++i) {
        uint8_t w[4];
        std::memcpy(w, &roundKeys_[4 * (i - 1)], 4);
        if (i % keyWords == 0) {
            const uint8_t first = w[0];
            w[0] = Sbox.forward[w[1]] ^ roundConstant;
            w[1] = Sbox.forward[w[2]];
            w[2] = Sbox.forward[w[3]];
            w[3] = Sbox.forward[first];
            roundConstant = Times2(roundConstant);
        } else if (i % keyWords == 4) {
            for (uint8_t& b : w) b = Sbox.forward[b];
        }
        for (size_t b = 0; b < 4; ++b) roundKeys_[4 * i + b] = roundKeys_[4 * (i - keyWords) + b] ^ w[b];
    }
    // Decryption runs the rounds backwards with the inner round keys passed through the inverse
    // column mix; its first and last keys are the plain ones.
    for (size_t i = Columns; i < Rounds * Columns; ++i)
        StoreWord(InverseMixColumn(LoadWord(&roundKeys_[4 * i])), &roundKeys_[DecryptionKeys + 4 * i]);
}

Rijndael256::~Rijndael256() {
    // A plain memset could be dropped by the optimizer, as nothing reads the keys after it.
    explicit_bzero(roundKeys_.data(), roundKeys_.size());
}

void Rijndael256::EncryptBlock(const Block& in, Block& out) const {
    if (code_ == Code::AesInstructions) {
        Rijndael256AesInstructions::EncryptBlock(roundKeys_.data(), in.data(), out.data());
        return;
    }
    const auto& t = Tables.forward;
    const uint8_t* key = roundKeys_.data();
    uint32_t s[Columns], next[Columns];
    // The whole input is in `s` before `out` is written, which is what lets both be the same
    // block.
    for (size_t c = 0; c < Columns; ++c) s[c] = LoadWord(&in[4 * c]) ^ LoadWord(key + 4 * c);
    for (int round = 1; round < Rounds; ++round) {
        key += BlockSize;
        for (size_t c = 0; c < Columns; ++c) {
            // Shifted rows come from columns further right, wrapping at eight: column 6 takes row
            // 1 from column 7, row 2 from column 1 and row 3 from column 2.
            next[c] = t[0][Row(s[c], 0)] ^ t[1][Row(s[(c + RowShift[1]) % Columns], 1)] ^
                      t[2][Row(s[(c + RowShift[2]) % Columns], 2)] ^
                      t[3][Row(s[(c + RowShift[3]) % Columns], 3)] ^ LoadWord(key + 4 * c);
        }
        std::memcpy(s, next, sizeof s);
    }
    // The last round has no column mix.
    key += BlockSize;
    for (size_t c = 0; c < Columns; ++c) {
        for (int row = 0; row < 4; ++row)
            out[4 * c + row] = Sbox.forward[Row(s[(c + RowShift[row]) % Columns], row)] ^ key[4 * c + row];
    }
}

void Rijndael256::DecryptBlock(const Block& in, Block& out) const {
    if (code_ == Code::AesInstructions) {
        Rijndael256AesInstructions::DecryptBlock(roundKeys_.data(), &roundKeys_[DecryptionKeys], in.data(),
                                                 out.data());
        return;
    }
    const auto& t = Tables.inverse;
    const uint8_t* key = &roundKeys_[BlockSize * Rounds];
    uint32_t s[Columns], next[Columns];
    for (size_t c = 0; c < Columns; ++c) s[c] = LoadWord(&in[4 * c]) ^ LoadWord(key + 4 * c);
    for (int round = Rounds - 1; round > 0; --round) {
        // The tables mix the state before the key is added, so the key must be mixed as well; the
        // plain inner keys would give wrong text.
        key = &roundKeys_[DecryptionKeys + BlockSize * round];
        for (size_t c = 0; c < Columns; ++c) {
            // Columns is added first so that the unsigned difference cannot wrap: row 3 of column
            // 0 comes from column (0 + 8 - 4) % 8 = 4.
            next[c] = t[0][Row(s[c], 0)] ^ t[1][Row(s[(c + Columns - RowShift[1]) % Columns], 1)] ^
                      t[2][Row(s[(c + Columns - RowShift[2]) % Columns], 2)] ^
                      t[3][Row(s[(c + Columns - RowShift[3]) % Columns], 3)] ^ LoadWord(key + 4 * c);
        }
        std::memcpy(s, next, sizeof s);
    }
    key = roundKeys_.data();
    for (size_t c = 0; c < Columns; ++c) {
        for (int row = 0; row < 4; ++row) {
            out[4 * c + row] =
                Sbox.inverse[Row(s[(c + Columns - RowShift[row]) % Columns], row)] ^ key[4 * c + row];
        }
    }
}

std::vector<uint8_t> Rijndael256::EncryptCbc(std::span<const uint8_t> plain, const Block& iv) const {
    // A text of 5 bytes gets 27 bytes of padding and one of 32 gets a further 32, so the last byte
    // states the padding's length in either case.
    const size_t padding = BlockSize - plain.size() % BlockSize;
    std::vector<uint8_t> sealed(plain.begin(), plain.end());
    sealed.resize(plain.size() + padding, uint8_t(padding));
    Block chain = iv;
    for (size_t at = 0; at < sealed.size(); at += BlockSize) {
        // `chain` holds the IV at first, then the ciphertext just made; encrypting it in place
        // leaves it ready for the next block.
        for (size_t i = 0; i < BlockSize; ++i) chain[i] ^= sealed[at + i];
        EncryptBlock(chain, chain);
        std::memcpy(&sealed[at], chain.data(), BlockSize);
    }
    return sealed;
}

std::optional<std::vector<uint8_t>> Rijndael256::DecryptCbc(std::span<const uint8_t> sealed,
                                                            const Block& iv) const {
    if (sealed.empty() || sealed.size() % BlockSize != 0) return std::nullopt;
    std::vector<uint8_t> plain(sealed.size());
    Block chain = iv;
    for (size_t at = 0; at < sealed.size(); at += BlockSize) {
        Block block;
        std::memcpy(block.data(), &sealed[at], BlockSize);
        Block opened;
        DecryptBlock(block, opened);
        for (size_t i = 0; i < BlockSize; ++i) plain[at + i] = opened[i] ^ chain[i];
        chain = block;
    }
    const size_t padding = plain.back();
    // The length is checked before the bytes: at most 32, it cannot reach back past the start of
    // `plain`, which holds at least one block here.
    if (padding == 0 || padding > BlockSize ||
        !std::all_of(plain.end() - padding, plain.end(), [&](uint8_t b) { return b == padding; })) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace Orvo
