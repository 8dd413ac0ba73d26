// RGBA8 pixels on the CPU, bottom row first: a texture read from a model file. The render
// system uploads it when a material that shows it is first drawn.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ModelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
};

}  // namespace engine
