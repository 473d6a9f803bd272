// The icon as one peak and its named pixels, its resampled sizes, and the PNG and ICO encoders
// read back by small decoders of their own, with their own CRC-32, Adler-32 and palette.
#include "resources/pictures/icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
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

// The red columns of a row, in order.
std::vector<int> RedColumns(const RgbImage& image, int row) {
    std::vector<int> columns;
    for (int x = 0; x < image.width; ++x)
        if (Pixel(image, x, row) == red) columns.push_back(x);
    return columns;
}

// A peak like a band-pass response, red on black: mirror-symmetric about the centre line, one
// stroke two pixels wide from the apex down to feet that reach both edges, the flanks moving
// out row by row and never back in, and four black rows below.
TEST(IconPicture, IsOnePeakFromTheApexToTheEdges) {
    const RgbImage icon = resources::IconPicture();
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    ASSERT_EQ(icon.rgb.size(), 32u * 32u * 3u);
    int left = 16;  // the left flank's outer column so far
    for (int y = 0; y < 32; ++y) {
        SCOPED_TRACE(testing::Message() << "row " << y);
        for (int x = 0; x < 32; ++x) {
            ASSERT_TRUE(Pixel(icon, x, y) == red || Pixel(icon, x, y) == black) << "column " << x;
            EXPECT_EQ(Pixel(icon, x, y), Pixel(icon, 31 - x, y)) << "column " << x;
        }
        const std::vector<int> columns = RedColumns(icon, y);
        if (y >= 28) {
            EXPECT_TRUE(columns.empty());
            continue;
        }
        ASSERT_FALSE(columns.empty());
        // Each row touches the one above it: the stroke is unbroken.
        if (y > 0) {
            const std::vector<int> above = RedColumns(icon, y - 1);
            EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](int x) {
                return std::find(above.begin(), above.end(), x) != above.end() ||
                       std::find(above.begin(), above.end(), x + 1) != above.end() ||
                       std::find(above.begin(), above.end(), x - 1) != above.end();
            }));
        }
        // Between the apex and the feet each flank is a stroke two pixels wide.
        if (y >= 2 && y <= 23) {
            ASSERT_EQ(columns.size(), 4u);
            EXPECT_EQ(columns[1], columns[0] + 1);
        }
        EXPECT_LE(columns.front(), left);
        EXPECT_GE(columns.front(), left - 2);
        left = columns.front();
    }
    EXPECT_EQ(RedColumns(icon, 0), (std::vector<int>{15, 16}));  // the apex
    EXPECT_EQ(left, 0);  // the feet at the edges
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

