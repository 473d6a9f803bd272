// PNG and ICO encoders: bytes are appended in the order the formats lay them down, PNG
// numbers big-endian with CRC-32 and Adler-32 checks, ICO numbers little-endian.
#include "resources/pictures/image_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace resources {
namespace {

using Bytes = std::vector<std::uint8_t>;

void BigEndian32(Bytes& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

void LittleEndian16(Bytes& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
}

void LittleEndian32(Bytes& out, std::uint32_t v) {
    LittleEndian16(out, v & 0xFFFF);
    LittleEndian16(out, v >> 16);
}

// CRC-32 of ISO 3309 (reflected polynomial 0xEDB88320), as PNG chunks carry it.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = crcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

// Length, type, data, then the CRC of type and data.
void Chunk(Bytes& png, std::string_view type, const Bytes& data) {
    BigEndian32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    BigEndian32(png, Crc32(png.data() + start, png.size() - start));
}

// zlib header (deflate, 32 KiB window, no dictionary), stored blocks of at most 65 535
// bytes each with the last one marked final, Adler-32 of the raw data.
Bytes StoredZlib(const Bytes& raw) {
    constexpr std::size_t maxBlock = 0xFFFF;
    Bytes z = {0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(maxBlock, raw.size() - at);
        const bool final = at + length == raw.size();
        z.push_back(final ? 1 : 0);  // BFINAL, BTYPE 00: stored
        LittleEndian16(z, static_cast<std::uint32_t>(length));
        LittleEndian16(z, static_cast<std::uint32_t>(~length & 0xFFFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    BigEndian32(z, Adler32(raw));
    return z;
}

}  // namespace

Bytes PngFile(const RgbImage& image) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    BigEndian32(header, static_cast<std::uint32_t>(image.width));
    BigEndian32(header, static_cast<std::uint32_t>(image.height));
    // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", header);

    // Each scanline behind filter type 0 (none).
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    Bytes scanlines;
    scanlines.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto row =
            image.rgb.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
        scanlines.push_back(0);
        scanlines.insert(scanlines.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    Chunk(png, "IDAT", StoredZlib(scanlines));
    Chunk(png, "IEND", {});
    return png;
}

const std::array<PaletteColour, 16> Windows16Colours = {{
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

namespace {

std::uint8_t PaletteIndex(const std::uint8_t* rgb) {
    for (std::size_t i = 0; i < Windows16Colours.size(); ++i) {
        const PaletteColour& c = Windows16Colours[i];
        if (c.red == rgb[0] && c.green == rgb[1] && c.blue == rgb[2])
            return static_cast<std::uint8_t>(i);
    }
    throw std::invalid_argument("a 16-colour icon pixel outside the Windows palette");
}

// Rows of whole 32-bit words.
std::uint32_t RowBytes(std::uint32_t width, std::uint32_t bits) { return (width * bits + 31) / 32 * 4; }

// The image as an icon resource: BITMAPINFOHEADER (its height counts the colour bitmap and the
// mask together), the palette of a 4-bit image, the colour rows and the AND mask rows, each
// bottom row first.
Bytes IconBitmap(const IcoImage& entry) {
    const RgbImage& image = entry.image;
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const auto bits = static_cast<std::uint32_t>(entry.bitsPerPixel);
    const std::uint32_t colourStride = RowBytes(width, bits);
    const std::uint32_t maskStride = RowBytes(width, 1);
    const std::uint32_t paletteSize = bits == 4 ? 16 : 0;

    Bytes bitmap;
    LittleEndian32(bitmap, 40);
    LittleEndian32(bitmap, width);
    LittleEndian32(bitmap, height * 2);
    LittleEndian16(bitmap, 1);
    LittleEndian16(bitmap, bits);
    LittleEndian32(bitmap, 0);  // BI_RGB
    LittleEndian32(bitmap, (colourStride + maskStride) * height);
    LittleEndian32(bitmap, 0);  // resolution
    LittleEndian32(bitmap, 0);
    LittleEndian32(bitmap, paletteSize);  // colours used
    LittleEndian32(bitmap, 0);            // all of them important
    if (bits == 4)
        for (const PaletteColour& c : Windows16Colours)
            bitmap.insert(bitmap.end(), {c.blue, c.green, c.red, 0});

    for (std::uint32_t y = height; y-- > 0;) {
        const std::size_t rowStart = bitmap.size();
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = image.rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            if (bits == 32) {
                bitmap.insert(bitmap.end(), {p[2], p[1], p[0], 255});
            } else if (x % 2 == 0) {
                bitmap.push_back(static_cast<std::uint8_t>(PaletteIndex(p) << 4));  // left pixel high
            } else {
                bitmap.back() |= PaletteIndex(p);
            }
        }
        bitmap.resize(rowStart + colourStride, 0);
    }
    bitmap.insert(bitmap.end(), static_cast<std::size_t>(maskStride) * height, 0);
    return bitmap;
}

}  // namespace

Bytes IcoFile(const std::vector<IcoImage>& images) {
    std::vector<Bytes> bitmaps;
    for (const IcoImage& entry : images) {
        const RgbImage& image = entry.image;
        if (entry.bitsPerPixel != 4 && entry.bitsPerPixel != 32)
            throw std::invalid_argument("an icon image has 4 or 32 bits a pixel");
        if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256 ||
            image.rgb.size() != static_cast<std::size_t>(image.width) *
                                    static_cast<std::size_t>(image.height) * 3)
            throw std::invalid_argument("an icon image is 1 to 256 pixels a side");
        bitmaps.push_back(IconBitmap(entry));
    }

    Bytes ico;
    // ICONDIR: reserved, type 1 (icon), the number of images.
    LittleEndian16(ico, 0);
    LittleEndian16(ico, 1);
    LittleEndian16(ico, static_cast<std::uint32_t>(images.size()));
    // One ICONDIRENTRY each: 256 is written as 0; the colour count of a palette (0 for none);
    // 1 plane; the bits a pixel; the bitmap's size and place in the file.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IcoImage& entry = images[i];
        ico.insert(ico.end(), {static_cast<std::uint8_t>(entry.image.width),
                               static_cast<std::uint8_t>(entry.image.height),
                               static_cast<std::uint8_t>(entry.bitsPerPixel == 4 ? 16 : 0), 0});
        LittleEndian16(ico, 1);
        LittleEndian16(ico, static_cast<std::uint32_t>(entry.bitsPerPixel));
        LittleEndian32(ico, static_cast<std::uint32_t>(bitmaps[i].size()));
        LittleEndian32(ico, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const Bytes& bitmap : bitmaps) ico.insert(ico.end(), bitmap.begin(), bitmap.end());
    return ico;
}

Bytes ProgramIconFile() {
    const RgbImage large = IconPicture();
    const RgbImage small = ScaledIcon(16);
    std::vector<IcoImage> images = {{large, 32}, {large, 4}, {small, 32}, {small, 4}};
    for (const int size : {20, 24, 48, 256}) images.push_back({ScaledIcon(size), 32});
    return IcoFile(images);
}

}  // namespace resources
