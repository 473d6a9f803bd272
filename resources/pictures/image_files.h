// Icon files from RGB pixels, with no library: a PNG of uncompressed deflate blocks and a
// Windows ICO of one 32-bit image. Both give the file's bytes; writing them is the caller's.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/pictures/icon.h"

namespace resources {

// 8-bit RGB PNG: IHDR, one IDAT holding a zlib stream of stored blocks, IEND.
std::vector<std::uint8_t> PngFile(const RgbImage& image);

// ICO with one entry: a BGRA bitmap, bottom row first, alpha 255, and an all-clear AND mask.
// Width and height up to 256.
std::vector<std::uint8_t> IcoFile(const RgbImage& image);

}  // namespace resources
