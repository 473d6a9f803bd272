// PassaBanda.exe as Windows reads it: the version record through GetFileVersionInfoW, the icon
// group and its images through LoadImageW and GetDIBits against the icon map, and the
// linked-in manifest. Runs under Wine; PASSABANDA_EXE is the program's path.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "resources/pictures/icon.h"
#include "tests/win32/wine_path.h"

namespace {

std::wstring ProgramPath() { return wine::WindowsPath(PASSABANDA_EXE); }

// Loads the whole version block into record_ before each test. Query returns pointers into that
// buffer, not copies, so a value stays valid only while record_ is neither resized nor destroyed.
class VersionRecord : public testing::Test {
protected:
    void SetUp() override {
        const DWORD size = GetFileVersionInfoSizeW(ProgramPath().c_str(), nullptr);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may count on
        // a filled record_.
        ASSERT_NE(size, 0u) << "no version record, error " << GetLastError();
        record_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(ProgramPath().c_str(), 0, size, record_.data()));
    }

    // The value under path, or nullptr.
    void* Query(const wchar_t* path, UINT* length = nullptr) {
        void* value = nullptr;
        UINT size = 0;
        // A value of length zero counts as absent. The length is in characters for strings under
        // StringFileInfo and in bytes for other values, so callers must read it by the path they
        // asked for.
        if (!VerQueryValueW(record_.data(), path, &value, &size) || size == 0) return nullptr;
        if (length) *length = size;
        return value;
    }

    std::vector<std::uint8_t> record_;
};

TEST_F(VersionRecord, FixedPartIsVersion1000OfAnApplication) {
    // The root path yields the fixed, language-independent structure at the head of the record.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each DWORD packs two 16-bit numbers, the more significant in the high word: 0x00010000 is 1
    // and 0. The MS and LS halves together read 1.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);  // 1.0
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);  // .0.0
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    // Only flag bits that the mask declares valid are looked at; bits outside it carry no meaning.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
}

TEST_F(VersionRecord, TranslationIsItalianItalyInUnicode) {
    UINT length = 0;
    const auto* translation = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    // The length is in bytes here: one pair of WORDs makes 4, and a second language would make 8.
    ASSERT_EQ(length, 2 * sizeof(WORD)) << "one language and code page";
    EXPECT_EQ(translation[0], 0x0410) << "Italian (Italy)";
    EXPECT_EQ(translation[1], 1200) << "Unicode";
}

TEST_F(VersionRecord, StringsOfTheItalianBlock) {
    struct Row {
        const wchar_t* name;
        std::wstring_view expected;
    };
    const Row rows[] = {
        {L"FileVersion", L"1.00"},
        {L"ProductVersion", L"1.00"},
        {L"OriginalFilename", L"PassaBanda.exe"},
        {L"InternalName", L"PassaBanda"},
        {L"ProductName", L"Passa Banda"},
    };
    for (const Row& row : rows) {
        // The block's name is the language and code page in hexadecimal: 0x0410, then 1200, which
        // is 0x04B0. It must agree with the pair in the Translation value, which is how readers of
        // the record find the block.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041004B0\\") + row.name;
        UINT length = 0;
        const auto* text = static_cast<const wchar_t*>(Query(path.c_str(), &length));
        ASSERT_NE(text, nullptr) << "no " << testing::PrintToString(std::wstring(row.name));
        // The view is built up to the terminating null, so the comparison is by content and does
        // not use the length that Query returned.
        EXPECT_EQ(std::wstring_view(text), row.expected)
            << testing::PrintToString(std::wstring(row.name));
    }
}

// The program file loaded as data: its resources, without running it.
class ProgramResources : public testing::Test {
protected:
    void SetUp() override {
        // Mapping the file as data runs none of its code, yet the handle still serves
        // FindResourceW, LoadResource and LoadImageW, which is all the tests below need.
        module_ = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "error " << GetLastError();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, so the handle can still
        // be null here.
        if (module_) FreeLibrary(module_);
    }
    HMODULE module_ = nullptr;
};

