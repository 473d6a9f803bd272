// Form1 in Win32: builds the controls from window::ControlTable at the window's dpi, lays
// them out again when it changes, keeps the window no smaller than the form, gives the labels
// their colours, has the owner-drawn controls painted, and hands each button's press to the
// window's commands, applying what they answer: new texts, one message, or the end. A screen
// reader hears each written text and, after a press that wrote or emptied fields, an alert.
// Ctrl+A in an entry box selects its text.
#include "window/win32/form1.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "window/control_table.h"
#include "window/form1_commands.h"
#include "window/win32/accessibility.h"
#include "window/win32/fonts.h"
#include "window/win32/message_box.h"
#include "window/win32/painting.h"
#include "window/win32/wide_text.h"

namespace window {
namespace {

int Scale(int units, UINT dpi) { return Pixels(units, static_cast<int>(dpi)); }

struct FontKey {
    int height;
    bool bold;
    bool omega;
    bool operator==(const FontKey&) const = default;
};

struct FontEntry {
    FontKey key;
    Gdi<HFONT> font;
};

// Everything the window owns, reached through GWLP_USERDATA.
struct Form1State {
    HWND form = nullptr;
    std::array<HWND, ControlTable.size()> controls{};
    UINT dpi = 96;
    std::vector<FontEntry> fonts;  // made for the current dpi
    Painter painter;
    HWND lastFocus = nullptr;
    std::wstring announcement;  // the alert's text after the last press that wrote results
};

Form1State* StateOf(HWND form) {
    return reinterpret_cast<Form1State*>(GetWindowLongPtrW(form, GWLP_USERDATA));
}

// The control of the table whose control ID is `id`, if any.
std::optional<ControlId> ControlOf(int id) {
    const auto row = static_cast<std::size_t>(id - FirstControlId);
    if (id < FirstControlId || row >= ControlTable.size()) return std::nullopt;
    return ControlId::AtRow(row);
}

// One font per height, weight and face at the current dpi.
HFONT FontFor(Form1State& state, const Control& control) {
    const LOGFONTW spec = FontOf(control, state.dpi);
    const FontKey key{spec.lfHeight, control.font.bold, control.font.face == Face::WithOmega};
    for (const auto& entry : state.fonts)
        if (entry.key == key) return entry.font.get();
    const HFONT font = CreateFontIndirectW(&spec);
    state.fonts.push_back({key, Gdi<HFONT>(font)});
    return font;
}

HWND ChildOf(const Form1State& state, ControlId control) { return state.controls[control.Row()]; }

// The decimal separator of the user's number settings, when it is one character.
char16_t DecimalSeparator() {
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return length == 2 ? static_cast<char16_t>(separator[0]) : u'.';
}

// Hands the entry texts to the command of `button` and applies its answer.
void Press(Form1State& state, ControlId button) {
    std::array<std::wstring, EntryBoxes.size()> texts;  // the views' storage
    EntryTexts entries;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = TextOf(ChildOf(state, EntryBoxes[i]));
        entries[EntryBoxes[i]] = DesignText(texts[i]);
    }
    const Answer answer = window::Press(button, entries, DecimalSeparator());
    if (const auto* message = std::get_if<ShowMessage>(&answer)) {
        ShowMessageBox(state.form, message->text);
    } else if (std::holds_alternative<EndProgram>(answer)) {
        DestroyWindow(state.form);  // as the close box does
    } else {
        const Writes& writes = std::get<Writes>(answer);
        for (const Write& write : writes.writes) {
            const HWND control = ChildOf(state, write.control);
            SetWindowTextW(control, WideString(write.text).c_str());
            NotifyTextChanged(control, write.control->kind);
        }
        if (const std::u16string spoken = Announcement(writes); !spoken.empty()) {
            state.announcement = WideString(spoken);
            RaiseAlert(state.form);
        }
    }
}

// A control's place in the form's client area at dpi, each of the table's numbers scaled.
struct Place {
    int x, y, width, height;
};

Place PlaceOf(const Control& control, UINT dpi) {
    const LayoutRect& r = control.rect;
    return {Scale(r.left, dpi), Scale(r.top, dpi), Scale(r.width, dpi), Scale(r.height, dpi)};
}

void SetFontOf(Form1State& state, std::size_t row) {
    const auto& control = ControlTable[row];
    if (control.kind != Kind::Picture)
        SendMessageW(state.controls[row], WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontFor(state, control)), FALSE);
}

