// libmcrypt's "rijndael-256" and OpenSSL as an independent implementation of the save format to check
// ours against (tests only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// `data` must be a whole number of 32-byte blocks; mcrypt adds no padding. `iv` is ignored for "ecb".
std::vector<uint8_t> McryptEncrypt(const std::string& mode, const std::vector<uint8_t>& key,
                                   const std::vector<uint8_t>& iv, std::vector<uint8_t> data);
std::vector<uint8_t> McryptDecrypt(const std::string& mode, const std::vector<uint8_t>& key,
                                   const std::vector<uint8_t>& iv, std::vector<uint8_t> data);

std::vector<uint8_t> DeriveKey(const std::string& pass, const std::vector<uint8_t>& salt);  // PBKDF2
std::string ToBase64(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> FromBase64(const std::string& text);
// A save text made without our cipher, with a fixed salt and IV, so a wrong pass phrase fails the
// same way on every run (with random ones the padding passes by chance about once in 256).
std::string ReferenceSeal(const std::string& plain, const std::string& pass);

std::vector<uint8_t> FromHex(const std::string& hex);
std::vector<uint8_t> Sequence(size_t count, uint8_t first = 0);

}  // namespace test
