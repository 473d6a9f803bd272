// The icon against its drawing rules, its resampled sizes, and the PNG and ICO encoders
// read back by small decoders of their own, with their own CRC-32 and Adler-32.
#include "resources/pictures/icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/pictures/image_files.h"

namespace {

using resources::RgbImage;
using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb Pixel(const RgbImage& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

constexpr Rgb black{0, 0, 0};
constexpr Rgb red{255, 0, 0};

// The drawing is mirror-symmetric about the centre line, so the rule is given for the left
// half only, as a column range per row: apex, flanks widening one column every two rows,
// feet to the edge.
bool ExpectedRed(int row, int column) {
    const int c = std::min(column, 31 - column);
    if (row == 0) return c == 15;
    if (row == 1) return c >= 14;
    if (row <= 23) {
        const int outer = 13 - (row - 2) / 2;
        return c == outer || c == outer + 1;
    }
    if (row == 24) return c >= 1 && c <= 3;
    if (row == 25) return c <= 3;
    if (row <= 27) return c <= 1;
    return false;
}

TEST(IconPicture, EveryPixelFollowsTheDrawing) {
    const RgbImage icon = resources::IconPicture();
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    ASSERT_EQ(icon.rgb.size(), 32u * 32u * 3u);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(Pixel(icon, x, y), ExpectedRed(y, x) ? red : black)
                << "row " << y << " column " << x;
}

TEST(IconPicture, MatchesTheNamedPixels) {
    struct Case {
        int row, column;
        Rgb colour;
    };
    const Case cases[] = {
        {0, 15, red},   {0, 16, red},    {0, 14, black}, {0, 17, black},  {1, 14, red},
        {1, 17, red},   {1, 13, black},  {2, 13, red},   {3, 18, red},    {2, 15, black},
        {22, 3, red},   {23, 4, red},    {22, 27, red},  {23, 28, red},   {23, 2, black},
        {24, 1, red},   {24, 0, black},  {24, 30, red},  {24, 31, black}, {25, 0, red},
        {25, 31, red},  {25, 4, black},  {26, 1, red},   {27, 30, red},   {27, 2, black},
        {28, 0, black}, {31, 31, black},
    };
    const RgbImage icon = resources::IconPicture();
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(icon, c.column, c.row), c.colour)
            << "row " << c.row << " column " << c.column;
}

TEST(ScaledIcon, EveryPixelIsTheNearestSourcePixel) {
    const RgbImage icon = resources::IconPicture();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const RgbImage scaled = resources::ScaledIcon(size);
        ASSERT_EQ(scaled.width, size);
        ASSERT_EQ(scaled.height, size);
        ASSERT_EQ(scaled.rgb.size(), static_cast<std::size_t>(size * size * 3));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(Pixel(scaled, x, y), Pixel(icon, x * 32 / size, y * 32 / size))
                    << "x " << x << " y " << y;
    }
}

TEST(ScaledIcon, MultiplesOf32ReplicateEachPixelIntoABlock) {
    const RgbImage icon = resources::IconPicture();
    for (int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const int block = size / 32;
        const RgbImage scaled = resources::ScaledIcon(size);
        for (int sy = 0; sy < 32; ++sy)
            for (int sx = 0; sx < 32; ++sx)
                for (int k = 0; k < block * block; ++k)
                    ASSERT_EQ(Pixel(scaled, sx * block + k % block, sy * block + k / block),
                              Pixel(icon, sx, sy))
                        << "source x " << sx << " y " << sy;
    }
}

TEST(ScaledIcon, SamplesDownByFlooringNotRounding) {
    // The apex, columns 15 and 16 of row 0, seen at the smaller sizes.
    struct Case {
        int size;
        std::vector<int> redColumns;
    };
    const Case cases[] = {{16, {8}}, {24, {12}}, {48, {23, 24, 25}}};
    for (const Case& c : cases) {
        const RgbImage scaled = resources::ScaledIcon(c.size);
        std::vector<int> redColumns;
        for (int x = 0; x < c.size; ++x)
            if (Pixel(scaled, x, 0) == red) redColumns.push_back(x);
        EXPECT_EQ(redColumns, c.redColumns) << "size " << c.size;
    }
}