// Places every control again and gives it its font, at the window's new dpi. The fonts of the
// former dpi are deleted only when no control holds them any more.
void LayOut(Form1State& state) {
    const std::vector<FontEntry> former = std::move(state.fonts);
    state.fonts.clear();
    for (std::size_t row = 0; row < ControlTable.size(); ++row) {
        const Place place = PlaceOf(ControlTable[row], state.dpi);
        SetWindowPos(state.controls[row], nullptr, place.x, place.y, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetFontOf(state, row);
    }
    InvalidateRect(state.form, nullptr, TRUE);
}

struct Styles {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

Styles StylesOf(const Control& control) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    switch (control.kind) {
    case Kind::EntryBox:
        return {L"EDIT", child | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::Button: {
        const bool coloured = control.back != Back::Default;
        return {L"BUTTON", child | WS_TABSTOP | (coloured ? BS_OWNERDRAW : BS_PUSHBUTTON), 0};
    }
    case Kind::Picture:
        return {L"STATIC", child | SS_OWNERDRAW, 0};
    case Kind::Label: break;
    }
    const DWORD align = control.align == Align::Right    ? SS_RIGHT
                        : control.align == Align::Centre ? SS_CENTER
                                                         : SS_LEFT;
    return {L"STATIC", child | align | SS_NOPREFIX,
            control.border == Border::Single ? DWORD{WS_EX_STATICEDGE} : DWORD{0}};
}

// Screen readers name a control by AccessibleTexts; the caption label of an entry box or a
// result goes just before it in z-order, whence the system's own objects take a box's name.
// Only labels move, so the tab stops keep their order.
void DescribeControls(const Form1State& state) {
    for (const AccessibleText& row : AccessibleTexts) {
        const HWND control = ChildOf(state, row.control);
        GiveAccessibleTexts(control, row);
        if (!row.label) continue;
        const HWND label = ChildOf(state, *row.label);
        const HWND above = GetWindow(control, GW_HWNDPREV);
        if (above != label)
            SetWindowPos(label, above ? above : HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
}

// Each control made at its place with its font, so that none is moved or redrawn before the
// window shows.
bool CreateControls(Form1State& state, HINSTANCE instance) {
    for (std::size_t row = 0; row < ControlTable.size(); ++row) {
        const auto& control = ControlTable[row];
        const Styles styles = StylesOf(control);
        const Place place = PlaceOf(control, state.dpi);
        state.controls[row] = CreateWindowExW(
            styles.exStyle, styles.windowClass, WideText(control.caption), styles.style, place.x,
            place.y, place.width, place.height, state.form,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + row)), instance, nullptr);
        if (!state.controls[row]) return false;
        if (control.kind == Kind::EntryBox) SendMessageW(state.controls[row], EM_SETLIMITTEXT, 0, 0);
        SetFontOf(state, row);
    }
    DescribeControls(state);
    return true;
}

// --- Handlers -------------------------------------------------------------------------------

// Every button's press goes to the window's commands.
void OnCommand(Form1State& state, int id, int notification) {
    if (notification != BN_CLICKED) return;
    if (const auto control = ControlOf(id); control && (*control)->kind == Kind::Button)
        Press(state, *control);
}

LRESULT OnCtlColorStatic(Form1State& state, HDC dc, HWND label) {
    const auto control = ControlOf(GetDlgCtrlID(label));
    const Back back = control ? (*control)->back : Back::Form;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, ColourRef(back));
    return reinterpret_cast<LRESULT>(state.painter.Brush(back));
}

void OnDrawItem(Form1State& state, const DRAWITEMSTRUCT& item) {
    if (const auto control = ControlOf(static_cast<int>(item.CtlID)))
        state.painter.Draw(item, **control, state.dpi);
}

void OnDpiChanged(Form1State& state, UINT dpi, const RECT& suggested) {
    state.dpi = dpi;
    SetWindowPos(state.form, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut(state);
}

// The window's outer rectangle around the table's client area at dpi, where the table puts it.
RECT FormFrame(UINT dpi, DWORD style, DWORD exStyle) {
    const PixelRect client = Pixels(FormRect, static_cast<int>(dpi));
    RECT rect{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi);
    return rect;
}

// The window is never smaller than the form at its dpi, frame included.
void OnGetMinMaxInfo(const Form1State& state, MINMAXINFO& limits) {
    const RECT outer =
        FormFrame(state.dpi, static_cast<DWORD>(GetWindowLongW(state.form, GWL_STYLE)),
                  static_cast<DWORD>(GetWindowLongW(state.form, GWL_EXSTYLE)));
    limits.ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
}

void OnEraseBackground(Form1State& state, HDC dc) {
    RECT client;
    GetClientRect(state.form, &client);
    FillRect(dc, &client, state.painter.Brush(Back::Form));
}

LRESULT CALLBACK Form1Procedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window owns its state from WM_NCCREATE to WM_NCDESTROY, after its children are gone.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        Form1State* state = static_cast<std::unique_ptr<Form1State>*>(create->lpCreateParams)->release();
        state->form = form;
        SetWindowLongPtrW(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        return DefWindowProcW(form, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        delete StateOf(form);
        SetWindowLongPtrW(form, GWLP_USERDATA, 0);
        return DefWindowProcW(form, message, wParam, lParam);
    }
    Form1State* state = StateOf(form);
    if (!state) return DefWindowProcW(form, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        OnCommand(*state, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(*state, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        OnDrawItem(*state, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(*state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*state, *reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_ERASEBKGND:
        OnEraseBackground(*state, reinterpret_cast<HDC>(wParam));
        return 1;
    // The focus goes back to where it was when the window is active again, after a message box.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) state->lastFocus = GetFocus();
        break;
    case WM_SETFOCUS:
        if (state->lastFocus && IsChild(form, state->lastFocus)) SetFocus(state->lastFocus);
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT alert = AlertObject(form, wParam, lParam, state->announcement))
            return alert;
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(form, message, wParam, lParam);
}

bool RegisterForm1Class(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Form1Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = Form1Class;
    // The icon of the program file, shared: the system keeps it for the class.
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON),
                                                      GetSystemMetrics(SM_CYICON), LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The window's outer rectangle for the client area of the table at dpi, where the table puts
// it when the whole window fits the free area of the monitor there, else moved left and up
// just enough.
RECT OuterRect(UINT dpi, DWORD style) {
    const RECT rect = FormFrame(dpi, style, 0);
    const PixelRect client = Pixels(FormRect, static_cast<int>(dpi));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromPoint({client.left, client.top}, MONITOR_DEFAULTTONEAREST),
                         &monitor))
        return rect;
    const RECT& work = monitor.rcWork;
    const PixelRect placed =
        OnScreen({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top},
                 {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.left, placed.top, placed.left + placed.width, placed.top + placed.height};
}

}  // namespace

bool Form1Keys(HWND form, const MSG& message) {
    // Ctrl without Alt: Ctrl+Alt is AltGr, which types a character on some layouts. The key's
    // character (Ctrl+A gives 1) is never made, so the box does not beep.
    if (message.message != WM_KEYDOWN || message.wParam != 'A' || GetKeyState(VK_CONTROL) >= 0 ||
        GetKeyState(VK_MENU) < 0 || GetParent(message.hwnd) != form)
        return false;
    const auto control = ControlOf(GetDlgCtrlID(message.hwnd));
    if (!control || (*control)->kind != Kind::EntryBox) return false;
    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
    return true;
}

HWND CreateForm1(HINSTANCE instance, int showCommand) {
    if (!RegisterForm1Class(instance)) return nullptr;
    auto state = std::make_unique<Form1State>();
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    const UINT systemDpi = GetDpiForSystem();
    state->dpi = systemDpi;
    RECT outer = OuterRect(systemDpi, style);
    const HWND form = CreateWindowExW(0, Form1Class, WideText(Title), style, outer.left, outer.top,
                                      outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                      nullptr, instance, &state);
    if (!form) return nullptr;
    Form1State& owned = *StateOf(form);
    // The monitor's dpi may differ from the system's.
    if (const UINT dpi = GetDpiForWindow(form); dpi != systemDpi) {
        owned.dpi = dpi;
        outer = OuterRect(dpi, style);
        SetWindowPos(form, nullptr, outer.left, outer.top, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!CreateControls(owned, instance)) {
        DestroyWindow(form);
        return nullptr;
    }
    ShowWindow(form, showCommand);
    UpdateWindow(form);
    SetFocus(ChildOf(owned, Id("Text1")));
    return form;
}

}  // namespace window
