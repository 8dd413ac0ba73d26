// What the fuzz targets share: the input as text, a file of this process's own for readers that
// take a path, and a silent log, since every bad input is logged and the log would drown the run.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"

namespace fuzz {

inline std::string Text(const uint8_t* bytes, size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

// A folder for this process, made empty on first use.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("orvo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// `name` in Folder(), holding exactly the bytes; anything else there is removed first.
inline std::filesystem::path WriteFile(const std::string& name, const uint8_t* bytes, size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        std::filesystem::remove_all(entry);
    const std::filesystem::path path = Folder() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
    return path;
}

inline void SilenceLog() {
    static const bool silenced = (engine::Log::SetSink([](engine::LogLevel, const std::string&) {}), true);
    (void)silenced;
}

// A broken promise of a reader: libFuzzer keeps the input as a find.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzz
