// The one translation unit that holds tinygltf's code; stb's code lives in StbImplementation.cpp.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/TinyGltf.h"
