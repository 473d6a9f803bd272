// The message box, made by MessageBoxW: a thread hook sees its dialog created and subclasses
// it; once the system has laid the dialog out (WM_INITDIALOG), it is widened, when it must be,
// to hold the title in the caption font beside the close button, the text and the button moved
// to stay in the middle, the box kept on its monitor's free area.
#include "window/win32/message_box.h"

#include <algorithm>
#include <string_view>

#include "window/control_table.h"
#include "window/win32/painting.h"
#include "window/win32/wide_text.h"

namespace window {
namespace {

constexpr wchar_t ProcedureProperty[] = L"PassaBanda.BoxProcedure";

int TitleWidth(HWND box, const LOGFONTW& captionFont) {
    const Gdi<HFONT> font(CreateFontIndirectW(&captionFont));
    const HDC dc = GetDC(box);
    const HGDIOBJ former = SelectObject(dc, font.get());
    const std::wstring_view title = WideText(Title);
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.data(), static_cast<int>(title.size()), &extent);
    SelectObject(dc, former);
    ReleaseDC(box, dc);
    return extent.cx;
}

// The outer width the caption needs: the frame, a caption's height of room before the title
// and after it, and the close button, which Windows 10 and 11 draw 46 pixels wide at 96 dpi
// whatever the metrics say.
int CaptionNeeds(HWND box) {
    const UINT dpi = GetDpiForWindow(box);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return 0;
    RECT frame{};
    const auto style = static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE));
    AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, dpi);
    const int closeButton = std::max(metrics.iCaptionWidth, MulDiv(46, static_cast<int>(dpi), 96));
    return frame.right - frame.left + 2 * metrics.iCaptionHeight +
           TitleWidth(box, metrics.lfCaptionFont) + closeButton;
}

void Widen(HWND box) {
    RECT outer{};
    GetWindowRect(box, &outer);
    const int width = outer.right - outer.left;
    const int extra = CaptionNeeds(box) - width;
    if (extra <= 0) return;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(child, nullptr, place.left + extra / 2, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PixelRect placed{outer.left - extra / 2, outer.top, width + extra, outer.bottom - outer.top};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        placed = OnScreen(placed,
                          {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    SetWindowPos(box, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(box, ProcedureProperty));
    if (message == WM_INITDIALOG) {
        const LRESULT result = CallWindowProcW(previous, box, message, wParam, lParam);
        Widen(box);
        return result;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(box, ProcedureProperty);
    }
    return CallWindowProcW(previous, box, message, wParam, lParam);
}

// Sees every window the thread creates while the box is up: the dialog itself is the only one
// of the dialog class.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto window = reinterpret_cast<HWND>(wParam);
        wchar_t name[8] = {};
        GetClassNameW(window, name, 8);
        if (std::wstring_view(name) == L"#32770" && !GetPropW(window, ProcedureProperty)) {
            SetPropW(window, ProcedureProperty,
                     reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProcedure));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void ShowMessageBox(HWND owner, std::u16string_view text) {
    const HHOOK hook = SetWindowsHookExW(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, WideString(text).c_str(), WideText(Title), MB_OK);
    if (hook) UnhookWindowsHookEx(hook);
}

}  // namespace window
