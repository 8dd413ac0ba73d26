// Writes a model draft as a binary glTF 2.0 file (.glb), turning this engine's left-handed space
// into glTF's right-handed one (x mirrored).
#pragma once

#include <filesystem>

#include "ModelDraft.h"

namespace models {

// False (with a message on standard error) if the file could not be written.
bool WriteGlb(const ModelDraft& draft, const std::filesystem::path& file);

}  // namespace models
