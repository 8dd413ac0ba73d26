// Standard Base64 (RFC 4648: "+", "/" and "=" padding), read strictly: whole quads of the alphabet,
// "=" only as the last one or two characters, no whitespace. The URL form ("-" and "_", no
// padding) is read as strictly: only its letters, and no length that no bytes encode to.
//
//   std::string text = EncodeBase64(bytes);
//   std::optional<std::vector<uint8_t>> back = DecodeBase64(text, error);
//   std::string inLink = EncodeBase64Url(bytes);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

std::string EncodeBase64(std::span<const uint8_t> bytes);
// Empty, with the reason in `error`, when `text` is not strict Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text, std::string& error);
std::string EncodeBase64Url(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> DecodeBase64Url(std::string_view text, std::string& error);

}  // namespace Orvo
