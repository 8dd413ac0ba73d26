/*
 * Derives key bytes from a password and salt in three layers: a streaming SHA-1, an HMAC made of
 * two SHA-1 states, and the PBKDF2 loop that calls the HMAC. The key is absorbed once, and each
 * message then runs on copies of the two prepared states. Buffers that held key material are wiped
 * with explicit_bzero, because the compiler could drop a plain memset of memory that is not read
 * again.
 */
#include "data/Pbkdf2.h"

#include <string.h>

#include <algorithm>
#include <vector>

namespace Orvo {

namespace {

constexpr size_t BlockSize = 64;  // bytes of one SHA-1 block

// n must be 1 to 31: a shift by 32 would be undefined.
uint32_t RotateLeft(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

// Input gathers in block_ and is compressed into h_ whenever 64 bytes are full, so filled_ is
// below 64 between calls. A copy carries on independently from the same point. Finish pads and
// alters the state, so it ends the use of that object.
class Sha1State {
public:
    void Update(std::span<const uint8_t> bytes) {
        for (uint8_t b : bytes) {
            block_[filled_++] = b;
            if (filled_ == BlockSize) Compress();
        }
        length_ += bytes.size();
    }

    Sha1Digest Finish() {
        // Taken before the padding, since Update counts the padding bytes in length_ too.
        const uint64_t bits = length_ * 8;
        const uint8_t one = 0x80;
        Update({&one, 1});
        const uint8_t zero = 0;
        while (filled_ != BlockSize - 8) Update({&zero, 1});
        std::array<uint8_t, 8> tail;
        for (int i = 0; i < 8; ++i) tail[size_t(i)] = uint8_t(bits >> (56 - 8 * i));
        // Fills the block exactly, which triggers the last Compress before h_ is read.
        Update(tail);
        Sha1Digest digest;
        for (size_t i = 0; i < 20; ++i) digest[i] = uint8_t(h_[i / 4] >> (24 - 8 * (i % 4)));
        explicit_bzero(block_.data(), block_.size());
        return digest;
    }

private:
    void Compress() {
        std::array<uint32_t, 80> w;
        for (size_t i = 0; i < 16; ++i) {
            w[i] = uint32_t(block_[4 * i]) << 24 | uint32_t(block_[4 * i + 1]) << 16 |
                   uint32_t(block_[4 * i + 2]) << 8 | block_[4 * i + 3];
        }
        for (size_t i = 16; i < 80; ++i) w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
        for (size_t i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            // Computed before the shifts below, which overwrite the values it reads; they run from
            // e back to a for the same reason.
            const uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = RotateLeft(b, 30);
            b = a;
            a = next;
        }
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
        filled_ = 0;
        explicit_bzero(w.data(), sizeof w);
    }

    std::array<uint32_t, 5> h_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<uint8_t, BlockSize> block_{};
    size_t filled_ = 0;
    uint64_t length_ = 0;
};

// HMAC with the key's inner and outer pads hashed once, for the thousands of calls of PBKDF2.
class HmacSha1State {
public:
    // A key over 64 bytes is replaced by its digest, a shorter one is filled up with zeros. Each
    // pad is exactly one block, so both states have compressed it and hold no pending bytes.
    explicit HmacSha1State(std::span<const uint8_t> key) {
        std::array<uint8_t, BlockSize> padded{};
        if (key.size() > BlockSize) {
            const Sha1Digest hashed = Sha1(key);
            std::copy(hashed.begin(), hashed.end(), padded.begin());
        } else {
            std::copy(key.begin(), key.end(), padded.begin());
        }
        for (uint8_t& b : padded) b ^= 0x36;
        inner_.Update(padded);
        // Undoes the 0x36 and applies 0x5c in one step, as b ^ 0x36 ^ 0x36 ^ 0x5c is b ^ 0x5c.
        for (uint8_t& b : padded) b ^= 0x36 ^ 0x5c;
        outer_.Update(padded);
        explicit_bzero(padded.data(), padded.size());
    }

    Sha1Digest Mac(std::span<const uint8_t> message) const {
        // Working on copies keeps Mac const and repeatable; for a 20-byte message it costs two
        // compressions instead of four.
        Sha1State inner = inner_;
        inner.Update(message);
        const Sha1Digest innerDigest = inner.Finish();
        Sha1State outer = outer_;
        outer.Update(innerDigest);
        return outer.Finish();
    }

    ~HmacSha1State() {
        explicit_bzero(&inner_, sizeof inner_);
        explicit_bzero(&outer_, sizeof outer_);
    }

private:
    Sha1State inner_, outer_;
};

}  // namespace

Sha1Digest Sha1(std::span<const uint8_t> message) {
    Sha1State state;
    state.Update(message);
    return state.Finish();
}

Sha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> message) {
    return HmacSha1State(key).Mac(message);
}

void Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations,
                    std::span<uint8_t> out) {
    const HmacSha1State prf({reinterpret_cast<const uint8_t*>(password.data()), password.size()});
    std::vector<uint8_t> saltAndIndex(salt.begin(), salt.end());
    saltAndIndex.resize(salt.size() + 4);
    // Each pass yields up to 20 bytes, numbered from 1: a 32-byte key takes 20 from the first and
    // 12 from the second. An empty `out` skips the loop.
    for (uint32_t index = 1, done = 0; done < out.size(); ++index) {
        for (int i = 0; i < 4; ++i) saltAndIndex[salt.size() + size_t(i)] = uint8_t(index >> (24 - 8 * i));
        Sha1Digest u = prf.Mac(saltAndIndex);
        Sha1Digest sum = u;
        // Starts at 1 because the first Mac, over salt and index, is already in sum.
        for (int i = 1; i < iterations; ++i) {
            u = prf.Mac(u);
            for (size_t b = 0; b < sum.size(); ++b) sum[b] ^= u[b];
        }
        const size_t take = std::min(sum.size(), out.size() - done);
        std::copy_n(sum.begin(), take, out.begin() + ptrdiff_t(done));
        done += uint32_t(take);
        explicit_bzero(u.data(), u.size());
        explicit_bzero(sum.data(), sum.size());
    }
}

}  // namespace Orvo