// The 32 × 32 icon as Windows draws it: every pixel the map's, fully opaque.
TEST_F(ProgramResources, IconPixelsAreTheIconMap) {
    // Without LR_SHARED the icon belongs to the caller, hence the DestroyIcon further down.
    const auto icon = static_cast<HICON>(LoadImageW(module_, L"IDI_ICON1", IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr) << "no icon IDI_ICON1, error " << GetLastError();
    ICONINFO info{};
    // GetIconInfo creates new colour and mask bitmaps that the caller must delete, apart from the
    // icon itself.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    ASSERT_NE(info.hbmColor, nullptr) << "a colour icon";

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = 32;
    format.bmiHeader.biHeight = -32;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(32 * 32);
    const HDC screen = GetDC(nullptr);
    // The return value is the number of rows copied. It is kept and asserted only after the
    // handles are released, because a failing ASSERT returns at once and would leak them.
    const int rows = GetDIBits(screen, info.hbmColor, 0, 32, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    ASSERT_EQ(rows, 32);

    const resources::RgbImage map = resources::IconPicture();
    ASSERT_EQ(map.width, 32);
    ASSERT_EQ(map.height, 32);
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t bgra = pixels[static_cast<std::size_t>(y * 32 + x)];
            // The map holds three bytes a pixel with no padding between rows: pixel (2, 1) is
            // number 34 and starts at byte 102.
            const std::uint8_t* rgb = &map.rgb[static_cast<std::size_t>((y * 32 + x) * 3)];
            // Read as a little-endian integer, a pixel is 0xAARRGGBB. For 0xFF102030 the shifts
            // give red 0x10, green 0x20, blue 0x30 and alpha 0xFF, compared with the map's bytes
            // in red, green, blue order.
            const bool same = ((bgra >> 16) & 0xFF) == rgb[0] && ((bgra >> 8) & 0xFF) == rgb[1] &&
                              (bgra & 0xFF) == rgb[2] && (bgra >> 24) == 0xFF;
            // The count goes up for each differing pixel, but only the first five are printed, so
            // a wholly wrong icon does not flood the log with 1024 lines.
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << bgra
                              << ", the map has " << std::dec << int{rgb[0]} << ", "
                              << int{rgb[1]} << ", " << int{rgb[2]};
        }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the icon map";
}

// An icon of the program file as Windows draws it, read back in 32-bit pixels, top row first.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> bgra;
};

// Reads an icon's colour bitmap back as size × size pixels. Any failure gives an empty result of
// width 0, so callers compare the width before they use the pixels. The icon stays the caller's to
// destroy.
IconPixels PixelsOf(HICON icon, int size) {
    IconPixels out{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(nullptr);
    // A monochrome icon has no colour bitmap; it counts as zero rows and so ends in the empty
    // result.
    const int rows = info.hbmColor ? GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(size),
                                               out.bgra.data(), &format, DIB_RGB_COLORS)
                                   : 0;
    ReleaseDC(nullptr, screen);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if (rows != size) return {};
    return out;
}

// How many pixels differ from the map at that size in colour, and, where `alpha`, in opacity;
// the first few are reported.
int DifferencesFromTheMap(const IconPixels& pixels, bool alpha) {
    // The width of the picture read back selects the size of map to compare with, so the caller
    // must have ruled out the empty result first.
    const resources::RgbImage map = resources::ScaledIcon(pixels.width);
    int wrong = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t bgra = pixels.bgra[static_cast<std::size_t>(y * pixels.width + x)];
            const std::uint8_t* rgb = &map.rgb[static_cast<std::size_t>((y * map.width + x) * 3)];
            const bool same = ((bgra >> 16) & 0xFF) == rgb[0] && ((bgra >> 8) & 0xFF) == rgb[1] &&
                              (bgra & 0xFF) == rgb[2] && (!alpha || (bgra >> 24) == 0xFF);
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << bgra
                              << ", the map has " << std::dec << int{rgb[0]} << ", "
                              << int{rgb[1]} << ", " << int{rgb[2]};
        }
    return wrong;
}

// The icon group as the resource holds it (GRPICONDIR): 6 bytes of header, then 14 bytes an
// image, the last two the RT_ICON's id.
#pragma pack(push, 2)
struct GroupEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)
// With default alignment the DWORD member would round the struct up to 16 bytes, and copying
// sizeof entry from the last 14-byte slot would run past the group.
static_assert(sizeof(GroupEntry) == 14);

// The width or height of a group entry: 0 stands for 256.
int Side(BYTE stored) { return stored == 0 ? 256 : stored; }

