// The program's icon: one 32 × 32 pixel map, black with a red band-pass peak, read into RGB
// pixels. The window, the program file's .ico and the PNG icons are all made from it.
#pragma once

#include <cstdint>
#include <vector>

namespace resources {

// Row-major, top row first, three bytes (red, green, blue) a pixel; fully opaque.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// The 32 × 32 icon as drawn.
RgbImage IconPicture();

// The icon at size × size by nearest sampling: output pixel x takes source pixel
// floor(x·32/size), the same for rows. Multiples of 32 replicate each pixel exactly.
// A size below 1 gives an empty image.
RgbImage ScaledIcon(int size);

}  // namespace resources