TEST(ScaledIcon, SizeBelowOneIsEmpty) {
    for (int size : {0, -32}) {
        const RgbImage scaled = resources::ScaledIcon(size);
        EXPECT_EQ(scaled.width, 0);
        EXPECT_EQ(scaled.height, 0);
        EXPECT_TRUE(scaled.rgb.empty());
    }
}

// Distinct bytes in every channel, so that a swapped channel, row or column shows.
RgbImage Gradient(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgb.insert(image.rgb.end(),
                             {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                              static_cast<std::uint8_t>(x * 7 + y * 13 + 1)});
    return image;
}

// Bitwise CRC-32 (ISO 3309), kept apart from the encoder's table.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

std::uint32_t Adler32(const Bytes& data) {
    std::uint64_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a += byte;
        b += a;
    }
    return static_cast<std::uint32_t>((b % 65521) << 16 | (a % 65521));
}

std::uint32_t Big32(const Bytes& d, std::size_t at) {
    return std::uint32_t{d.at(at)} << 24 | std::uint32_t{d.at(at + 1)} << 16 |
           std::uint32_t{d.at(at + 2)} << 8 | d.at(at + 3);
}

std::uint32_t Little16(const Bytes& d, std::size_t at) {
    return d.at(at) | std::uint32_t{d.at(at + 1)} << 8;
}

std::uint32_t Little32(const Bytes& d, std::size_t at) {
    return Little16(d, at) | Little16(d, at + 2) << 16;
}

struct DecodedPng {
    std::vector<std::string> chunkTypes;
    std::size_t storedBlocks = 0;
    RgbImage image;
};

// Reads back what PngFile writes: chunks with their CRCs, an 8-bit RGB header, a zlib
// stream of stored blocks with its Adler-32, scanlines of filter type 0.
DecodedPng DecodePng(const Bytes& png) {
    DecodedPng decoded;
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    Bytes zlib;
    for (std::size_t at = signature.size(); at < png.size();) {
        const std::uint32_t length = Big32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        const Bytes data(png.begin() + at + 8, png.begin() + at + 8 + length);
        EXPECT_EQ(Big32(png, at + 8 + length), Crc32(png.data() + at + 4, length + 4)) << type;
        decoded.chunkTypes.push_back(type);
        if (type == "IHDR") {
            EXPECT_EQ(length, 13u);
            decoded.image.width = static_cast<int>(Big32(data, 0));
            decoded.image.height = static_cast<int>(Big32(data, 4));
            EXPECT_EQ(Bytes(data.begin() + 8, data.end()), (Bytes{8, 2, 0, 0, 0}));
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), data.begin(), data.end());
        }
        at += 12 + length;
    }

    // CMF 0x78: deflate with a 32 KiB window; the header as a 16-bit number is a multiple of 31.
    EXPECT_EQ(zlib.at(0), 0x78);
    EXPECT_EQ((zlib.at(0) * 256 + zlib.at(1)) % 31, 0);
    EXPECT_EQ(zlib.at(1) & 0x20, 0) << "no preset dictionary";
    Bytes raw;
    std::size_t at = 2;
    for (bool final = false; !final;) {
        const std::uint8_t blockHeader = zlib.at(at);
        EXPECT_EQ(blockHeader & 0x06, 0) << "stored block";
        final = blockHeader & 1;
        const std::uint32_t length = Little16(zlib, at + 1);
        EXPECT_EQ(Little16(zlib, at + 3), ~length & 0xFFFF);
        raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
        at += 5 + length;
        ++decoded.storedBlocks;
    }
    EXPECT_EQ(Big32(zlib, at), Adler32(raw));
    EXPECT_EQ(at + 4, zlib.size());

    const std::size_t stride = static_cast<std::size_t>(decoded.image.width) * 3;
    EXPECT_EQ(raw.size(), (stride + 1) * decoded.image.height);
    for (std::size_t row = 0; row + stride < raw.size(); row += stride + 1) {
        EXPECT_EQ(raw[row], 0) << "filter type none";
        decoded.image.rgb.insert(decoded.image.rgb.end(), raw.begin() + row + 1,
                                 raw.begin() + row + 1 + stride);
    }
    return decoded;
}

