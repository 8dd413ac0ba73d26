// The one translation unit that holds the stb libraries' code.
#define STB_IMAGE_IMPLEMENTATION
// Every picture of the game is a PNG (models embed theirs as PNG too). stb's other decoders are
// left out: on damaged files its JPEG reader indexes past a table and its PNM reader overflows.
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
