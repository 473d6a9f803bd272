// PassaBanda.exe driven from another process, as a user would drive it: the window found by its
// class and caption, the controls by their IDs (1000 + row of the control table), texts set and
// read with WM_SETTEXT and WM_GETTEXT, buttons pressed with BM_CLICK, the message box found by
// its owner. Runs under Wine on Xvfb; PASSABANDA_EXE is the program's path.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "window/control_table.h"
#include "window/win32/fonts.h"
#include "tests/win32/wine_path.h"
#include "tests/win32/worked_example.h"
#include "tests/window/control_places.h"

namespace {

using wine::Entries;
using wine::WorkedExample;

constexpr DWORD TimeoutMs = 10000;
constexpr int FirstId = 1000;
constexpr wchar_t Title[] = L"Passa Banda";

// The window class of each control, in the table's order.
constexpr std::array<const wchar_t*, 42> Classes = {{
    L"Static",  // Label1
    L"Static",  // Label2
    L"Static",  // Label3
    L"Static",  // Label4
    L"Static",  // Label5
    L"Static",  // Label6
    L"Edit",  // Text1
    L"Static",  // Label7(0)
    L"Static",  // Label8(0)
    L"Static",  // Label7(1)
    L"Static",  // Label8(2)
    L"Edit",  // Text3
    L"Static",  // Label7(2)
    L"Static",  // Label8(3)
    L"Edit",  // Text4
    L"Static",  // Label8(4)
    L"Static",  // Label8(5)
    L"Edit",  // Text5
    L"Static",  // Label8(6)
    L"Static",  // Label8(7)
    L"Static",  // Label9
    L"Static",  // Label8(8)
    L"Static",  // Label10
    L"Static",  // Label8(9)
    L"Static",  // Label11
    L"Static",  // Label8(10)
    L"Static",  // Label8(11)
    L"Static",  // Label8(12)
    L"Static",  // Label8(13)
    L"Button",  // Command1
    L"Button",  // Command2
    L"Button",  // Command3
    L"Button",  // Command4
    L"Static",  // Label14
    L"Static",  // Label13
    L"Static",  // Label12
    L"Static",  // Label16
    L"Static",  // Label17
    L"Static",  // Label18
    L"Edit",  // Text2
    L"Static",  // Label23
    L"Static",  // Image1
}};

constexpr std::array<const char*, 5> Results = {"Label9", "Label10", "Label11", "Label12",
                                                "Label17"};

std::wstring ProgramPath() { return wine::WindowsPath(PASSABANDA_EXE); }

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A window's text through its own thread, bounded in time.
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, TimeoutMs, &length))
        return L"<no answer>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, TimeoutMs, &copied))
        return L"<no answer>";
    text.resize(copied);
    return text;
}

template <typename Found>
auto WaitFor(Found found) -> decltype(found()) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        if (auto result = found()) return result;
        if (std::chrono::steady_clock::now() > end) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// One running PassaBanda.exe with its main window; ended when the test ends. It inherits this
// process's environment: under Wine a process takes its locale from LANG at start, and a
// child's Unix environment is its parent's, whatever the Windows environment says.
class Program {
public:
    Program() {
        std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process_)) {
            ADD_FAILURE() << "CreateProcessW failed, error " << GetLastError();
            return;
        }
        main_ = WaitFor([this]() -> HWND {
            HWND found = FindWindowW(L"PassaBandaForm1", Title);
            DWORD owner = 0;
            if (found != nullptr) GetWindowThreadProcessId(found, &owner);
            return owner == process_.dwProcessId && IsWindowVisible(found) ? found : nullptr;
        });
        if (main_ == nullptr) ADD_FAILURE() << "the main window did not show";
    }

    ~Program() {
        if (process_.hProcess == nullptr) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            if (main_ != nullptr) PostMessageW(main_, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process_.hProcess, TimeoutMs) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND Main() const { return main_; }
    HANDLE Process() const { return process_.hProcess; }
    DWORD Thread() const { return process_.dwThreadId; }

    HWND Control(std::string_view name) const {
        return GetDlgItem(main_, FirstId + static_cast<int>(wine::RowOf(name)));
    }

    std::wstring Text(std::string_view name) const { return TextOf(Control(name)); }

    void SetText(std::string_view name, const wchar_t* text) const {
        DWORD_PTR result = 0;
        EXPECT_TRUE(SendMessageTimeoutW(Control(name), WM_SETTEXT, 0,
                                        reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                                        TimeoutMs, &result))
            << name;
    }

    void SetEntries(const std::array<const wchar_t*, 5>& texts) const {
        for (size_t i = 0; i < Entries.size(); ++i) SetText(Entries[i], texts[i]);
    }

    // A press that runs to its end: the button's thread has handled the click on return.
    void Click(std::string_view name) const {
        DWORD_PTR result = 0;
        EXPECT_TRUE(SendMessageTimeoutW(Control(name), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, TimeoutMs,
                                        &result))
            << name;
    }

    // A press whose handler may open a modal box, which would block a sent message.
    void PostClick(std::string_view name) const {
        EXPECT_TRUE(PostMessageW(Control(name), BM_CLICK, 0, 0)) << name;
    }

    std::array<std::wstring, 5> ResultTexts() const {
        std::array<std::wstring, 5> texts;
        for (size_t i = 0; i < Results.size(); ++i) texts[i] = Text(Results[i]);
        return texts;
    }

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(Thread(), &info) ? info.hwndFocus : nullptr;
    }

