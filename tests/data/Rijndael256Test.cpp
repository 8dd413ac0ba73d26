/*
 * Checks the 256-bit-block Rijndael cipher from three sides: fixed known answers for single
 * blocks, a second implementation for CBC with padding, and the portable code against the AES
 * instructions. The known-answer and CBC tests loop over the codes that Codes() lists and put the
 * code's name and the inputs in the trace, so a failure shows which one broke. The last test feeds
 * CBC decryption damaged input and expects no value back. Inputs are fixed or come from a fixed
 * seed.
 */
#include "data/Rijndael256.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "data/McryptReference.h"

using Orvo::Rijndael256;
using test::FromHex;
using test::McryptDecrypt;
using test::McryptEncrypt;
using test::Sequence;

namespace {

// Copies as many bytes as a key has, whatever the length of the vector, so the caller must pass at
// least 32; a shorter vector would be read past its end.
Rijndael256::Key KeyOf(const std::vector<uint8_t>& bytes) {
    Rijndael256::Key key;
    std::memcpy(key.data(), bytes.data(), key.size());
    return key;
}

// The same precondition as KeyOf: at least 32 bytes. The CBC tests also use it for the
// initialization vector, which is one block long.
Rijndael256::Block BlockOf(const std::vector<uint8_t>& bytes) {
    Rijndael256::Block block;
    std::memcpy(block.data(), bytes.data(), block.size());
    return block;
}

// Every test runs each code this machine has: the portable one, and the AES instructions where the
// processor has them (the browser build runs only the portable one).
std::vector<Rijndael256::Code> Codes() {
    // Portable is listed unconditionally. Where Fastest() is Portable too, the check keeps it from
    // running twice and leaves the list at one entry, which is how CodesAgreeOnEveryBytePosition
    // knows to skip.
    std::vector<Rijndael256::Code> codes{Rijndael256::Code::Portable};
    if (Rijndael256::Fastest() != Rijndael256::Code::Portable) codes.push_back(Rijndael256::Fastest());
    return codes;
}

const char* NameOf(Rijndael256::Code code) {
    return code == Rijndael256::Code::Portable ? "portable" : "AES instructions";
}

// Pads to whole 32-byte blocks, each added byte holding the number of bytes added. 33 bytes get 31
// bytes of value 31 and become 64; 32 bytes get a full extra block of 32s. The count is never
// zero, so the last byte always tells how much to strip.
std::vector<uint8_t> Pkcs7(std::vector<uint8_t> data) {
    const size_t padding = 32 - data.size() % 32;
    data.resize(data.size() + padding, uint8_t(padding));
    return data;
}

}  // namespace

// Expected values were produced with libmcrypt's "rijndael-256" in ECB mode, for keys and blocks
// in the style of the cipher's variable-key / variable-text known-answer tests.
TEST(Rijndael256, EncryptsKnownAnswerBlocks) {
    struct Case {
        const char* key;
        const char* plain;
        const char* sealed;
    };
    // The cases keep only pointers into these strings, so the strings must outlive the table. Each
    // is 64 hex digits, which is 32 bytes.
    const std::string zero(64, '0');
    const std::string sequence = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    const std::string high = "80" + std::string(62, '0');
    const Case cases[] = {
        {zero.c_str(), zero.c_str(), "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
        {sequence.c_str(), sequence.c_str(),
         "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d"},
        {high.c_str(), zero.c_str(), "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
        {zero.c_str(), high.c_str(), "159a08e46e616e6e9978502010daff922eb362e77dcaaf02eaeb7354eb8b8dba"},
    };
    for (Rijndael256::Code code : Codes()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(code)) + ": key " + c.key + " plain " + c.plain);
            const Rijndael256 cipher(KeyOf(FromHex(c.key)), code);
            Rijndael256::Block out;
            cipher.EncryptBlock(BlockOf(FromHex(c.plain)), out);
            EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end()), FromHex(c.sealed));
            // Decrypts in place: the same block is input and output, so this also fails if
            // DecryptBlock writes output before it has finished reading its input.
            cipher.DecryptBlock(out, out);
            EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end()), FromHex(c.plain));
        }
    }
}

