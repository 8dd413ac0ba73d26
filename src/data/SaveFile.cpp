/*
 * Puts checks on the path in front of Security's text cipher. Reading tests file type and size
 * before loading any content, then decrypts the whole text in memory. Writing encrypts first and
 * touches the disk only once the sealed text is complete.
 */
#include "data/SaveFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace Orvo {

SecurityResult SaveFile::Read(const std::filesystem::path& path, std::string_view passPhrase) {
    const std::string name = path.string();
    std::error_code ec;
    // The error_code overloads report trouble as false instead of throwing, so a path that cannot
    // be examined ends up as a failed result.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return {std::nullopt, name + (std::filesystem::exists(path, ec) ? ": not a file" : ": no such file")};
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > Security::MaxTextSize) {
        return {std::nullopt,
                ec ? name + ": cannot be read" : engine::Format("{0}: {1} bytes is too large", name, size)};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return {std::nullopt, name + ": cannot be read"};
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SecurityResult result = Security::Decrypt(text, passPhrase);
    if (!result) result.error = name + ": " + result.error;
    return result;
}

std::optional<std::string> SaveFile::Write(const std::filesystem::path& path, std::string_view plainText,
                                           std::string_view passPhrase) {
    const SecurityResult sealed = Security::Encrypt(plainText, passPhrase);
    if (!sealed) return path.string() + ": " + sealed.error;
    if (!engine::WriteFileAtomically(path, *sealed.text)) return path.string() + ": cannot be written";
    return std::nullopt;
}

}  // namespace Orvo
