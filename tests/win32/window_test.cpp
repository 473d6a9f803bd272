// PassaBanda.exe driven from another process, as a user would drive it: the window found by its
// class and caption and resized, the controls by their IDs (1000 + row of the control table),
// texts set and read with WM_GETTEXT, buttons pressed with BM_CLICK, the message box found by
// its owner and measured, the captions read back from the screen. Runs under Wine on Xvfb;
// PASSABANDA_EXE is the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cwchar>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/program.h"
#include "tests/win32/worked_example.h"
#include "tests/window/controls.h"
#include "tests/window/messages.h"
#include "window/control_table.h"

namespace {

using wine::ClassOf;
using wine::Entries;
using wine::FirstId;
using wine::Program;
using wine::Results;
using wine::TextOf;
using wine::TimeoutMs;
using wine::Title;
using wine::WaitFor;
using wine::WorkedExample;
using window::Id;

// The window class that shows a control of each kind.
const wchar_t* ClassOfKind(std::string_view kind) {
    return kind == "entry" ? L"Edit" : kind == "button" ? L"Button" : L"Static";
}

std::wstring Wide(std::string_view utf8) {
    const std::u16string text = cases::Utf16(utf8);
    return std::wstring(text.begin(), text.end());
}

class Window : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(program_.Main(), nullptr); }
    Program program_;
};

