/*
 * Checks the encryption of text under a pass phrase, where the result is Base64 of a 32-byte salt,
 * a 32-byte IV and the padded CBC blocks. Round trips cover Encrypt and Decrypt together, and the
 * mcrypt reference then opens the output of one and feeds the other, so an error that both share
 * would still show. The remaining tests hand Decrypt damaged, cut or wrongly keyed text and expect
 * an error with a reason.
 */
#include "data/Security.h"

#include <gtest/gtest.h>

#include "data/McryptReference.h"
#include "data/SaveSettings.h"

using Orvo::SaveSettings;
using Orvo::Security;
using Orvo::SecurityResult;
using test::DeriveKey;
using test::FromBase64;
using test::McryptDecrypt;
using test::McryptEncrypt;
using test::ReferenceSeal;
using test::Sequence;
using test::ToBase64;

namespace {

const std::string Pass = SaveSettings{}.passPhrase;

}  // namespace

TEST(Security, DefaultPassPhraseIsTheShippedOne) {
    // Existing saves open only under the phrase they were sealed with, so a changed default has to
    // fail here first.
    EXPECT_EQ(Pass, "Kwol7395");
}

TEST(Security, RoundTripsTextOfEveryBlockEdge) {
    const std::string json = R"({"nCoins":120,"characterSkin":"chick","characterSkins":["chick"],"level":7})";
    // Sizes count bytes, not characters: the accented letter takes two bytes in UTF-8.
    for (const std::string& plain :
         {std::string(), std::string("{}"), std::string(31, 'a'), std::string(32, 'b'),
          std::string("{\"characterSkin\":\"h\xc3\xa9ros\"}"), json}) {
        SCOPED_TRACE(plain);
        const SecurityResult sealed = Security::Encrypt(plain, Pass);
        ASSERT_TRUE(sealed) << sealed.error;
        // 64 bytes of salt and IV come before the padded text, so an empty string gives 96 bytes,
        // 31 characters also give 96, and 32 give 128.
        EXPECT_EQ(FromBase64(*sealed.text).size(), 64 + 32 * (plain.size() / 32 + 1));
        EXPECT_EQ(sealed.text->find_first_of("\r\n"), std::string::npos);
        const SecurityResult opened = Security::Decrypt(*sealed.text, Pass);
        ASSERT_TRUE(opened) << opened.error;
        EXPECT_EQ(*opened.text, plain);
    }
}

TEST(Security, SavingTwiceGivesDifferentTextsThatBothOpen) {
    const SecurityResult a = Security::Encrypt("{\"level\":3}", Pass);
    const SecurityResult b = Security::Encrypt("{\"level\":3}", Pass);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a.text, *b.text);
    // Bytes 0 to 31 are the salt and 32 to 63 the IV. Both must be drawn anew for each call, or
    // equal records would give equal files.
    const std::vector<uint8_t> x = FromBase64(*a.text), y = FromBase64(*b.text);
    EXPECT_FALSE(std::equal(x.begin(), x.begin() + 32, y.begin())) << "same salt";
    EXPECT_FALSE(std::equal(x.begin() + 32, x.begin() + 64, y.begin() + 32)) << "same IV";
    EXPECT_EQ(Security::Decrypt(*a.text, Pass).text, Security::Decrypt(*b.text, Pass).text);
}

TEST(Security, FileLayoutMatchesAnIndependentBuild) {
    const std::string json = R"({"nCoins":5,"characterSkin":"","characterSkins":[],"level":1,"extra":"x"})";
    // Reference → ours.
    const SecurityResult opened = Security::Decrypt(ReferenceSeal(json, "other pass"), "other pass");
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(*opened.text, json);

    // Ours → reference: salt, IV, then whole blocks ending in PKCS#7 padding.
    const std::vector<uint8_t> bytes = FromBase64(*Security::Encrypt(json, Pass).text);
    // Salt and IV are stored unencrypted in front. The salt has to be cut out first because
    // DeriveKey needs it before anything can be decrypted.
    const std::vector<uint8_t> salt(bytes.begin(), bytes.begin() + 32),
        iv(bytes.begin() + 32, bytes.begin() + 64);
    const std::vector<uint8_t> plain = McryptDecrypt("cbc", DeriveKey(Pass, salt), iv,
                                                     std::vector<uint8_t>(bytes.begin() + 64, bytes.end()));
    // The JSON has 73 bytes, and 73 % 32 is 9, so 23 bytes of padding bring it to 96.
    const size_t padding = 32 - json.size() % 32;
    // Stops the test on a wrong size, since the slices below would otherwise run past the end.
    ASSERT_EQ(plain.size(), json.size() + padding);
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + json.size()), json);
    // The second vector is built from a count and a value, here 23 bytes of 23.
    EXPECT_EQ(std::vector<uint8_t>(plain.begin() + json.size(), plain.end()),
              std::vector<uint8_t>(padding, padding));
}