// Another size takes, for each pixel, the source pixel its top-left corner falls on: at 16
// every second one, at 24 three of every four, at 48 each and every second one twice.
TEST(ScaledIcon, SmallerSizesTakeTheSourcePixelTheyStartOn) {
    struct Case {
        int size, row;
        std::vector<int> redColumns;
    };
    const Case cases[] = {
        {16, 1, {7, 9}},        // source row 2: 13, 14 and 17, 18
        {16, 12, {1, 14, 15}},  // source row 24: 1 to 3 and 28 to 30
        {16, 13, {0, 15}},      // source row 26: 0, 1 and 30, 31
        {16, 14, {}},           // source row 28
        {24, 18, {1, 2, 21, 22, 23}},  // source row 24: 1 to 3 and 28 to 30
        {24, 19, {0, 1, 2, 21, 22, 23}},  // source row 25: 0 to 3 and 28 to 31
        {24, 20, {0, 1, 23}},   // source row 26: 0, 1 and 30, 31
        {48, 0, {23, 24, 25}},  // source row 0: 15 and 16
        {48, 37, {2, 3, 4, 5, 42, 43, 44, 45, 46}},  // source row 24
        {48, 42, {}},           // source row 28
        {64, 50, {0, 1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63}},  // source row 25
    };
    for (const Case& c : cases) {
        const RgbImage scaled = resources::ScaledIcon(c.size);
        ASSERT_EQ(scaled.width, c.size);
        ASSERT_EQ(scaled.height, c.size);
        ASSERT_EQ(scaled.rgb.size(), static_cast<std::size_t>(c.size * c.size * 3));
        EXPECT_EQ(RedColumns(scaled, c.row), c.redColumns) << "size " << c.size << " row " << c.row;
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

// The Windows 16-colour palette as a DIB of 4 bits a pixel indexes it.
constexpr Rgb windows16[16] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

struct DecodedIcon {
    // From the directory entry.
    int entryWidth = 0, entryHeight = 0, colourCount = 0, planes = 0, bitCount = 0;
    // From the bitmap.
    int headerBitCount = 0;
    std::vector<Rgb> palette;
    bool opaque = true;  // alpha 255 in every 32-bit pixel
    bool maskClear = true;
    RgbImage image;
};

// Reads back what IcoFile writes: the directory, then per entry a BITMAPINFOHEADER whose height
// counts colour and mask, the palette of a 4-bit image, bottom-up rows padded to 32 bits.
std::vector<DecodedIcon> DecodeIco(const Bytes& ico) {
    EXPECT_EQ(Little16(ico, 0), 0u);
    EXPECT_EQ(Little16(ico, 2), 1u) << "type icon";
    const std::uint32_t count = Little16(ico, 4);
    std::vector<DecodedIcon> icons;
    std::size_t expectedOffset = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        DecodedIcon d;
        d.entryWidth = ico.at(entry) == 0 ? 256 : ico[entry];
        d.entryHeight = ico.at(entry + 1) == 0 ? 256 : ico[entry + 1];
        d.colourCount = ico.at(entry + 2);
        EXPECT_EQ(ico.at(entry + 3), 0) << "reserved";
        d.planes = static_cast<int>(Little16(ico, entry + 4));
        d.bitCount = static_cast<int>(Little16(ico, entry + 6));
        const std::uint32_t size = Little32(ico, entry + 8);
        const std::uint32_t at = Little32(ico, entry + 12);
        EXPECT_EQ(at, expectedOffset) << "bitmaps follow each other";
        expectedOffset = at + size;

        EXPECT_EQ(Little32(ico, at), 40u) << "BITMAPINFOHEADER";
        const auto w = Little32(ico, at + 4);
        const auto h2 = Little32(ico, at + 8);
        EXPECT_EQ(w, static_cast<std::uint32_t>(d.entryWidth));
        EXPECT_EQ(h2, 2u * static_cast<std::uint32_t>(d.entryHeight)) << "bitmap and mask";
        EXPECT_EQ(Little16(ico, at + 12), 1u) << "planes";
        d.headerBitCount = static_cast<int>(Little16(ico, at + 14));
        EXPECT_EQ(Little32(ico, at + 16), 0u) << "BI_RGB";
        const std::uint32_t colours = Little32(ico, at + 32);
        const std::uint32_t paletteSize = d.headerBitCount == 4 ? (colours ? colours : 16) : colours;
        std::size_t p = at + 40;
        for (std::uint32_t k = 0; k < paletteSize; ++k, p += 4)
            d.palette.push_back({ico.at(p + 2), ico.at(p + 1), ico.at(p)});

        const std::uint32_t h = h2 / 2;
        const auto bits = static_cast<std::uint32_t>(d.headerBitCount);
        const std::uint32_t stride = (w * bits + 31) / 32 * 4;
        const std::uint32_t maskStride = (w + 31) / 32 * 4;
        EXPECT_EQ(size, 40 + 4 * paletteSize + (stride + maskStride) * h);
        EXPECT_EQ(Little32(ico, at + 20), (stride + maskStride) * h) << "image size";
        d.image = {static_cast<int>(w), static_cast<int>(h),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
        for (std::uint32_t row = 0; row < h; ++row) {
            const std::size_t line = p + static_cast<std::size_t>(h - 1 - row) * stride;
            for (std::uint32_t x = 0; x < w; ++x) {
                Rgb colour{};
                if (bits == 32) {
                    const std::size_t q = line + 4 * x;
                    colour = {ico.at(q + 2), ico.at(q + 1), ico.at(q)};
                    d.opaque = d.opaque && ico[q + 3] == 255;
                } else {
                    const std::uint8_t byte = ico.at(line + x / 2);
                    const std::size_t index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
                    colour = d.palette.at(index);
                }
                const std::size_t q = (static_cast<std::size_t>(row) * w + x) * 3;
                d.image.rgb[q] = colour.r;
                d.image.rgb[q + 1] = colour.g;
                d.image.rgb[q + 2] = colour.b;
            }
        }
        const std::size_t mask = p + static_cast<std::size_t>(stride) * h;
        for (std::size_t k = mask; k < mask + static_cast<std::size_t>(maskStride) * h; ++k)
            d.maskClear = d.maskClear && ico.at(k) == 0;
        icons.push_back(std::move(d));
    }
    EXPECT_EQ(expectedOffset, ico.size()) << "nothing after the last bitmap";
    return icons;
}

// The icon of the program file: the map at 32 and 16 pixels in 32 bits and in 16 colours, and
// at 20, 24, 48 and 256 in 32 bits.
TEST(ProgramIconFile, HoldsTheMapFrom16To256Pixels) {
    struct Entry {
        int size, colourCount, bitCount;
    };
    const Entry expected[] = {{32, 0, 32}, {32, 16, 4}, {16, 0, 32}, {16, 16, 4},
                              {20, 0, 32}, {24, 0, 32}, {48, 0, 32}, {256, 0, 32}};
    const std::vector<DecodedIcon> icons = DecodeIco(resources::ProgramIconFile());
    ASSERT_EQ(icons.size(), std::size(expected));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const DecodedIcon& icon = icons[i];
        const Entry& e = expected[i];
        SCOPED_TRACE(std::to_string(e.size) + " pixels, " + std::to_string(e.bitCount) + " bits");
        EXPECT_EQ(icon.entryWidth, e.size);
        EXPECT_EQ(icon.entryHeight, e.size);
        EXPECT_EQ(icon.colourCount, e.colourCount);
        EXPECT_EQ(icon.planes, 1);
        EXPECT_EQ(icon.bitCount, e.bitCount);
        EXPECT_EQ(icon.headerBitCount, e.bitCount);
        EXPECT_TRUE(icon.maskClear) << "fully opaque";
        EXPECT_TRUE(icon.opaque);
        if (e.bitCount == 4) {
            ASSERT_EQ(icon.palette.size(), 16u);
            for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(icon.palette[k], windows16[k]) << k;
        } else {
            EXPECT_TRUE(icon.palette.empty());
        }
        // The 32-pixel images are the icon itself, the others the icon at their size, read
        // back pixel for pixel at either depth.
        const RgbImage drawn = resources::ScaledIcon(e.size);
        for (int y = 0; y < e.size; ++y)
            for (int x = 0; x < e.size; ++x)
                ASSERT_EQ(Pixel(icon.image, x, y), Pixel(drawn, x, y)) << "x " << x << " y " << y;
    }
}

TEST(IcoFile, ReadsBackAsTheSamePixelsAtEachDepth) {
    // Every palette colour once in a 4-bit image of odd width, whose rows end half a byte in.
    RgbImage allColours{5, 4, {}};
    for (int k = 0; k < 20; ++k) {
        const Rgb c = windows16[k % 16];
        allColours.rgb.insert(allColours.rgb.end(), {c.r, c.g, c.b});
    }
    struct Case {
        const char* what;
        std::vector<resources::IcoImage> images;
    };
    const Case cases[] = {
        {"32-bit gradient", {{Gradient(3, 2), 32}}},
        {"32-bit, mask rows of two words", {{Gradient(33, 33), 32}}},
        {"256 pixels, written as 0", {{resources::ScaledIcon(256), 32}}},
        {"16 colours, odd width", {{allColours, 4}}},
        {"16 colours, 1 pixel", {{resources::ScaledIcon(1), 4}}},
        {"mixed", {{resources::ScaledIcon(48), 4}, {Gradient(7, 9), 32}, {allColours, 4}}},
        {"no image", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<DecodedIcon> icons = DecodeIco(resources::IcoFile(c.images));
        ASSERT_EQ(icons.size(), c.images.size());
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const resources::IcoImage& in = c.images[i];
            EXPECT_EQ(icons[i].entryWidth, in.image.width);
            EXPECT_EQ(icons[i].entryHeight, in.image.height);
            EXPECT_EQ(icons[i].bitCount, in.bitsPerPixel);
            EXPECT_EQ(icons[i].colourCount, in.bitsPerPixel == 4 ? 16 : 0);
            EXPECT_EQ(icons[i].image.rgb, in.image.rgb);
            EXPECT_TRUE(icons[i].maskClear);
            EXPECT_TRUE(icons[i].opaque);
        }
    }
}

TEST(IcoFile, RefusesWhatAnIconCannotHold) {
    RgbImage orange{1, 1, {255, 128, 0}};
    RgbImage tooWide = resources::ScaledIcon(1);
    tooWide.width = 257;
    tooWide.rgb.resize(257 * 3);
    struct Case {
        const char* what;
        resources::IcoImage image;
    };
    const Case cases[] = {
        {"a colour outside the 16", {orange, 4}},
        {"8 bits a pixel", {resources::IconPicture(), 8}},
        {"24 bits a pixel", {resources::IconPicture(), 24}},
        {"wider than 256", {tooWide, 32}},
        {"empty", {resources::ScaledIcon(0), 32}},
        {"fewer bytes than pixels", {RgbImage{2, 2, {0, 0, 0}}, 32}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(resources::IcoFile({c.image}), std::invalid_argument) << c.what;
}

}  // namespace