TEST_F(Window, ClientAreaAtItsPlaceAndSize) {
    RECT client{};
    ASSERT_TRUE(GetClientRect(program_.Main(), &client));
    EXPECT_EQ(client.right - client.left, 616);
    EXPECT_EQ(client.bottom - client.top, 404);
    POINT origin{0, 0};
    ASSERT_TRUE(ClientToScreen(program_.Main(), &origin));
    EXPECT_EQ(origin.x, 129);
    EXPECT_EQ(origin.y, 83);
    EXPECT_EQ(TextOf(program_.Main()), Title);
    const LONG style = GetWindowLongW(program_.Main(), GWL_STYLE);
    for (const LONG box : {WS_THICKFRAME, WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_EQ(style & box, box) << std::hex << box;
    EXPECT_FALSE(IsIconic(program_.Main()));
    EXPECT_FALSE(IsZoomed(program_.Main()));
}

// The window resized from another process as a user would drag its frame: never smaller than
// the form, 616 x 404 inside the frame; larger it may be.
TEST_F(Window, NeverSmallerThanTheForm) {
    const HWND form = program_.Main();
    RECT outer{}, client{};
    ASSERT_TRUE(GetWindowRect(form, &outer));
    ASSERT_TRUE(GetClientRect(form, &client));
    const int frameWidth = outer.right - outer.left - client.right;
    const int frameHeight = outer.bottom - outer.top - client.bottom;
    const struct {
        const char* what;
        int width, height;  // asked for, of the client area
        int clientWidth, clientHeight;
    } cases[] = {
        {"narrower", 500, 404, 616, 404},
        {"lower", 616, 300, 616, 404},
        {"tiny", 20, 10, 616, 404},
        {"larger", 700, 450, 700, 450},
        {"wider but lower", 700, 350, 700, 404},
        {"back", 616, 404, 616, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SetWindowPos(form, nullptr, 0, 0, c.width + frameWidth, c.height + frameHeight,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
        EXPECT_TRUE(WaitFor([&] {
            return GetClientRect(form, &client) && client.right == c.clientWidth &&
                   client.bottom == c.clientHeight;
        }, 3000)) << "client area " << client.right << " x " << client.bottom;
    }
}

TEST_F(Window, FortyTwoControlsByIdWithTheirClassAndRectangle) {
    int children = 0;
    EnumChildWindows(
        program_.Main(),
        [](HWND, LPARAM count) {
            ++*reinterpret_cast<int*>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    EXPECT_EQ(children, 42);

    ASSERT_EQ(expected::Controls().size(), window::ControlTable.size());
    for (size_t row = 0; row < expected::Controls().size(); ++row) {
        const expected::Control& golden = expected::Controls()[row];
        const expected::PixelPlace place = golden.At();
        SCOPED_TRACE(golden.name);
        ASSERT_EQ(window::ControlTable[row].name, golden.name);
        const HWND control = GetDlgItem(program_.Main(), FirstId + static_cast<int>(row));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(GetParent(control), program_.Main());
        EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), ClassOfKind(golden.kind)), 0)
            << ClassOf(control).c_str();
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_TRUE(IsWindowEnabled(control));
        RECT rect{};
        ASSERT_TRUE(GetWindowRect(control, &rect));
        MapWindowPoints(nullptr, program_.Main(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, place.x);
        EXPECT_EQ(rect.top, place.y);
        EXPECT_EQ(rect.right - rect.left, place.width);
        EXPECT_EQ(rect.bottom - rect.top, place.height);
    }
}

TEST_F(Window, StartsEmptyWithTheFocusInText1) {
    for (const window::ControlId entry : Entries) EXPECT_EQ(program_.Text(entry), L"") << entry->name;
    for (const window::ControlId result : Results) EXPECT_EQ(program_.Text(result), L"") << result->name;
    EXPECT_EQ(program_.Focus(), program_.Control(Id("Text1")));
}

TEST_F(Window, TabRingForwardAndBack) {
    const std::array<window::ControlId, 10> ring = {
        Id("Text1"),    Id("Text3"),    Id("Text4"),    Id("Text5"),  Id("Command1"),
        Id("Command2"), Id("Command3"), Id("Command4"), Id("Text2"), Id("Text1")};
    for (size_t i = 1; i < ring.size(); ++i) {
        SCOPED_TRACE(ring[i - 1]->name);
        EXPECT_EQ(GetNextDlgTabItem(program_.Main(), program_.Control(ring[i - 1]), FALSE),
                  program_.Control(ring[i]))
            << "Tab should reach " << ring[i]->name;
        EXPECT_EQ(GetNextDlgTabItem(program_.Main(), program_.Control(ring[i]), TRUE),
                  program_.Control(ring[i - 1]))
            << "Shift+Tab from " << ring[i]->name;
    }
}

TEST_F(Window, AzzeraClearsTheEntriesAndTheResistorsOnly) {
    program_.SetEntries(WorkedExample);
    program_.Click(Id("Command1"));
    program_.Click(Id("Command4"));
    ASSERT_NE(program_.Text(Id("Label9")), L"");
    ASSERT_EQ(program_.Text(Id("Label12")), L"100E-10");

    program_.Click(Id("Command2"));
    for (const window::ControlId entry : Entries) EXPECT_EQ(program_.Text(entry), L"") << entry->name;
    for (const window::ControlId result : {Id("Label9"), Id("Label10"), Id("Label11")})
        EXPECT_EQ(program_.Text(result), L"") << result->name;
    EXPECT_EQ(program_.Text(Id("Label12")), L"100E-10");
    EXPECT_EQ(program_.Text(Id("Label17")), L"120E-10");
}

TEST_F(Window, EsciEndsTheProgram) {
    program_.SetEntries(WorkedExample);
    program_.PostClick(Id("Command3"));
    ASSERT_EQ(WaitForSingleObject(program_.Process(), TimeoutMs), WAIT_OBJECT_0);
    DWORD code = 1;
    ASSERT_TRUE(GetExitCodeProcess(program_.Process(), &code));
    EXPECT_EQ(code, 0u);
}

// A press that ends with a message (each case of the table of messages): the box, modal over
// the window, with the program's title, the text, one OK button and no icon; afterwards every
// result label as it was.
struct MessageCase {
    std::string name;
    std::array<std::wstring, 5> entries;
    std::size_t button;  // its row in the control table
    std::wstring text;
};

std::vector<MessageCase> MessageCases() {
    std::vector<MessageCase> rows;
    for (const expected::MessageCase& c : expected::Messages()) {
        MessageCase row{{}, {}, 0, Wide(c.text)};
        for (const char letter : c.name)
            if (std::isalnum(static_cast<unsigned char>(letter))) row.name += letter;
        for (size_t i = 0; i < row.entries.size(); ++i) row.entries[i] = Wide(c.entries[i]);
        while (window::ControlTable[row.button].name != c.button) ++row.button;
        rows.push_back(std::move(row));
    }
    return rows;
}

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class Message : public Window, public testing::WithParamInterface<MessageCase> {};

struct BoxSearch {
    HWND owner;
    HWND box;
};

HWND OwnedBox(HWND owner) {
    BoxSearch search{owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto& s = *reinterpret_cast<BoxSearch*>(data);
            if (ClassOf(window) == L"#32770" && GetWindow(window, GW_OWNER) == s.owner &&
                IsWindowVisible(window)) {
                s.box = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

std::vector<HWND> ButtonsOf(HWND box) {
    std::vector<HWND> buttons;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) {
            if (_wcsicmp(ClassOf(child).c_str(), L"Button") == 0 && IsWindowVisible(child))
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&buttons));
    return buttons;
}

// The width of the program's title in a caption font.
int TitleWidth(const LOGFONTW& captionFont) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT font = CreateFontIndirectW(&captionFont);
    const HGDIOBJ former = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, Title, static_cast<int>(std::wcslen(Title)), &extent);
    SelectObject(dc, former);
    DeleteObject(font);
    DeleteDC(dc);
    return extent.cx;
}

// A box holds its title: inside the frame, the title in the caption font, the close button and
// room of the font's height; its text and its button lie inside it, the button in the middle
// give or take a sixteenth of the width (Wine's own is 3 pixels off).
void ExpectRoomForTheTitle(HWND box, const LOGFONTW& captionFont) {
    RECT outer{}, client{};
    ASSERT_TRUE(GetWindowRect(box, &outer));
    ASSERT_TRUE(GetClientRect(box, &client));
    const int width = outer.right - outer.left;
    const int frame = width - client.right;
    const int needs = frame + TitleWidth(captionFont) + GetSystemMetrics(SM_CXSIZE) +
                      std::abs(static_cast<int>(captionFont.lfHeight));
    EXPECT_GE(width, needs) << "the caption needs " << needs << " pixels";
    for (const int id : {65535, IDOK}) {
        SCOPED_TRACE(id);
        RECT place{};
        ASSERT_TRUE(GetWindowRect(GetDlgItem(box, id), &place));
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_GE(place.left, 0);
        EXPECT_LE(place.right, client.right);
        if (id == IDOK) {
            EXPECT_LE(std::abs(place.left + place.right - client.right), client.right / 8)
                << "not in the middle";
        }
    }
}

TEST_P(Message, OneBoxOverTheWindowAndTheResultsKept) {
    const MessageCase& c = GetParam();
    program_.SetEntries(WorkedExample);
    program_.Click(Id("Command1"));
    program_.Click(Id("Command4"));
    const auto before = program_.ResultTexts();
    ASSERT_NE(before[0], L"");
    ASSERT_EQ(before[3], L"100E-10");

    program_.SetEntries({c.entries[0].c_str(), c.entries[1].c_str(), c.entries[2].c_str(),
                         c.entries[3].c_str(), c.entries[4].c_str()});
    program_.PostClick(window::ControlId::AtRow(c.button));
    const HWND box = WaitFor([&] { return OwnedBox(program_.Main()); });
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(TextOf(box), Title);
    EXPECT_EQ(TextOf(GetDlgItem(box, 65535)), c.text);
    EXPECT_FALSE(IsWindowEnabled(program_.Main())) << "the box is not modal";

    // The icon's static is there even without an icon; it holds none.
    if (const HWND icon = GetDlgItem(box, 1088); icon != nullptr) {
        DWORD_PTR shown = 1;
        EXPECT_TRUE(SendMessageTimeoutW(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, TimeoutMs,
                                        &shown));
        EXPECT_EQ(shown, 0u) << "the box shows an icon";
    }

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    ExpectRoomForTheTitle(box, metrics.lfCaptionFont);

    const std::vector<HWND> buttons = ButtonsOf(box);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(TextOf(buttons[0]), L"OK");
    EXPECT_TRUE(PostMessageW(buttons[0], BM_CLICK, 0, 0));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); })) << "the box did not close";
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(program_.Main()) != FALSE; }));

    EXPECT_EQ(program_.ResultTexts(), before);
    for (size_t i = 0; i < Entries.size(); ++i)
        EXPECT_EQ(program_.Text(Entries[i]), c.entries[i]) << Entries[i]->name;
}

