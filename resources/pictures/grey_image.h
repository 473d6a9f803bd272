// A grey-scale raster as the pictures are drawn into it: one byte a pixel, 0 black, 255 white.
#pragma once

#include <cstdint>
#include <vector>

namespace resources {

// Row-major, top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace resources