TEST(PngFile, ReadsBackAsTheSamePixels) {
    struct Case {
        RgbImage image;
        std::size_t storedBlocks;
    };
    const Case cases[] = {
        {Gradient(3, 2), 1},
        {resources::IconPicture(), 1},
        {resources::ScaledIcon(24), 1},
        // 256 rows of 769 bytes need four blocks of at most 65 535 bytes.
        {resources::ScaledIcon(256), 4},
        {Gradient(1, 1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.image.width) + " x " + std::to_string(c.image.height));
        const DecodedPng decoded = DecodePng(resources::PngFile(c.image));
        EXPECT_EQ(decoded.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(decoded.storedBlocks, c.storedBlocks);
        EXPECT_EQ(decoded.image.width, c.image.width);
        EXPECT_EQ(decoded.image.height, c.image.height);
        EXPECT_EQ(decoded.image.rgb, c.image.rgb);
    }
}

TEST(PngFile, EndsWithTheStandardIendChunk) {
    // IEND has no data and so always the same CRC, 0xAE426082.
    const Bytes iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    const Bytes png = resources::PngFile(resources::IconPicture());
    ASSERT_GE(png.size(), iend.size());
    EXPECT_EQ(Bytes(png.end() - 12, png.end()), iend);
}

TEST(IcoFile, HoldsOneBottomUpBgraBitmapWithAClearMask) {
    struct Case {
        RgbImage image;
        std::uint8_t entryWidth, entryHeight;  // 256 is written as 0
        std::uint32_t maskStride;              // bytes per mask row, a whole number of 32-bit words
    };
    const Case cases[] = {
        {resources::IconPicture(), 32, 32, 4},
        {Gradient(3, 2), 3, 2, 4},
        {Gradient(33, 33), 33, 33, 8},
        {resources::ScaledIcon(256), 0, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image.width);
        const auto w = static_cast<std::uint32_t>(c.image.width);
        const auto h = static_cast<std::uint32_t>(c.image.height);
        const Bytes ico = resources::IcoFile(c.image);
        const std::uint32_t bitmapSize = 40 + w * h * 4 + c.maskStride * h;
        ASSERT_EQ(ico.size(), 22 + bitmapSize);

        EXPECT_EQ(Little16(ico, 0), 0u);
        EXPECT_EQ(Little16(ico, 2), 1u) << "type icon";
        EXPECT_EQ(Little16(ico, 4), 1u) << "one image";
        EXPECT_EQ(ico[6], c.entryWidth);
        EXPECT_EQ(ico[7], c.entryHeight);
        EXPECT_EQ(Little16(ico, 10), 1u) << "planes";
        EXPECT_EQ(Little16(ico, 12), 32u) << "bits a pixel";
        EXPECT_EQ(Little32(ico, 14), bitmapSize);
        EXPECT_EQ(Little32(ico, 18), 22u);

        EXPECT_EQ(Little32(ico, 22), 40u);
        EXPECT_EQ(Little32(ico, 26), w);
        EXPECT_EQ(Little32(ico, 30), 2 * h) << "bitmap and mask";
        EXPECT_EQ(Little16(ico, 34), 1u);
        EXPECT_EQ(Little16(ico, 36), 32u);
        EXPECT_EQ(Little32(ico, 38), 0u) << "BI_RGB";

        constexpr std::size_t pixels = 22 + 40;
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) {
                const std::size_t at = pixels + ((h - 1 - y) * w + x) * 4;
                const Rgb expected = Pixel(c.image, static_cast<int>(x), static_cast<int>(y));
                ASSERT_EQ((Rgb{ico[at + 2], ico[at + 1], ico[at]}), expected)
                    << "x " << x << " y " << y;
                ASSERT_EQ(ico[at + 3], 255) << "opaque";
            }
        EXPECT_TRUE(std::all_of(ico.begin() + pixels + w * h * 4, ico.end(), [](std::uint8_t b) {
            return b == 0;
        })) << "every pixel shown";
    }
}

}  // namespace