INSTANTIATE_TEST_SUITE_P(Window, Message, testing::ValuesIn(MessageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// HKCU\Control Panel\Desktop\WindowMetrics CaptionFont made `pixels` high for the programs
// started while this lives (Wine reads it at a program's start), and put back.
class CaptionFont {
public:
    explicit CaptionFont(int pixels) {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, &key_) != ERROR_SUCCESS) {
            ADD_FAILURE() << "cannot open WindowMetrics";
            key_ = nullptr;
            return;
        }
        DWORD size = sizeof former_;
        if (RegQueryValueExW(key_, L"CaptionFont", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&former_), &size) != ERROR_SUCCESS ||
            size != sizeof former_) {
            ADD_FAILURE() << "no CaptionFont of a LOGFONTW's size";
            RegCloseKey(key_);
            key_ = nullptr;
            return;
        }
        font_ = former_;
        font_.lfHeight = -pixels;
        EXPECT_EQ(RegSetValueExW(key_, L"CaptionFont", 0, REG_BINARY,
                                 reinterpret_cast<const BYTE*>(&font_), sizeof font_),
                  ERROR_SUCCESS);
    }
    ~CaptionFont() {
        if (!key_) return;
        RegSetValueExW(key_, L"CaptionFont", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&former_),
                       sizeof former_);
        RegCloseKey(key_);
    }
    CaptionFont(const CaptionFont&) = delete;
    CaptionFont& operator=(const CaptionFont&) = delete;

    const LOGFONTW& Font() const { return font_; }

