// The floor of the start-up benchmark under Wine: a bare Win32 window of Passa Banda's caption,
// client size and place with the same 42 child windows, each of the control table's class, place
// and font, drawn by the system alone, and the same kind of message loop. What the program costs
// above it is its own work: colours, owner-drawn buttons, the schematic, the icon, the layer.
#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "window/control_table.h"

namespace {

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct ChildClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

// The system's own controls: edit boxes, push buttons, and statics for the labels and the picture.
ChildClass ClassOf(const window::Control& control) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    switch (control.kind) {
    case window::Kind::EntryBox:
        return {L"EDIT", child | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case window::Kind::Button: return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case window::Kind::Picture: return {L"STATIC", child, WS_EX_CLIENTEDGE};
    case window::Kind::Label: break;
    }
    const DWORD align = control.align == window::Align::Right    ? SS_RIGHT
                        : control.align == window::Align::Centre ? SS_CENTER
                                                                 : SS_LEFT;
    return {L"STATIC", child | align | SS_NOPREFIX,
            control.border == window::Border::Single ? DWORD{WS_EX_STATICEDGE} : DWORD{0}};
}

// One font per size, weight and face at 96 dpi.
struct Font {
    window::FontStyle spec;
    HFONT font;
};

HFONT FontFor(std::vector<Font>& fonts, const window::FontStyle& spec) {
    for (const Font& f : fonts)
        if (f.spec.points == spec.points && f.spec.bold == spec.bold && f.spec.face == spec.face)
            return f.font;
    LOGFONTW font{};
    font.lfHeight = -static_cast<int>(spec.points * 96 / 72 + 0.5);
    font.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    const std::wstring_view face = spec.face == window::Face::WithOmega ? L"Arial" : L"MS Sans Serif";
    face.copy(font.lfFaceName, face.size());
    fonts.push_back({spec, CreateFontIndirectW(&font)});
    return fonts.back().font;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FloorProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PassaBandaFloor";
    RegisterClassW(&windowClass);

    const window::PixelRect client = window::Pixels(window::FormRect);
    RECT frame{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND form = CreateWindowExW(0, windowClass.lpszClassName, L"Passa Banda",
                                      WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      nullptr, instance, nullptr);

    std::vector<Font> fonts;
    for (std::size_t row = 0; row < window::ControlTable.size(); ++row) {
        const window::Control& control = window::ControlTable[row];
        const ChildClass childClass = ClassOf(control);
        const window::PixelRect place = window::Pixels(control.rect);
        const HWND child = CreateWindowExW(
            childClass.exStyle, childClass.name, reinterpret_cast<const wchar_t*>(control.caption),
            childClass.style, place.left, place.top, place.width, place.height, form,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + row)), instance, nullptr);
        if (control.kind != window::Kind::Picture)
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(fonts, control.font)),
                         FALSE);
    }
    ShowWindow(form, show);
    UpdateWindow(form);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    for (const Font& f : fonts) DeleteObject(f.font);
    return static_cast<int>(message.wParam);
}
