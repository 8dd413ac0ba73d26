// orvo-models: writes the game's low-poly models as glTF files.
//
//   build/orvo-models [OUTPUT_FOLDER]     (default: assets/Models of the source tree)
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Catalogue.h"
#include "GltfWriter.h"

// Builds each entry of the catalogue and writes it as a .glb file, plus a second one ending in
// _far when the entry has a far builder. A model that fails is counted and the rest are still
// written. The exit status is 2 for a wrong command line and 1 for a missing folder or any
// failure.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: orvo-models [OUTPUT_FOLDER]\n");
        return 2;
    }
    const std::filesystem::path folder =
        argc == 2 ? argv[1] : std::filesystem::path(ORVO_SOURCE_ASSETS) / "Models";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "orvo-models: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    int failed = 0, written = 0;
    for (const models::Entry& entry : models::Catalogue()) {
        try {
            // An exception here also skips the far model, and the entry then counts as one
            // failure.
            models::WriteGlb(entry.build(), folder / (entry.file + ".glb")) ? ++written : ++failed;
            if (entry.far)
                models::WriteGlb(entry.far(), folder / (entry.file + "_far.glb")) ? ++written : ++failed;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orvo-models: %s: %s\n", entry.file.c_str(), e.what());
            ++failed;
        }
    }
    std::printf("orvo-models: wrote %d models to %s\n", written, folder.c_str());
    return failed ? 1 : 0;
}