private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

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

    for (size_t row = 0; row < expected::ControlPlaces.size(); ++row) {
        const expected::ControlPlace& place = expected::ControlPlaces[row];
        SCOPED_TRACE(place.name);
        ASSERT_EQ(window::ControlTable[row].name, place.name);
        const HWND control = GetDlgItem(program_.Main(), FirstId + static_cast<int>(row));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(GetParent(control), program_.Main());
        EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), Classes[row]), 0) << ClassOf(control).c_str();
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
    for (const char* name : Entries) EXPECT_EQ(program_.Text(name), L"") << name;
    for (const char* name : Results) EXPECT_EQ(program_.Text(name), L"") << name;
    EXPECT_EQ(program_.Focus(), program_.Control("Text1"));
}

TEST_F(Window, TabRingForwardAndBack) {
    const std::array<const char*, 10> ring = {"Text1",    "Text3",    "Text4",    "Text5",
                                              "Command1", "Command2", "Command3", "Command4",
                                              "Text2",    "Text1"};
    for (size_t i = 1; i < ring.size(); ++i) {
        SCOPED_TRACE(ring[i - 1]);
        EXPECT_EQ(GetNextDlgTabItem(program_.Main(), program_.Control(ring[i - 1]), FALSE),
                  program_.Control(ring[i]))
            << "Tab should reach " << ring[i];
        EXPECT_EQ(GetNextDlgTabItem(program_.Main(), program_.Control(ring[i]), TRUE),
                  program_.Control(ring[i - 1]))
            << "Shift+Tab from " << ring[i];
    }
}

TEST_F(Window, AzzeraClearsTheEntriesAndTheResistorsOnly) {
    program_.SetEntries(WorkedExample);
    program_.Click("Command1");
    program_.Click("Command4");
    ASSERT_NE(program_.Text("Label9"), L"");
    ASSERT_EQ(program_.Text("Label12"), L"100E-10");

    program_.Click("Command2");
    for (const char* name : Entries) EXPECT_EQ(program_.Text(name), L"") << name;
    for (const char* name : {"Label9", "Label10", "Label11"})
        EXPECT_EQ(program_.Text(name), L"") << name;
    EXPECT_EQ(program_.Text("Label12"), L"100E-10");
    EXPECT_EQ(program_.Text("Label17"), L"120E-10");
}

TEST_F(Window, EsciEndsTheProgram) {
    program_.SetEntries(WorkedExample);
    program_.PostClick("Command3");
    ASSERT_EQ(WaitForSingleObject(program_.Process(), TimeoutMs), WAIT_OBJECT_0);
    DWORD code = 1;
    ASSERT_TRUE(GetExitCodeProcess(program_.Process(), &code));
    EXPECT_EQ(code, 0u);
}

// A press that ends with a message: the box, modal over the window, with the program's title,
// the text, one OK button and no icon; afterwards every result label as it was.
struct MessageCase {
    const char* name;
    std::array<const wchar_t*, 5> entries;
    const char* button;
    const wchar_t* text;
};

