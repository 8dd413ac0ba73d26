/*
 * Reads and writes one encrypted text as a whole file, turning what goes wrong into a fault or a
 * message. Reading gets the bytes first and decrypts only when that worked, so a file the system
 * would not give is not reported as damaged. Writing encrypts first, so a failed encryption leaves
 * the disk untouched.
 */
#include "data/SaveFile.h"

#include <utility>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"

namespace Orvo {

namespace {

SaveFileResult Fault(SaveFileFault fault, std::string error) {
    SaveFileResult result;
    result.fault = fault;
    result.error = std::move(error);
    return result;
}

// Only what was really read may be judged damaged.
SaveFileResult ReadBytes(const std::filesystem::path& path, std::string& text) {
    engine::WholeFile file = engine::ReadWholeFile(path, Security::MaxTextSize);
    switch (file.fault) {
        case engine::WholeFileFault::None:
            text = std::move(file.text);
            // The bytes went out through `text`; the result's own text is still empty and converts
            // to false, so the caller must test the fault instead.
            return {};
        case engine::WholeFileFault::Missing:
            return Fault(SaveFileFault::Missing, std::move(file.error));
        case engine::WholeFileFault::Unreadable:
            return Fault(SaveFileFault::Unreadable, std::move(file.error));
        case engine::WholeFileFault::TooLarge:
            return Fault(SaveFileFault::Damaged, std::move(file.error));
    }
    return Fault(SaveFileFault::Unreadable, std::move(file.error));
}

}  // namespace

SaveFileResult SaveFile::Read(const std::filesystem::path& path, std::string_view passPhrase) {
    std::string text;
    SaveFileResult result = ReadBytes(path, text);
    if (result.fault != SaveFileFault::None) return result;
    // Assigns only the base part, the text and error, and leaves `fault` at None for the failure
    // branch to change.
    static_cast<SecurityResult&>(result) = Security::Decrypt(text, passPhrase);
    if (!result) {
        result.fault = SaveFileFault::Damaged;
        result.error = path.string() + ": " + result.error;
    }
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
