// tinygltf as every file of the program includes it: without an image reader of its own, since
// model images decode through Bitmap. Include this instead of <tiny_gltf.h>, so all files agree.
#pragma once

#define TINYGLTF_NO_STB_IMAGE
#include <tiny_gltf.h>
