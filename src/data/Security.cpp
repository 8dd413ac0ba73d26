#include "data/Security.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/Rijndael256.h"
#include "engine/Log.h"

namespace Orvo {

namespace {

constexpr size_t SaltSize = 32;
constexpr size_t IvSize = Rijndael256::BlockSize;

std::optional<Rijndael256::Key> DeriveKey(std::string_view passPhrase, const uint8_t* salt) {
    static_assert(Security::Keysize / 8 == Rijndael256::KeySize);
    Rijndael256::Key key;
    if (passPhrase.size() > Security::MaxTextSize ||
        PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), int(passPhrase.size()), salt, int(SaltSize),
                               Security::DerivationIterations, int(key.size()), key.data()) != 1) {
        return std::nullopt;
    }
    return key;
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard Base64: whole quads, the alphabet only, "=" only as the last one or two characters.
// EVP_DecodeBlock alone would skip whitespace and keep the padding's zero bytes.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text, std::string& error) {
    if (text.size() % 4 != 0) {
        error = engine::Format("not Base64: length {0} is not a multiple of 4", text.size());
        return std::nullopt;
    }
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const auto bad = std::find_if_not(text.begin(), text.end() - padding, IsBase64Letter);
    if (bad != text.end() - padding) {
        error = engine::Format("not Base64: unexpected character at offset {0}", bad - text.begin());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (decoded < 0 || size_t(decoded) != bytes.size()) {
        error = "not Base64";
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock ends with a NUL
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
    text.resize(size_t(written));
    return text;
}

SecurityResult Failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

SecurityResult Security::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    if (plainText.size() > MaxTextSize) {
        return Failure(engine::Format("text of {0} bytes is too long", plainText.size()));
    }
    std::vector<uint8_t> bytes(SaltSize + IvSize);
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) return Failure("the system gave no random bytes");
    std::optional<Rijndael256::Key> key = DeriveKey(passPhrase, bytes.data());
    if (!key) return Failure("key derivation failed");
    Rijndael256::Block iv;
    std::memcpy(iv.data(), bytes.data() + SaltSize, IvSize);
    const std::vector<uint8_t> sealed = Rijndael256(*key).EncryptCbc(
        {reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size()}, iv);
    OPENSSL_cleanse(key->data(), key->size());
    bytes.insert(bytes.end(), sealed.begin(), sealed.end());
    return {EncodeBase64(bytes), {}};
}

SecurityResult Security::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    if (cipherText.size() > MaxTextSize) {
        return Failure(engine::Format("text of {0} bytes is too long", cipherText.size()));
    }
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = DecodeBase64(cipherText, error);
    if (!bytes) return Failure(error);
    constexpr size_t header = SaltSize + IvSize;
    if (bytes->size() < header + Rijndael256::BlockSize) {
        return Failure(engine::Format("too short: {0} bytes, less than salt, IV and one block ({1})",
                                      bytes->size(), header + Rijndael256::BlockSize));
    }
    if ((bytes->size() - header) % Rijndael256::BlockSize != 0) {
        return Failure(engine::Format("ciphertext of {0} bytes is not a whole number of {1}-byte blocks",
                                      bytes->size() - header, Rijndael256::BlockSize));
    }
    std::optional<Rijndael256::Key> key = DeriveKey(passPhrase, bytes->data());
    if (!key) return Failure("key derivation failed");
    Rijndael256::Block iv;
    std::memcpy(iv.data(), bytes->data() + SaltSize, IvSize);
    const std::optional<std::vector<uint8_t>> plain =
        Rijndael256(*key).DecryptCbc(std::span(*bytes).subspan(header), iv);
    OPENSSL_cleanse(key->data(), key->size());
    if (!plain) return Failure("bad padding: wrong pass phrase or damaged data");
    return {std::string(plain->begin(), plain->end()), {}};
}

}  // namespace Orvo
