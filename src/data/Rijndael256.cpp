#include "data/Rijndael256.h"

#include <string.h>

#include <algorithm>
#include <cstring>

namespace Orvo {

namespace {

constexpr uint8_t Times2(uint8_t a) {
    return uint8_t((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
}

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

using State = Rijndael256::Block;  // byte 4 * column + row

void AddRoundKey(State& s, const uint8_t* key) {
    for (size_t i = 0; i < s.size(); ++i) s[i] ^= key[i];
}

void Substitute(State& s, const std::array<uint8_t, 256>& table) {
    for (uint8_t& b : s) b = table[b];
}

void ShiftRows(State& s, bool inverse) {
    constexpr size_t columns = Rijndael256::BlockSize / 4;
    for (size_t row = 1; row < 4; ++row) {
        uint8_t moved[columns];
        for (size_t c = 0; c < columns; ++c) {
            const size_t from =
                inverse ? (c + columns - RowShift[row]) % columns : (c + RowShift[row]) % columns;
            moved[c] = s[4 * from + row];
        }
        for (size_t c = 0; c < columns; ++c) s[4 * c + row] = moved[c];
    }
}

void MixColumns(State& s, bool inverse) {
    // First row of the circulant matrix; the other rows rotate it.
    const uint8_t m[4] = {uint8_t(inverse ? 14 : 2), uint8_t(inverse ? 11 : 3), uint8_t(inverse ? 13 : 1),
                          uint8_t(inverse ? 9 : 1)};
    for (size_t c = 0; c < s.size(); c += 4) {
        const uint8_t a[4] = {s[c], s[c + 1], s[c + 2], s[c + 3]};
        for (size_t row = 0; row < 4; ++row) {
            s[c + row] = Multiply(a[0], m[(4 - row) % 4]) ^ Multiply(a[1], m[(5 - row) % 4]) ^
                         Multiply(a[2], m[(6 - row) % 4]) ^ Multiply(a[3], m[(7 - row) % 4]);
        }
    }
}

}  // namespace

Rijndael256::Rijndael256(const Key& key) {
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
}

Rijndael256::~Rijndael256() {
    explicit_bzero(roundKeys_.data(), roundKeys_.size());
}

void Rijndael256::EncryptBlock(const Block& in, Block& out) const {
    State s = in;
    AddRoundKey(s, &roundKeys_[0]);
    for (int round = 1; round <= Rounds; ++round) {
        Substitute(s, Sbox.forward);
        ShiftRows(s, false);
        if (round != Rounds) MixColumns(s, false);
        AddRoundKey(s, &roundKeys_[BlockSize * round]);
    }
    out = s;
}

void Rijndael256::DecryptBlock(const Block& in, Block& out) const {
    State s = in;
    AddRoundKey(s, &roundKeys_[BlockSize * Rounds]);
    for (int round = Rounds - 1; round >= 0; --round) {
        ShiftRows(s, true);
        Substitute(s, Sbox.inverse);
        AddRoundKey(s, &roundKeys_[BlockSize * round]);
        if (round != 0) MixColumns(s, true);
    }
    out = s;
}

std::vector<uint8_t> Rijndael256::EncryptCbc(std::span<const uint8_t> plain, const Block& iv) const {
    const size_t padding = BlockSize - plain.size() % BlockSize;
    std::vector<uint8_t> sealed(plain.begin(), plain.end());
    sealed.resize(plain.size() + padding, uint8_t(padding));
    Block chain = iv;
    for (size_t at = 0; at < sealed.size(); at += BlockSize) {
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
    if (padding == 0 || padding > BlockSize ||
        !std::all_of(plain.end() - padding, plain.end(), [&](uint8_t b) { return b == padding; })) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace Orvo
