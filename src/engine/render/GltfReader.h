// Reads a glTF 2.0 file into a Model, checking every index and byte range it follows.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Model;

// Null, with `error` saying what is wrong, for a missing, malformed or unsupported file.
std::shared_ptr<Model> ReadGltf(const std::filesystem::path& file, std::string& error);

}  // namespace engine
