// The icon's pixel map, '.' black and '#' red, and its reading into RGB pixels, at its own
// size or resampled to the nearest pixel.
#include "resources/pictures/icon.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace resources {
namespace {

constexpr int iconSize = 32;

// A peak two pixels wide like a band-pass response: the apex at the top centre, flanks that
// widen by one column every two rows, feet that reach the edges, four black rows below.
constexpr std::array<std::string_view, iconSize> iconRows = {
    "...............##...............",  //  0
    "..............####..............",  //  1
    ".............##..##.............",  //  2
    ".............##..##.............",  //  3
    "............##....##............",  //  4
    "............##....##............",  //  5
    "...........##......##...........",  //  6
    "...........##......##...........",  //  7
    "..........##........##..........",  //  8
    "..........##........##..........",  //  9
    ".........##..........##.........",  // 10
    ".........##..........##.........",  // 11
    "........##............##........",  // 12
    "........##............##........",  // 13
    ".......##..............##.......",  // 14
    ".......##..............##.......",  // 15
    "......##................##......",  // 16
    "......##................##......",  // 17
    ".....##..................##.....",  // 18
    ".....##..................##.....",  // 19
    "....##....................##....",  // 20
    "....##....................##....",  // 21
    "...##......................##...",  // 22
    "...##......................##...",  // 23
    ".###........................###.",  // 24
    "####........................####",  // 25
    "##............................##",  // 26
    "##............................##",  // 27
    "................................",  // 28
    "................................",  // 29
    "................................",  // 30
    "................................",  // 31
};

constexpr bool WellFormed() {
    for (std::string_view row : iconRows) {
        if (row.size() != iconSize) return false;
        for (char c : row)
            if (c != '.' && c != '#') return false;
    }
    return true;
}
static_assert(WellFormed(), "every icon row holds 32 pixels of '.' or '#'");

}  // namespace

RgbImage IconPicture() { return ScaledIcon(iconSize); }

RgbImage ScaledIcon(int size) {
    RgbImage image;
    if (size < 1) return image;
    image.width = size;
    image.height = size;
    image.rgb.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 3);
    for (int y = 0; y < size; ++y) {
        const std::string_view row = iconRows[static_cast<std::size_t>(y * iconSize / size)];
        for (int x = 0; x < size; ++x) {
            const bool red = row[static_cast<std::size_t>(x * iconSize / size)] == '#';
            image.rgb.insert(image.rgb.end(), {static_cast<std::uint8_t>(red ? 255 : 0), 0, 0});
        }
    }
    return image;
}

}  // namespace resources