private:
    HKEY key_ = nullptr;
    LOGFONTW former_{};
    LOGFONTW font_{};
};

// In a caption font twice the usual height, the box of a short message is made wider than the
// system makes it, so that the whole title shows beside the close button; the text and the
// button move to stay in the middle, and the box stays on the screen.
TEST(MessageBoxWidth, HoldsTheTitleInALargeCaptionFont) {
    const CaptionFont caption(24);
    Program program;
    ASSERT_NE(program.Main(), nullptr);
    program.SetEntries({L"20", L"100", L"1000", L"-1E-8", L"1E-8"});
    program.PostClick(Id("Command1"));
    const HWND box = WaitFor([&] { return OwnedBox(program.Main()); });
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(TextOf(GetDlgItem(box, 65535)), L"C1 non può essere negativo!");
    ExpectRoomForTheTitle(box, caption.Font());
    RECT outer{};
    ASSERT_TRUE(GetWindowRect(box, &outer));
    EXPECT_GE(outer.left, 0);
    EXPECT_LE(outer.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_TRUE(PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); })) << "the box did not close";
}

// The font Wine draws each style of caption in, by dpi and prefix: with the bitmap fonts of
// fonts-wine (wine-run.sh's first prefix), at 96 dpi, "MS Sans Serif" itself, but for the 12 pt
// title, whose overstruck bold hardly shows; otherwise Liberation Sans, apart from the bold
// captions under 18 pixels, whose smoothed bold Liberation Sans does not show: those drawn
// unsmoothed from 13 pixels, and smaller in DejaVu Sans Condensed. The points' pixels are
// rounded down.
struct ExpectedFont {
    int dpi;
    bool bitmapPrefix;
    double points;
    bool bold;
    int pixels;
    const wchar_t* face;
    bool smoothed;
};

constexpr ExpectedFont ExpectedFonts[] = {
    {96, true, 8.25, false, 11, L"MS Sans Serif", true},
    {96, true, 8.25, true, 11, L"MS Sans Serif", true},
    {96, true, 12, true, 16, L"Liberation Sans", false},
    {96, true, 9, true, 12, L"DejaVu Sans Condensed", true},
    {96, false, 8.25, false, 11, L"Liberation Sans", true},
    {96, false, 8.25, true, 11, L"DejaVu Sans Condensed", true},
    {96, false, 12, true, 16, L"Liberation Sans", false},
    {96, false, 9, true, 12, L"DejaVu Sans Condensed", true},
    {144, true, 8.25, false, 16, L"Liberation Sans", true},
    {144, true, 8.25, true, 16, L"Liberation Sans", false},
    {144, true, 12, true, 24, L"Liberation Sans", true},
    {144, true, 9, true, 18, L"Liberation Sans", true},
    {192, true, 8.25, false, 22, L"Liberation Sans", true},
    {192, true, 8.25, true, 22, L"Liberation Sans", true},
    {192, true, 12, true, 32, L"Liberation Sans", true},
    {192, true, 9, true, 24, L"Liberation Sans", true},
};

const ExpectedFont* ExpectedFontOf(const window::Control& control, int dpi) {
    wchar_t fonts[16] = {};
    GetEnvironmentVariableW(L"PASSABANDA_WINE_FONTS", fonts, 16);
    const bool bitmap = std::wstring_view(fonts) != L"liberation";
    for (const ExpectedFont& row : ExpectedFonts)
        if (row.dpi == dpi && row.bitmapPrefix == bitmap && row.points == control.font.points &&
            row.bold == control.font.bold)
            return &row;
    ADD_FAILURE() << "no expected font for " << control.name << " at " << dpi << " dpi";
    return nullptr;
}

