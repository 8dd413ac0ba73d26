// Fuzzes a model file: the first byte picks binary glTF (odd) or glTF JSON (even) for the rest,
// which either gives a model or an error saying why.
#include "FuzzInput.h"
#include "engine/render/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    fuzz::SilenceLog();
    const auto file = fuzz::WriteFile(bytes[0] & 1 ? "model.glb" : "model.gltf", bytes + 1, size - 1);
    std::string error;
    fuzz::Require(engine::Model::LoadFile(file, error) || !error.empty());
    return 0;
}
