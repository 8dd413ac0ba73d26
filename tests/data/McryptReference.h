// libmcrypt's "rijndael-256" as an independent implementation to check ours against (tests only).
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

std::vector<uint8_t> FromHex(const std::string& hex);
std::vector<uint8_t> Sequence(size_t count, uint8_t first = 0);

}  // namespace test
