// PNG and ICO encoders: bytes are appended in the order the formats lay them down, PNG
// numbers big-endian with CRC-32 and Adler-32 checks, ICO numbers little-endian.
#include "resources/pictures/image_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

Bytes IcoFile(const RgbImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t maskStride = (width + 31) / 32 * 4;  // 1 bit a pixel, rows of 32 bits
    constexpr std::uint32_t infoHeaderSize = 40;
    const std::uint32_t pixelBytes = width * height * 4 + maskStride * height;
    const std::uint32_t bitmapSize = infoHeaderSize + pixelBytes;
    constexpr std::uint32_t directorySize = 6 + 16;

    Bytes ico;
    // ICONDIR: reserved, type 1 (icon), one image.
    LittleEndian16(ico, 0);
    LittleEndian16(ico, 1);
    LittleEndian16(ico, 1);
    // ICONDIRENTRY: 256 is written as 0; no palette; 1 plane, 32 bits a pixel.
    ico.insert(ico.end(),
               {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height), 0, 0});
    LittleEndian16(ico, 1);
    LittleEndian16(ico, 32);
    LittleEndian32(ico, bitmapSize);
    LittleEndian32(ico, directorySize);

    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask together.
    LittleEndian32(ico, infoHeaderSize);
    LittleEndian32(ico, width);
    LittleEndian32(ico, height * 2);
    LittleEndian16(ico, 1);
    LittleEndian16(ico, 32);
    LittleEndian32(ico, 0);  // BI_RGB
    LittleEndian32(ico, pixelBytes);
    for (int k = 0; k < 4; ++k) LittleEndian32(ico, 0);  // resolution, palette sizes

    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p =
                image.rgb.data() +
                (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
            ico.insert(ico.end(), {p[2], p[1], p[0], 255});
        }
    }
    ico.insert(ico.end(), static_cast<std::size_t>(maskStride) * height, 0);  // every pixel shown
    return ico;
}

}  // namespace resources
