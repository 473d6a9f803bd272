// One PassaBanda.exe started by a Windows test and driven from the test's process, as a user
// or a screen reader would: the window found by its class and caption, the controls by their
// IDs (1000 + row of the control table), texts read with WM_GETTEXT, the screen's pixels of a
// control read back, real key presses sent with SendInput. PASSABANDA_EXE is the program.
// PASSABANDA_TEST_DPI=<dots per inch> starts the program at that dpi (the prefix's LogPixels,
// which a Wine process reads once, at its start).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/win32/wine_path.h"
#include "tests/win32/worked_example.h"
#include "window/control_table.h"

namespace wine {

inline constexpr DWORD TimeoutMs = 10000;
inline constexpr int FirstId = 1000;
inline constexpr wchar_t Title[] = L"Passa Banda";

inline constexpr std::array<window::ControlId, 5> Results = {
    window::Id("Label9"), window::Id("Label10"), window::Id("Label11"), window::Id("Label12"),
    window::Id("Label17")};

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A window's text through its own thread, bounded in time.
inline std::wstring TextOf(HWND window) {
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
auto WaitFor(Found found, DWORD timeoutMs = TimeoutMs) -> decltype(found()) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (auto result = found()) return result;
        if (std::chrono::steady_clock::now() > end) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The dpi the test asks of the program, 0 for the prefix's own.
inline int TestDpi() {
    wchar_t dpi[16] = {};
    GetEnvironmentVariableW(L"PASSABANDA_TEST_DPI", dpi, 16);
    return _wtoi(dpi);
}

// HKCU\Control Panel\Desktop LogPixels set for the programs started while this lives, and
// removed again, back to Wine's 96.
class LogPixels {
public:
    explicit LogPixels(int dpi) {
        if (dpi <= 0) return;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                            KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
            ADD_FAILURE() << "cannot open Control Panel\\Desktop";
            key_ = nullptr;
            return;
        }
        const DWORD value = static_cast<DWORD>(dpi);
        EXPECT_EQ(RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&value), sizeof value),
                  ERROR_SUCCESS);
    }
    ~LogPixels() {
        if (!key_) return;
        RegDeleteValueW(key_, L"LogPixels");
        RegCloseKey(key_);
    }
    LogPixels(const LogPixels&) = delete;
    LogPixels& operator=(const LogPixels&) = delete;

private:
    HKEY key_ = nullptr;
};

// One running PassaBanda.exe with its main window; ended when the test ends. It inherits this
// process's environment: under Wine a process takes its locale from LANG at start, and a
// child's Unix environment is its parent's, whatever the Windows environment says.
class Program {
public:
    Program() {
        std::wstring commandLine = L"\"" + WindowsPath(PASSABANDA_EXE) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        {
            const LogPixels dpi(TestDpi());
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
        }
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
    DWORD ProcessId() const { return process_.dwProcessId; }
    DWORD Thread() const { return process_.dwThreadId; }

    HWND Control(window::ControlId control) const {
        return GetDlgItem(main_, FirstId + static_cast<int>(control.Row()));
    }

    std::wstring Text(window::ControlId control) const { return TextOf(Control(control)); }

    void SetText(window::ControlId control, const wchar_t* text) const {
        DWORD_PTR result = 0;
        EXPECT_TRUE(SendMessageTimeoutW(Control(control), WM_SETTEXT, 0,
                                        reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                                        TimeoutMs, &result))
            << control->name;
    }

    void SetEntries(const std::array<const wchar_t*, 5>& texts) const {
        for (size_t i = 0; i < Entries.size(); ++i) SetText(Entries[i], texts[i]);
    }

    // A press that runs to its end: the button's thread has handled the click on return.
    void Click(window::ControlId button) const {
        DWORD_PTR result = 0;
        EXPECT_TRUE(SendMessageTimeoutW(Control(button), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG,
                                        TimeoutMs, &result))
            << button->name;
    }

    // A press whose handler may open a modal box, which would block a sent message.
    void PostClick(window::ControlId button) const {
        EXPECT_TRUE(PostMessageW(Control(button), BM_CLICK, 0, 0)) << button->name;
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

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
    bool Dark() const { return red + green + blue < 3 * 96; }
};

// Pixels as the screen shows them, top row first.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> bgrx;
    Rgb At(int x, int y) const {
        const std::uint32_t pixel = bgrx[static_cast<std::size_t>(y * width + x)];
        return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>(pixel & 0xff)};
    }
};

// A 32-bit device-independent bitmap's header, top row first, as Shot holds its pixels.
inline BITMAPINFO TopDownBgrx(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// What the screen shows of a window, frame included, after it has painted.
inline Shot ShotOf(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, TimeoutMs, &ignored);
    RECT rect{};
    GetWindowRect(window, &rect);
    Shot shot;
    shot.width = rect.right - rect.left;
    shot.height = rect.bottom - rect.top;
    shot.bgrx.resize(static_cast<std::size_t>(shot.width * shot.height));
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const BITMAPINFO info = TopDownBgrx(shot.width, shot.height);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ former = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const std::uint32_t*>(bits), shot.bgrx.size(), shot.bgrx.begin());
    SelectObject(memory, former);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

// Real key presses, as the keyboard sends them to the window that has the focus, each while
// `modifier` (VK_SHIFT, VK_CONTROL; 0 for none) is held down.
inline void PressKeysWith(WORD modifier, std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    const auto key = [&](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (modifier) key(modifier, false);
    for (const WORD code : keys) {
        key(code, false);
        key(code, true);
    }
    if (modifier) key(modifier, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

inline void PressKeys(std::initializer_list<WORD> keys, bool shift = false) {
    PressKeysWith(shift ? VK_SHIFT : 0, keys);
}

// Characters typed as the keyboard types them.
inline void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t c : text)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(input);
        }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace wine
