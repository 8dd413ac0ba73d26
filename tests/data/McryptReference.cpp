/*
 * Builds and opens save texts with libmcrypt and OpenSSL, so that tests can compare the game's own
 * cipher, key derivation and Base64 with other implementations. Both cipher directions share one
 * routine, and ReferenceSeal chains the pieces: pad, derive the key, encrypt, put salt and IV in
 * front, encode.
 */
#include "data/McryptReference.h"

#include <mcrypt.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace test {

namespace {
// `data` is taken by value and transformed in place, so the caller's bytes stay as they were.
std::vector<uint8_t> Run(bool encrypt, const std::string& mode, const std::vector<uint8_t>& key,
                         const std::vector<uint8_t>& iv, std::vector<uint8_t> data) {
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                   const_cast<char*>(mode.c_str()), nullptr);
    if (td == MCRYPT_FAILED) throw std::runtime_error("mcrypt has no rijndael-256 " + mode);
    // mcrypt takes pointers to non-const bytes, hence the copies.
    std::vector<uint8_t> k = key, v = iv;
    if (mcrypt_generic_init(td, k.data(), int(k.size()), v.empty() ? nullptr : v.data()) < 0) {
        mcrypt_module_close(td);
        throw std::runtime_error("mcrypt refused the key or IV");
    }
    // The result is kept until the module is closed, so a failure does not leak the handle.
    const int failed = encrypt ? mcrypt_generic(td, data.data(), int(data.size()))
                               : mdecrypt_generic(td, data.data(), int(data.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    if (failed != 0) throw std::runtime_error("mcrypt failed");
    return data;
}
}  // namespace

std::vector<uint8_t> McryptEncrypt(const std::string& mode, const std::vector<uint8_t>& key,
                                   const std::vector<uint8_t>& iv, std::vector<uint8_t> data) {
    return Run(true, mode, key, iv, std::move(data));
}

std::vector<uint8_t> McryptDecrypt(const std::string& mode, const std::vector<uint8_t>& key,
                                   const std::vector<uint8_t>& iv, std::vector<uint8_t> data) {
    return Run(false, mode, key, iv, std::move(data));
}

std::string ToBase64(const std::vector<uint8_t>& bytes) {
    // Four characters for every started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. Four bytes need 9, and the resize then drops the NUL to leave 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()))));
    return text;
}

std::vector<uint8_t> FromBase64(const std::string& text) {
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, of which 1 is real. "==" is
    // tested first because such a text also ends with '='.
    bytes.resize(size_t(n) - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

std::vector<uint8_t> DeriveKey(const std::string& pass, const std::vector<uint8_t>& salt) {
    std::vector<uint8_t> key(32);
    PKCS5_PBKDF2_HMAC_SHA1(pass.data(), int(pass.size()), salt.data(), int(salt.size()), 1000, 32,
                           key.data());
    return key;
}

std::string ReferenceSeal(const std::string& plain, const std::string& pass) {
    const std::vector<uint8_t> salt = Sequence(32, 0x11), iv = Sequence(32, 0x77);
    std::vector<uint8_t> padded(plain.begin(), plain.end());
    // Padding is always added, each byte holding its length: 5 bytes grow to 32 with 27 times 27,
    // and 32 bytes grow to 64 with 32 times 32.
    padded.resize(padded.size() / 32 * 32 + 32, uint8_t(32 - plain.size() % 32));
    std::vector<uint8_t> bytes = salt;
    bytes.insert(bytes.end(), iv.begin(), iv.end());
    const std::vector<uint8_t> sealed = McryptEncrypt("cbc", DeriveKey(pass, salt), iv, padded);
    bytes.insert(bytes.end(), sealed.begin(), sealed.end());
    return ToBase64(bytes);
}

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    // Two digits make a byte; an odd last digit is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<uint8_t> Sequence(size_t count, uint8_t first) {
    std::vector<uint8_t> bytes(count);
    // Values wrap after 255, so a start of 250 continues 255, 0, 1.
    for (size_t i = 0; i < count; ++i) bytes[i] = uint8_t(first + i);
    return bytes;
}

}  // namespace test
