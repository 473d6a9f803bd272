// Icon files from RGB pixels, with no library: a PNG of uncompressed deflate blocks and a
// Windows ICO of 32-bit and 16-colour images. Each gives the file's bytes; writing them is the
// caller's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/pictures/icon.h"

namespace resources {

// 8-bit RGB PNG: IHDR, one IDAT holding a zlib stream of stored blocks, IEND.
std::vector<std::uint8_t> PngFile(const RgbImage& image);

// The Windows 16-colour palette, in the order of its indices: black, the eight dark colours,
// grey, then the eight bright ones (red is 9) ending with white.
struct PaletteColour {
    std::uint8_t red, green, blue;
};
extern const std::array<PaletteColour, 16> Windows16Colours;

// One image of an ICO: 32 bits a pixel (BGRA, alpha 255) or 4 (indices into Windows16Colours,
// which every pixel must be one of).
struct IcoImage {
    RgbImage image;
    int bitsPerPixel = 32;
};

// ICO with one entry per image, in the given order: bottom-up bitmaps with an all-clear AND
// mask, so every pixel shows. Width and height up to 256. Throws std::invalid_argument for a
// depth other than 4 or 32, a size out of range, or a 4-bit pixel outside the palette.
std::vector<std::uint8_t> IcoFile(const std::vector<IcoImage>& images);

// The program file's icon: the map at 32 × 32 and sampled to 16, 20, 24, 48 and 256 pixels
// (ScaledIcon), the sizes Windows asks for from 100 % to 200 % and for its large views; all in
// 32 bits, 32 and 16 also in 16 colours; the 32 × 32 32-bit image first.
std::vector<std::uint8_t> ProgramIconFile();

}  // namespace resources