// The dpi the program was started at: the test's, or Wine's 96. (GetDpiForWindow answers this
// process's own, 96, for another process's window.)
int ProgramDpi() { return wine::TestDpi() > 0 ? wine::TestDpi() : 96; }

// A font as the test makes it: the expected face in the expected pixels and smoothing, in
// `weight`.
struct TestFont {
    HDC dc;
    HFONT font = nullptr;
    HGDIOBJ former = nullptr;
    std::wstring face;
    TEXTMETRICW metrics{};

    TestFont(const window::Control& control, int dpi, int weight) {
        dc = CreateCompatibleDC(nullptr);
        const ExpectedFont* expected = ExpectedFontOf(control, dpi);
        if (!expected) return;
        LOGFONTW spec{};
        spec.lfHeight = -expected->pixels;
        spec.lfWeight = weight;
        spec.lfCharSet = DEFAULT_CHARSET;
        spec.lfQuality = expected->smoothed ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
        std::wstring_view(expected->face).copy(spec.lfFaceName, LF_FACESIZE - 1);
        font = CreateFontIndirectW(&spec);
        former = SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, got);
        face = got;
        GetTextMetricsW(dc, &metrics);
        const std::wstring_view wanted = expected->face;
        EXPECT_EQ(face, wanted) << "this prefix has no " << std::string(wanted.begin(), wanted.end());
    }
    ~TestFont() {
        if (font) {
            SelectObject(dc, former);
            DeleteObject(font);
        }
        DeleteDC(dc);
    }
    TestFont(const TestFont&) = delete;
    TestFont& operator=(const TestFont&) = delete;

    int Width(const std::wstring& text) const {
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }
};

// Where a control's client area lies in a shot of its window.
POINT ClientOffset(HWND control) {
    RECT window{};
    GetWindowRect(control, &window);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    return {origin.x - window.left, origin.y - window.top};
}

// A caption on the first line of its label: its width in the test's font fits the label, and
// the screen shows dark pixels of it in the first line and none below.
void ExpectOneLine(const Program& program, window::ControlId id) {
    const window::Control& control = *id;
    SCOPED_TRACE(control.name);
    const HWND label = program.Control(id);
    RECT client{};
    ASSERT_TRUE(GetClientRect(label, &client));
    const std::wstring text = program.Text(id);
    const TestFont font(control, ProgramDpi(), control.font.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_LE(font.Width(text), client.right) << "needs " << font.Width(text) << " pixels";

    const wine::Shot shot = wine::ShotOf(label);
    const POINT offset = ClientOffset(label);
    const int firstLine = std::min<int>(font.metrics.tmHeight, client.bottom);
    int above = 0, below = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (shot.At(offset.x + x, offset.y + y).Dark()) ++(y < firstLine ? above : below);
    EXPECT_GT(above, 0) << "no caption on the screen";
    EXPECT_EQ(below, 0) << "dark pixels below the first line, " << firstLine << " pixels high";
}

// Every label's caption on one line of its label, and the worked example's results too. CTest
// runs this in both prefixes at 96 dpi, and at 144 and 192.
TEST_F(Window, CaptionsStayOnOneLine) {
    for (std::size_t row = 0; row < window::ControlTable.size(); ++row) {
        const window::Control& control = window::ControlTable[row];
        if (control.kind == window::Kind::Label && control.caption[0] != u'\0')
            ExpectOneLine(program_, window::ControlId::AtRow(row));
    }
    program_.SetEntries(WorkedExample);
    program_.Click(Id("Command1"));
    program_.Click(Id("Command4"));
    for (const window::ControlId result : Results) {
        ASSERT_NE(program_.Text(result), L"") << result->name;
        ExpectOneLine(program_, result);
    }
}

// How dark a caption is on its back colour: the sum over the pixels of how far each falls
// below the back colour's brightness.
long long Ink(const wine::Shot& shot, RECT area, int back) {
    long long ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const wine::Rgb pixel = shot.At(x, y);
            ink += std::max(0, back - (pixel.red + pixel.green + pixel.blue) / 3);
        }
    return ink;
}

