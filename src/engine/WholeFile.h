// A file read whole, or why the system would not give it. Only what was really read may be judged
// damaged: a file that could not be read says nothing about what is in it, and must be left alone.
//
//   const WholeFile file = ReadWholeFile(path, 16 << 20);
//   if (file.fault == WholeFileFault::Unreadable) ...;  // file.error names the file and the reason
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class WholeFileFault {
    None,
    Missing,     // no file there
    Unreadable,  // there, but the system gave no bytes (no permission, an I/O error, not a file)
    TooLarge,    // more than the limit: read no further
};

struct WholeFile {
    WholeFileFault fault = WholeFileFault::None;
    std::string text;  // the bytes read; empty on any fault
    // Names the file and the fault: "FILE: no such file", "FILE: cannot be read: ...",
    // "FILE: 20971520 bytes is too large".
    std::string error;
};

// Follows symbolic links.
WholeFile ReadWholeFile(const std::filesystem::path& path, size_t limit);

}  // namespace engine