const MessageCase MessageCases[] = {
    {"EmptyA", {L"", L"100", L"1000", L"1E-8", L"1E-8"}, "Command1",
     L"Hai dimenticato di scrivere il guadagno di centro banda A in dB"},
    {"ZeroB", {L"20", L"0", L"1000", L"1E-8", L"1E-8"}, "Command1",
     L"La larghezza di banda B non può essere 0!"},
    {"NegativeR2", {L"40", L"1000", L"1000", L"1E-8", L"1E-8"}, "Command1",
     L"Con questi valori di C1 e C2, R2 risulta negativa. Devi cambiare C1 o C2 o entrambe"},
    {"EmptyFo", {L"20", L"100", L"", L"1E-8", L"1E-8"}, "Command4",
     L"Hai dimenticato di scrivere la frequenza di centro banda fo"},
};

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
    program_.Click("Command1");
    program_.Click("Command4");
    const auto before = program_.ResultTexts();
    ASSERT_NE(before[0], L"");
    ASSERT_EQ(before[3], L"100E-10");

    program_.SetEntries(c.entries);
    program_.PostClick(c.button);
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
        EXPECT_EQ(program_.Text(Entries[i]), c.entries[i]) << Entries[i];
}

INSTANTIATE_TEST_SUITE_P(Window, Message, testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// How a label lays out a text in the font the program gives it: the face that drew it, the
// text's width on one line, and the lines that the static control breaks it into at the
// label's client width.
struct Laid {
    std::wstring face;
    int width;
    int lines;
};

Laid LayOut(const window::Control& control, UINT dpi, const std::wstring& text, int clientWidth) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const LOGFONTW spec = window::FontOf(control, dpi);
    const HFONT font = CreateFontIndirectW(&spec);
    const HGDIOBJ former = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT lines{0, 0, clientWidth, 0};
    DrawTextW(dc, text.c_str(), -1, &lines, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, former);
    DeleteObject(font);
    DeleteDC(dc);
    return {face, static_cast<int>(extent.cx), static_cast<int>(lines.bottom / metrics.tmHeight)};
}

// The face Wine draws "MS Sans Serif" in: the bitmap font of fonts-wine, or Liberation Sans in
// the prefix without it (wine-run.sh).
std::wstring SansSerifFace() {
    wchar_t fonts[16] = {};
    GetEnvironmentVariableW(L"PASSABANDA_WINE_FONTS", fonts, 16);
    return std::wstring_view(fonts) == L"liberation" ? L"Liberation Sans" : L"MS Sans Serif";
}

void ExpectOneLine(const Program& program, const window::Control& control) {
    SCOPED_TRACE(control.name);
    RECT client{};
    ASSERT_TRUE(GetClientRect(program.Control(control.name), &client));
    const std::wstring text = program.Text(control.name);
    const Laid laid = LayOut(control, GetDpiForWindow(program.Main()), text, client.right);
    if (control.font.face != window::Face::Symbol) {
        EXPECT_EQ(laid.face, SansSerifFace());
    }
    EXPECT_LE(laid.width, client.right) << "needs " << laid.width << " pixels";
    EXPECT_EQ(laid.lines, 1);
}

// Every label's caption on one line of its label, and the worked example's results too. CTest
// runs this in both prefixes.
TEST_F(Window, CaptionsStayOnOneLine) {
    for (const window::Control& control : window::ControlTable)
        if (control.kind == window::Kind::Label && control.caption[0] != u'\0')
            ExpectOneLine(program_, control);
    program_.SetEntries(WorkedExample);
    program_.Click("Command1");
    program_.Click("Command4");
    for (const char* name : Results) {
        ASSERT_NE(program_.Text(name), L"") << name;
        ExpectOneLine(program_, window::ControlTable[wine::RowOf(name)]);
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
    program_.Click("Command1");
    EXPECT_EQ(program_.Text("Label9"), settings->resistors[0]);
    EXPECT_EQ(program_.Text("Label10"), settings->resistors[1]);
    EXPECT_EQ(program_.Text("Label11"), settings->resistors[2]);

    program_.Click("Command4");
    EXPECT_EQ(program_.Text("Label12"), L"100E-10");
    EXPECT_EQ(program_.Text("Label17"), L"120E-10");
    EXPECT_EQ(program_.Text("Label9"), settings->resistors[0]);
    for (size_t i = 0; i < Entries.size(); ++i)
        EXPECT_EQ(program_.Text(Entries[i]), WorkedExample[i]) << Entries[i];
}

}  // namespace