// The group holds the map at 32 and 16 pixels, each in 16 colours and in 32 bits, and at 20,
// 24, 48 and 256 in 32 bits: the sizes of 100 % to 200 % and of the large views. Every image,
// made into an icon by Windows, shows the map's pixels; Windows picks each size by its own.
TEST_F(ProgramResources, IconGroupHoldsEverySizeFrom16To256) {
    const HRSRC found = FindResourceW(module_, L"IDI_ICON1", RT_GROUP_ICON);
    ASSERT_NE(found, nullptr) << "no icon group IDI_ICON1";
    auto* group = static_cast<BYTE*>(LockResource(LoadResource(module_, found)));
    ASSERT_NE(group, nullptr);
    const auto* header = reinterpret_cast<const WORD*>(group);
    ASSERT_EQ(header[1], 1) << "type icon";
    const int count = header[2];
    ASSERT_EQ(SizeofResource(module_, found), 6u + 14u * static_cast<unsigned>(count));

    struct Expected {
        int size, colourCount, bitCount;
        bool operator==(const Expected&) const = default;
    };
    std::vector<Expected> entries;
    for (int i = 0; i < count; ++i) {
        GroupEntry entry;
        std::memcpy(&entry, group + 6 + 14 * i, sizeof entry);
        const int side = Side(entry.width);
        ASSERT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.planes, 1);
        entries.push_back({side, entry.colourCount, entry.bitCount});
        SCOPED_TRACE(testing::Message() << side << " pixels, " << entry.bitCount << " bits");

        const HRSRC image = FindResourceW(module_, MAKEINTRESOURCEW(entry.id), RT_ICON);
        ASSERT_NE(image, nullptr) << "no RT_ICON " << entry.id;
        ASSERT_EQ(SizeofResource(module_, image), entry.bytes);
        auto* bits = static_cast<BYTE*>(LockResource(LoadResource(module_, image)));
        const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(bits);
        EXPECT_EQ(info->biBitCount, entry.bitCount) << "the bitmap's own depth";
        EXPECT_EQ(info->biWidth, side);
        EXPECT_EQ(info->biHeight, 2 * side) << "bitmap and mask";
        const HICON icon = CreateIconFromResourceEx(bits, entry.bytes, TRUE, 0x00030000, side,
                                                    side, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << "error " << GetLastError();
        const IconPixels pixels = PixelsOf(icon, side);
        DestroyIcon(icon);
        ASSERT_EQ(pixels.width, side);
        // A 16-colour icon keeps no alpha: its mask alone makes it opaque.
        EXPECT_EQ(DifferencesFromTheMap(pixels, entry.bitCount == 32), 0);
    }
    EXPECT_EQ(entries, (std::vector<Expected>{{32, 0, 32}, {32, 16, 4}, {16, 0, 32}, {16, 16, 4},
                                              {20, 0, 32}, {24, 0, 32}, {48, 0, 32}, {256, 0, 32}}));

    // What Windows picks for the title bar and the desktop at each scale, and the large views.
    for (const int size : {16, 20, 24, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const int id = LookupIconIdFromDirectoryEx(group, TRUE, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(id, 0);
        bool listed = false;
        for (int i = 0; i < count; ++i) {
            GroupEntry entry;
            std::memcpy(&entry, group + 6 + 14 * i, sizeof entry);
            if (entry.id == id) {
                listed = true;
                EXPECT_EQ(Side(entry.width), size) << "picked for " << size;
            }
        }
        EXPECT_TRUE(listed);
        const auto icon = static_cast<HICON>(LoadImageW(module_, L"IDI_ICON1", IMAGE_ICON, size,
                                                        size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        const IconPixels pixels = PixelsOf(icon, size);
        DestroyIcon(icon);
        ASSERT_EQ(pixels.width, size);
        EXPECT_EQ(DifferencesFromTheMap(pixels, false), 0) << "loaded at " << size;
    }
}

// The manifest asks for per-monitor DPI awareness, version 2.
TEST_F(ProgramResources, ManifestIsPerMonitorV2) {
    // Id 1 is where Windows looks for the manifest of an executable.
    const HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(found, nullptr) << "no manifest";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    ASSERT_NE(bytes, nullptr);
    // Resource bytes carry no terminating null, so the view takes its length from the resource
    // size.
    const std::string_view manifest(bytes, SizeofResource(module_, found));
    // The tag is left open so that attributes such as a namespace may follow. The next search has
    // both brackets, so PerMonitorV2 must be the element's whole text, not one item of a list.
    EXPECT_NE(manifest.find("<dpiAwareness"), std::string_view::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2<"), std::string_view::npos);
}

}  // namespace
