/*
 * Seals text into one self-contained Base64 string and opens it again. Both directions derive the
 * key from the pass phrase and the 32 salt bytes at the front, take the IV from the next 32 and
 * run the cipher over the rest. Encrypting and decrypting must therefore agree on this layout and
 * on the iteration count, or existing saves stop opening.
 */
#include "data/Security.h"

#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "data/Base64.h"
#include "data/Pbkdf2.h"
#include "data/Rijndael256.h"
#include "engine/Log.h"

namespace Orvo {

namespace {

constexpr size_t SaltSize = 32;
constexpr size_t IvSize = Rijndael256::BlockSize;

// `salt` must point at SaltSize readable bytes, since no length comes with it. The empty result
// means only that the pass phrase exceeds MaxTextSize.
std::optional<Rijndael256::Key> DeriveKey(std::string_view passPhrase, const uint8_t* salt) {
    static_assert(Security::Keysize / 8 == Rijndael256::KeySize);
    Rijndael256::Key key;
    if (passPhrase.size() > Security::MaxTextSize) return std::nullopt;
    Pbkdf2HmacSha1(passPhrase, {salt, SaltSize}, Security::DerivationIterations, key);
    return key;
}

// The system's cryptographically strong source, which hands out at most 256 bytes a call.
bool RandomBytes(std::span<uint8_t> out) {
    // Asks in pieces of at most 256 bytes, as getentropy fails on larger requests: 600 bytes would
    // go as 256, 256 and 88. After a failure the buffer may be partly filled, so callers must drop
    // it.
    for (size_t at = 0; at < out.size(); at += 256) {
        if (getentropy(out.data() + at, std::min<size_t>(256, out.size() - at)) != 0) return false;
    }
    return true;
}

SecurityResult Failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

SecurityResult Security::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    if (plainText.size() > MaxTextSize) {
        return Failure(engine::Format("text of {0} bytes is too long", plainText.size()));
    }
    // One random fill covers both salt and IV, and this buffer already is the header of the
    // result. The ciphertext is appended to it later.
    std::vector<uint8_t> bytes(SaltSize + IvSize);
    if (!RandomBytes(bytes)) return Failure("the system gave no random bytes");
    std::optional<Rijndael256::Key> key = DeriveKey(passPhrase, bytes.data());
    if (!key) return Failure("key derivation failed");
    Rijndael256::Block iv;
    std::memcpy(iv.data(), bytes.data() + SaltSize, IvSize);
    const std::vector<uint8_t> sealed = Rijndael256(*key).EncryptCbc(
        {reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size()}, iv);
    // explicit_bzero is used because a plain memset on memory that is not read again may be
    // optimised away. The temporary cipher has by now wiped its own round keys at the end of its
    // statement.
    explicit_bzero(key->data(), key->size());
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
    // The minimum is 64 + 32 = 96 bytes: padding adds at least one byte, so even an empty text
    // encrypts to a full block.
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
    // Wiped before the padding result is looked at, so the failure return below leaves no key
    // behind either.
    explicit_bzero(key->data(), key->size());
    if (!plain) return Failure("bad padding: wrong pass phrase or damaged data");
    return {std::string(plain->begin(), plain->end()), {}};
}

}  // namespace Orvo
