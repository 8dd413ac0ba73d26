/*
 * Checks SHA-1, HMAC, PBKDF2 and both Base64 forms against published results and OpenSSL. The
 * first three build on one another, so when several fail the lowest one is the place to start. The
 * Base64 tests compare the encoded text with OpenSSL's before decoding it again, because a round
 * trip alone would miss an error made the same way in both directions.
 */
#include "data/Pbkdf2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Base64.h"
#include "data/McryptReference.h"

using test::FromHex;
using test::Sequence;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The size of the buffer decides how many bytes are derived, so it is set before the call.
std::vector<uint8_t> Derive(const std::string& pass, const std::vector<uint8_t>& salt, int iterations,
                            size_t size) {
    std::vector<uint8_t> out(size);
    Orvo::Pbkdf2HmacSha1(pass, salt, iterations, out);
    return out;
}

}  // namespace

TEST(Sha1, MatchesThePublishedDigests) {
    const Orvo::Sha1Digest abc = Orvo::Sha1(Bytes("abc"));
    EXPECT_EQ(std::vector<uint8_t>(abc.begin(), abc.end()),
              FromHex("a9993e364706816aba3e25717850c26c9cd0d89d"));
    // 56 bytes: the length no longer fits in the first block's tail.
    const Orvo::Sha1Digest two =
        Orvo::Sha1(Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"));
    // The message, one marker byte and the 8-byte length make 65 bytes, one more than a 64-byte
    // block holds, so a second block is hashed.
    EXPECT_EQ(std::vector<uint8_t>(two.begin(), two.end()),
              FromHex("84983e441c3bd26ebaae4aa1f95129e5e54670f1"));
    // With no message at all, the digest comes from the padding block alone.
    const Orvo::Sha1Digest empty = Orvo::Sha1({});
    EXPECT_EQ(std::vector<uint8_t>(empty.begin(), empty.end()),
              FromHex("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

TEST(HmacSha1, KeysLongerThanABlockAreHashedFirst) {
    // RFC 2202 cases 2 and 6.
    const Orvo::Sha1Digest shortKey = Orvo::HmacSha1(Bytes("Jefe"), Bytes("what do ya want for nothing?"));
    EXPECT_EQ(std::vector<uint8_t>(shortKey.begin(), shortKey.end()),
              FromHex("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"));
    // The key of 80 bytes exceeds the 64-byte block and is replaced by its 20-byte digest; the
    // short key above is padded with zeros instead.
    const Orvo::Sha1Digest longKey = Orvo::HmacSha1(
        std::vector<uint8_t>(80, 0xaa), Bytes("Test Using Larger Than Block-Size Key - Hash Key First"));
    EXPECT_EQ(std::vector<uint8_t>(longKey.begin(), longKey.end()),
              FromHex("aa4ae5e15272d00e95705637ce8a3b55ed402112"));
}

TEST(Pbkdf2HmacSha1, MatchesRfc6070AndOpenSsl) {
    EXPECT_EQ(Derive("password", Bytes("salt"), 1, 20), FromHex("0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"));
    EXPECT_EQ(Derive("password", Bytes("salt"), 4096, 20),
              FromHex("4b007901b765489abead49d926f721d065a429c1"));
    // More than one digest of output, with the second block cut short.
    EXPECT_EQ(Derive("passwordPASSWORDpassword", Bytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"), 4096, 25),
              FromHex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"));
    // The save file's shape: a 32-byte salt, 1000 rounds, a 32-byte key.
    const std::vector<uint8_t> salt = Sequence(32, 7);
    // No published value is used here: OpenSSL derives the expected key from the same pass phrase
    // and salt. 32 bytes again need a second digest, cut to 12.
    EXPECT_EQ(Derive("Kwol7395", salt, 1000, 32), test::DeriveKey("Kwol7395", salt));
}

TEST(Base64, RoundTripsEveryTailLengthAsOpenSslWrites) {
    for (size_t size : {0, 1, 2, 3, 4, 5, 64, 65, 66}) {
        SCOPED_TRACE(size);
        // The first byte, 250, begins with the six bits of 62, so the text starts with "+", or
        // with "-" in the form for links. The sizes cover each remainder of a division by 3.
        const std::vector<uint8_t> bytes = Sequence(size, 250);
        const std::string text = Orvo::EncodeBase64(bytes);
        EXPECT_EQ(text, test::ToBase64(bytes));
        std::string error;
        EXPECT_EQ(Orvo::DecodeBase64(text, error), bytes) << error;
    }
}

// The form links carry: OpenSSL's text with "-" and "_" for "+" and "/", and no padding.
TEST(Base64, TheUrlFormRoundTripsEveryTailLengthAndRefusesOtherLetters) {
    for (size_t size : {0, 1, 2, 3, 4, 5, 64, 65, 66}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> bytes = Sequence(size, 250);
        std::string standard = test::ToBase64(bytes);
        // For empty text the search gives npos, and adding 1 wraps to 0, so erasing from there is
        // valid and changes nothing.
        standard.erase(standard.find_last_not_of('=') + 1);
        std::replace(standard.begin(), standard.end(), '+', '-');
        std::replace(standard.begin(), standard.end(), '/', '_');
        const std::string text = Orvo::EncodeBase64Url(bytes);
        EXPECT_EQ(text, standard);
        std::string error;
        EXPECT_EQ(Orvo::DecodeBase64Url(text, error), bytes) << error;
    }
    // Padding and the two standard letters are refused in this form. A single letter left over, as
    // in "QUJDQ", carries 6 bits, too few for a byte.
    for (const std::string text : {"QUJD=", "QU+D", "QU/D", "Q", "QUJDQ", "QU JD", "QUI%41"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Orvo::DecodeBase64Url(text, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Base64, RefusesWhatIsNotStrictBase64) {
    // Even a final line break is refused. "QUJ" fails for its missing padding, which the form for
    // links would accept.
    for (const std::string text : {"QUJD\n", "QU=D", "QUJ", "Q===", "QU JD", "QUJD=AAA", "QUI*"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Orvo::DecodeBase64(text, error));
        EXPECT_FALSE(error.empty());
    }
}