// The same caption drawn by the test in the regular weight of the face, at the same size.
long long RegularInk(const window::Control& control, int dpi, const std::wstring& text, SIZE size, wine::Rgb back) {
    const TestFont font(control, dpi, FW_NORMAL);
    const BITMAPINFO info = wine::TopDownBgrx(size.cx, size.cy);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(font.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ former = SelectObject(font.dc, bitmap);
    const HBRUSH brush = CreateSolidBrush(RGB(back.red, back.green, back.blue));
    RECT area{0, 0, size.cx, size.cy};
    FillRect(font.dc, &area, brush);
    SetBkMode(font.dc, TRANSPARENT);
    DrawTextW(font.dc, text.c_str(), -1, &area, DT_CENTER | DT_NOPREFIX | DT_SINGLELINE);
    GdiFlush();
    wine::Shot shot;
    shot.width = size.cx;
    shot.height = size.cy;
    shot.bgrx.assign(static_cast<const std::uint32_t*>(bits), static_cast<const std::uint32_t*>(bits) + size.cx * size.cy);
    SelectObject(font.dc, former);
    DeleteObject(bitmap);
    DeleteObject(brush);
    return Ink(shot, area, (back.red + back.green + back.blue) / 3);
}

// Every bold caption looks bold: a third darker than the same text in the regular weight of
// its face (smoothed Liberation Sans at 16 pixels is a seventh, the bitmap "MS Sans Serif"
// overstruck two thirds). CTest runs this in both prefixes at 96 dpi, and at 144 and 192.
TEST_F(Window, BoldCaptionsLookBold) {
    const int dpi = ProgramDpi();
    for (std::size_t row = 0; row < window::ControlTable.size(); ++row) {
        const window::Control& control = window::ControlTable[row];
        if (control.kind != window::Kind::Label || control.caption[0] == u'\0' || !control.font.bold) continue;
        SCOPED_TRACE(control.name);
        const HWND label = program_.Control(window::ControlId::AtRow(row));
        RECT client{};
        ASSERT_TRUE(GetClientRect(label, &client));
        const POINT offset = ClientOffset(label);
        const window::Rgb colour = window::Colour(control.back);
        const wine::Rgb back{colour.red, colour.green, colour.blue};
        const wine::Shot shot = wine::ShotOf(label);
        const RECT area{offset.x, offset.y, offset.x + client.right, offset.y + client.bottom};
        const long long bold = Ink(shot, area, (back.red + back.green + back.blue) / 3);
        const long long regular = RegularInk(control, dpi, program_.Text(window::ControlId::AtRow(row)), {client.right, client.bottom}, back);
        EXPECT_GT(bold * 3, regular * 4) << "bold " << bold << ", regular " << regular;
    }
}

// The worked example, with the decimal separator of the number settings that LANG gives the
// program; CTest runs this under C.UTF-8 and again under it_IT.UTF-8.
struct SettingsCase {
    const wchar_t* lang;
    std::array<const wchar_t*, 3> resistors;
};

const SettingsCase SettingsCases[] = {
    {L"C.UTF-8", {L"159.15E+02", L"837.66E+00", L"318.31E+03"}},
    {L"it_IT.UTF-8", {L"159,15E+02", L"837,66E+00", L"318,31E+03"}},
};

TEST_F(Window, WorkedExampleThenSuggestion) {
    wchar_t lang[64] = {};
    GetEnvironmentVariableW(L"LANG", lang, 64);
    const SettingsCase* settings = nullptr;
    for (const SettingsCase& c : SettingsCases)
        if (std::wstring_view(lang) == c.lang) settings = &c;
    ASSERT_NE(settings, nullptr) << "no expected results for LANG=" << lang;
    ASSERT_EQ(GetEnvironmentVariableW(L"LC_ALL", nullptr, 0), 0u) << "LC_ALL overrides LANG";

    program_.SetEntries(WorkedExample);
    program_.Click(Id("Command1"));
    EXPECT_EQ(program_.Text(Id("Label9")), settings->resistors[0]);
    EXPECT_EQ(program_.Text(Id("Label10")), settings->resistors[1]);
    EXPECT_EQ(program_.Text(Id("Label11")), settings->resistors[2]);

    program_.Click(Id("Command4"));
    EXPECT_EQ(program_.Text(Id("Label12")), L"100E-10");
    EXPECT_EQ(program_.Text(Id("Label17")), L"120E-10");
    EXPECT_EQ(program_.Text(Id("Label9")), settings->resistors[0]);
    for (size_t i = 0; i < Entries.size(); ++i)
        EXPECT_EQ(program_.Text(Entries[i]), WorkedExample[i]) << Entries[i]->name;
}

}  // namespace