TEST(Security, DecryptRejectsMalformedInputWithAReason) {
    const std::string good = *Security::Encrypt(std::string(40, 'x'), Pass).text;  // two blocks
    // Flipping a bit of the second-to-last block flips the same bit of the last padding byte.
    std::vector<uint8_t> bytes = FromBase64(good);
    // The 40 characters pad to 64 bytes, so the whole is 128 bytes and this is index 95, the end
    // of the first cipher block. CBC carries the flip into the last plain byte, turning 24 into
    // 25, while the padding bytes before it still say 24.
    bytes[bytes.size() - 33] ^= 1;
    const std::string tampered = ToBase64(bytes);
    struct Case {
        const char* name;
        std::string text;
        std::string pass;
        const char* reason;
    };
    // Each text is shaped to get past the earlier checks. The line break case drops four
    // characters and adds a newline and three signs, so its length stays a multiple of 4. 95 bytes
    // is one less than the minimum of 64 + 32, while 97 clears the minimum and fails the block
    // rule. Cutting a quad from the 172 characters leaves 126 bytes, 62 of them cipher text.
    const Case cases[] = {
        {"empty", "", Pass, "too short"},
        {"not whole quads", good.substr(0, good.size() - 1), Pass, "multiple of 4"},
        {"character outside the alphabet", "ab!d" + good.substr(4), Pass, "unexpected character at offset 2"},
        {"padding in the middle", "ab=d" + good.substr(4), Pass, "unexpected character"},
        {"line break", good.substr(0, 4) + "\n" + good.substr(4, good.size() - 8) + "===", Pass,
         "unexpected"},
        {"salt and IV only", ToBase64(Sequence(64)), Pass, "too short"},
        {"one byte short of a block", ToBase64(Sequence(95)), Pass, "too short"},
        {"ciphertext not whole blocks", ToBase64(Sequence(64 + 33)), Pass, "whole number of 32-byte blocks"},
        {"truncated by one quad", good.substr(0, good.size() - 4), Pass, "whole number"},
        {"wrong pass phrase", ReferenceSeal("{}", Pass), "Kwol7396", "bad padding"},
        {"tampered padding", tampered, Pass, "bad padding"},
    };
    for (const Case& c : cases) {
        const SecurityResult result = Security::Decrypt(c.text, c.pass);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(result.error.find(c.pass), std::string::npos) << c.name << " leaks the pass phrase";
    }
}

// Every cut of a real save, with and without a damaged last character, fails cleanly (run under
// the sanitizers this also shows nothing is read out of range).
TEST(Security, EveryTruncationOfASaveIsRejected) {
    const std::string good = *Security::Encrypt(std::string(70, 'x'), Pass).text;
    // The full text is left out, as it would open. A cut at 128 characters is the hardest one: it
    // decodes to 96 bytes, a whole block after the header, and only the padding check can refuse
    // it, because the block ends in 'x', which is 120 and above 32.
    for (size_t length = 0; length < good.size(); ++length) {
        for (const bool damage : {false, true}) {
            std::string cut = good.substr(0, length);
            // An asterisk is outside the Base64 alphabet. An empty cut has no last character to
            // replace, so it is tried unchanged both times.
            if (damage && !cut.empty()) cut.back() = '*';
            EXPECT_FALSE(Security::Decrypt(cut, Pass)) << length;
        }
    }
}