// Lengths around the block edges, so both the padded-to-full-block and the extra-block cases cross.
TEST(Rijndael256, CbcMatchesMcryptInBothDirections) {
    for (Rijndael256::Code code : Codes()) {
        for (size_t length : {0u, 1u, 31u, 32u, 33u, 95u, 160u}) {
            SCOPED_TRACE(std::string(NameOf(code)) + ": length " + std::to_string(length));
            // The start values wrap at 256 and differ for each length: length 160 gives 97 for the
            // key (1121 mod 256) and 64 for the vector (320 mod 256).
            const std::vector<uint8_t> key = Sequence(32, uint8_t(length * 7 + 1));
            const std::vector<uint8_t> iv = Sequence(32, uint8_t(0xa0 + length));
            const std::vector<uint8_t> plain = Sequence(length, uint8_t(length));
            const Rijndael256 cipher(KeyOf(key), code);

            const std::vector<uint8_t> ours = cipher.EncryptCbc(plain, BlockOf(iv));
            // There is always at least one byte of padding, so 31 bytes seal to 32, but 32 bytes
            // seal to 64 and 160 to 192.
            ASSERT_EQ(ours.size(), (length / 32 + 1) * 32);
            EXPECT_EQ(McryptDecrypt("cbc", key, iv, ours), Pkcs7(plain));

            // The reference neither adds nor strips padding, so it is given padded text here and
            // returned padded text above. DecryptCbc strips it, and a refusal would compare
            // unequal even to the empty plain text of length 0.
            const std::vector<uint8_t> theirs = McryptEncrypt("cbc", key, iv, Pkcs7(plain));
            EXPECT_EQ(theirs, ours);
            EXPECT_EQ(cipher.DecryptCbc(theirs, BlockOf(iv)), plain);
        }
    }
}

// Each byte of key and block set in turn on a random background, so every byte position's path through
// the halves of the AES-instruction code is checked against the portable code.
TEST(Rijndael256, CodesAgreeOnEveryBytePosition) {
    // The test below asks for the AES instructions by name, so it must not go on where the
    // processor lacks them.
    if (Codes().size() < 2) GTEST_SKIP() << "no AES instructions on this processor";
    std::mt19937 random(5);
    // Positions 0 to 31 flip the top bit of a block byte, 32 to 63 that of a key byte: position 40
    // changes key[8].
    for (size_t position = 0; position < 2 * Rijndael256::BlockSize; ++position) {
        Rijndael256::Key key;
        Rijndael256::Block block;
        for (uint8_t& b : key) b = uint8_t(random());
        for (uint8_t& b : block) b = uint8_t(random());
        (position < Rijndael256::BlockSize ? block[position] : key[position - Rijndael256::BlockSize]) ^=
            0x80;
        const Rijndael256 portable(key, Rijndael256::Code::Portable),
            fast(key, Rijndael256::Code::AesInstructions);
        Rijndael256::Block expected, actual;
        portable.EncryptBlock(block, expected);
        fast.EncryptBlock(block, actual);
        EXPECT_EQ(actual, expected) << "encrypting, byte " << position;
        // Decrypts the plain block rather than the sealed one. Any 32 bytes are valid input, so
        // decryption is compared even if encryption went wrong.
        portable.DecryptBlock(block, expected);
        fast.DecryptBlock(block, actual);
        EXPECT_EQ(actual, expected) << "decrypting, byte " << position;
    }
}

TEST(Rijndael256, DecryptRejectsBadLengthAndPadding) {
    const std::vector<uint8_t> key = Sequence(32, 3);
    const std::vector<uint8_t> iv = Sequence(32, 9);
    const Rijndael256 cipher(KeyOf(key));
    // Builds exactly two blocks that end in the given bytes and seals them with the reference,
    // because EncryptCbc would append valid padding of its own. A tail of 33 bytes leaves 31 bytes
    // of filler.
    auto sealWithLastBytes = [&](std::vector<uint8_t> tail) {
        std::vector<uint8_t> plain = Sequence(64 - tail.size(), 1);
        plain.insert(plain.end(), tail.begin(), tail.end());
        return McryptEncrypt("cbc", key, iv, plain);
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> sealed;
    };
    const std::vector<uint8_t> good = cipher.EncryptCbc(Sequence(40), BlockOf(iv));
    // Each row breaks one rule. In {4, 4, 3, 4} the last byte claims four bytes of padding, but
    // one of the four is a 3. The wrong-key row depends on its particular bytes, since roughly one
    // wrong key in 256 yields a last byte of 1, which is valid padding.
    const Case cases[] = {
        {"empty", {}},
        {"not a whole block", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"padding byte zero", sealWithLastBytes({0})},
        {"padding longer than a block", sealWithLastBytes(std::vector<uint8_t>(33, 33))},
        {"padding bytes that disagree", sealWithLastBytes({4, 4, 3, 4})},
        {"wrong key", Rijndael256(KeyOf(Sequence(32, 4))).EncryptCbc(Sequence(40), BlockOf(iv))},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(cipher.DecryptCbc(c.sealed, BlockOf(iv)).has_value()) << c.name;
    }
    // The unaltered text must still open, or a cipher that refuses everything would pass the cases
    // above.
    EXPECT_TRUE(cipher.DecryptCbc(good, BlockOf(iv)).has_value());
}
