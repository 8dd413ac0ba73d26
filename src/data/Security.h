// The string cipher of the save file: Base64 of a 32-byte salt, a 32-byte IV and the Rijndael-256-CBC
// ciphertext of the text, keyed by PBKDF2-HMAC-SHA1 of the pass phrase. Salt and IV are new each call,
// so encrypting the same text twice gives different results.
//
//   SecurityResult sealed = Security::Encrypt(json, settings.passPhrase);
//   SecurityResult opened = Security::Decrypt(*sealed.text, settings.passPhrase);
//   if (!opened) Log::Warning(Format("{0}: {1}", path, opened.error));
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

// Either the text or, when it is empty, a message saying what was wrong (never the pass phrase).
struct SecurityResult {
    std::optional<std::string> text;
    std::string error;

    explicit operator bool() const { return text.has_value(); }
};

class Security {
public:
    static constexpr int Keysize = 256;  // bits of the derived key
    static constexpr int DerivationIterations = 1000;
    // Far beyond any save: a longer text is refused rather than worked through.
    static constexpr size_t MaxTextSize = size_t(16) << 20;  // bytes

    // Fails only when the system gives no random bytes or the text is absurdly long.
    static SecurityResult Encrypt(std::string_view plainText, std::string_view passPhrase);
    // Fails on bad Base64, input too short for salt, IV and one block, a ciphertext that is not whole
    // blocks, or bad padding (what a wrong pass phrase gives). The bytes come back as they were
    // encrypted; checking them as UTF-8 is the JSON reader's part.
    static SecurityResult Decrypt(std::string_view cipherText, std::string_view passPhrase);
};

}  // namespace Orvo
