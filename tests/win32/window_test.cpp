// PassaBanda.exe driven from another process, as a user would drive it: the window found by its
// class and caption, the controls by their IDs (1000 + row of the control table), texts set and
// read with WM_GETTEXT, buttons pressed with BM_CLICK, the message box found by its owner, the
// captions read back from the screen. Runs under Wine on Xvfb; PASSABANDA_EXE is the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// The face Wine draws each caption in: with the bitmap fonts of fonts-wine "MS Sans Serif"
// itself; without them (wine-run.sh's second prefix) Liberation Sans, apart from the bold
// captions under 14 pixels, whose bold Liberation Sans does not show, in DejaVu Sans
// Condensed; the omega labels, which no prefix has Arial for, likewise.
std::wstring ExpectedFace(const window::Control& control, int pixels) {
    wchar_t fonts[16] = {};
    GetEnvironmentVariableW(L"PASSABANDA_WINE_FONTS", fonts, 16);
    const bool bitmap = std::wstring_view(fonts) != L"liberation";
    const bool smallBold = control.font.bold && pixels < 14;
    if (bitmap && control.font.face == window::Face::SansSerif) return L"MS Sans Serif";
    return smallBold ? L"DejaVu Sans Condensed" : L"Liberation Sans";
}

// A font as the test makes it: the table's points at the dpi, rounded to whole pixels as the
// form did (8.25 pt at 96 dpi: 11), and the face the prefix should show.
struct TestFont {
    HDC dc;
    HFONT font;
    HGDIOBJ former;
    std::wstring face;
    TEXTMETRICW metrics{};

    TestFont(const window::Control& control, int dpi, int weight) {
        const int pixels = static_cast<int>(control.font.points * dpi / 72 + 0.5);
        LOGFONTW spec{};
        spec.lfHeight = -pixels;
        spec.lfWeight = weight;
        spec.lfCharSet = DEFAULT_CHARSET;
        const std::wstring expected = ExpectedFace(control, pixels);
        expected.copy(spec.lfFaceName, LF_FACESIZE - 1);
        dc = CreateCompatibleDC(nullptr);
        font = CreateFontIndirectW(&spec);
        former = SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, got);
        face = got;
        GetTextMetricsW(dc, &metrics);
        EXPECT_EQ(face, expected) << "this prefix has no " << std::string(expected.begin(), expected.end());
    }
    ~TestFont() {
        SelectObject(dc, former);
        DeleteObject(font);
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
    const TestFont font(control, static_cast<int>(GetDpiForWindow(program.Main())), control.font.bold ? FW_BOLD : FW_NORMAL);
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
// runs this in both prefixes.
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

// Every bold caption looks bold: an eighth darker than the same text in the regular weight
// (Liberation Sans at 11 pixels is a sixteenth, at 16 pixels a sixth).
// CTest runs this in both prefixes.
TEST_F(Window, BoldCaptionsLookBold) {
    const int dpi = static_cast<int>(GetDpiForWindow(program_.Main()));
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
        EXPECT_GT(bold * 8, regular * 9) << "bold " << bold << ", regular " << regular;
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
