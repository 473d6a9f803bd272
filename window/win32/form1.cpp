// Form1 in Win32: builds the controls from window::ControlTable at the window's dpi, paints
// the labels' colours, the two coloured buttons and the schematic, and hands each press to
// the window's commands, applying what they answer: new texts, one message, or the end. A
// screen reader hears each written text and, after a press that wrote results, an alert.
#include "window/win32/form1.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "resources/pictures/schematic.h"
#include "window/control_table.h"
#include "window/form1_commands.h"
#include "window/win32/accessibility.h"
#include "window/win32/fonts.h"
#include "window/win32/wide_text.h"

namespace window {
namespace {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

constexpr COLORREF ColourRef(Back back) {
    const Rgb rgb = Colour(back);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

int IdOf(ControlId control) { return FirstControlId + static_cast<int>(control.Row()); }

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
    std::array<Gdi<HBRUSH>, 6> brushes;  // one per Back colour
    HWND lastFocus = nullptr;
    resources::GreyImage schematic;  // drawn at its first paint, for schematicDpi
    UINT schematicDpi = 0;
    std::vector<std::uint32_t> schematicPixels;  // BGRX, top row first
    std::wstring announcement;  // the alert's text after the last press that wrote results
};

Form1State* StateOf(HWND form) {
    return reinterpret_cast<Form1State*>(GetWindowLongPtrW(form, GWLP_USERDATA));
}

HBRUSH BrushOf(Form1State& state, Back back) {
    auto& brush = state.brushes[static_cast<std::size_t>(back)];
    if (!brush) brush.reset(CreateSolidBrush(ColourRef(back)));
    return brush.get();
}

// One font per height, weight and face at the current dpi.
HFONT FontFor(Form1State& state, const Control& control) {
    const LOGFONTW spec = FontOf(control, state.dpi);
    const FontKey key{spec.lfHeight, control.font.bold, control.font.face == Face::Symbol};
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
    std::array<std::wstring, EntryBoxes.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = TextOf(ChildOf(state, EntryBoxes[i]));
    const EntryTexts entries{DesignText(texts[0]), DesignText(texts[1]), DesignText(texts[2]),
                             DesignText(texts[3]), DesignText(texts[4])};
    const Answer answer = window::Press(button, entries, DecimalSeparator());
    if (const auto* message = std::get_if<ShowMessage>(&answer)) {
        MessageBoxW(state.form, WideString(message->text).c_str(), WideText(Title), MB_OK);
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

void Command1_Click(Form1State& state) { Press(state, Id("Command1")); }
void Command2_Click(Form1State& state) { Press(state, Id("Command2")); }
void Command3_Click(Form1State& state) { Press(state, Id("Command3")); }
void Command4_Click(Form1State& state) { Press(state, Id("Command4")); }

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

void OnCommand(Form1State& state, int id, int notification) {
    if (notification != BN_CLICKED) return;
    if (id == IdOf(Id("Command1"))) Command1_Click(state);
    else if (id == IdOf(Id("Command2"))) Command2_Click(state);
    else if (id == IdOf(Id("Command3"))) Command3_Click(state);
    else if (id == IdOf(Id("Command4"))) Command4_Click(state);
}

LRESULT OnCtlColorStatic(Form1State& state, HDC dc, HWND label) {
    const auto row = static_cast<std::size_t>(GetDlgCtrlID(label) - FirstControlId);
    const Back back = row < ControlTable.size() ? ControlTable[row].back : Back::Form;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, ColourRef(back));
    return reinterpret_cast<LRESULT>(BrushOf(state, back));
}

// Pixels of the 96-dpi look at the window's dpi: the 2-pixel edges, the focus inset.
int Scaled(int pixels, UINT dpi) { return static_cast<int>(pixels * dpi / 96); }

// The 3-D edge of a button (raised) or of a sunken frame, `width` pixels wide, drawn inside
// `rect`, which then holds what lies within: the outer half of the rings light above and left
// and dark below and right, the inner half a step softer.
void DrawEdgeIn(HDC dc, RECT& rect, int width, bool sunken) {
    for (int ring = 0; ring < width; ++ring) {
        const bool outer = ring < (width + 1) / 2;
        const int light = outer ? (sunken ? COLOR_3DSHADOW : COLOR_3DHILIGHT)
                                : (sunken ? COLOR_3DDKSHADOW : COLOR_3DLIGHT);
        const int dark = outer ? (sunken ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW)
                               : (sunken ? COLOR_3DLIGHT : COLOR_3DSHADOW);
        const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
        const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
        const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
        const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
        FillRect(dc, &bottom, GetSysColorBrush(dark));
        FillRect(dc, &right, GetSysColorBrush(dark));
        FillRect(dc, &top, GetSysColorBrush(light));
        FillRect(dc, &left, GetSysColorBrush(light));
        InflateRect(&rect, -1, -1);
    }
}

void DrawButton(Form1State& state, const DRAWITEMSTRUCT& item, const Control& control) {
    RECT face = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &face, BrushOf(state, control.back));
    DrawEdgeIn(item.hDC, face, Scaled(2, state.dpi), pressed);
    if (pressed) OffsetRect(&face, Scaled(1, state.dpi), Scaled(1, state.dpi));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(item.hDC, WideText(control.caption), -1, &face,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        const int inset = Scaled(3, state.dpi);  // inside the edge, as standard buttons draw it
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(item.hDC, &focus);
    }
}

// The schematic at the top-left inside a sunken frame two pixels wide at 96 dpi, both drawn
// for the window's dpi: above 96 its lines keep one whole width and stay black on white.
void DrawSchematic(Form1State& state, const DRAWITEMSTRUCT& item) {
    RECT frame = item.rcItem;
    DrawEdgeIn(item.hDC, frame, Scaled(2, state.dpi), true);
    auto& picture = state.schematic;
    if (picture.pixels.empty() || state.schematicDpi != state.dpi) {
        picture = resources::SchematicPicture(state.dpi / 96.0);
        state.schematicDpi = state.dpi;
        state.schematicPixels.clear();
        state.schematicPixels.reserve(picture.pixels.size());
        for (const std::uint8_t grey : picture.pixels)
            state.schematicPixels.push_back(grey * 0x010101u);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(item.hDC, frame.left, frame.top, static_cast<DWORD>(picture.width),
                      static_cast<DWORD>(picture.height), 0, 0, 0,
                      static_cast<UINT>(picture.height), state.schematicPixels.data(), &info,
                      DIB_RGB_COLORS);
}

void OnDrawItem(Form1State& state, const DRAWITEMSTRUCT& item) {
    const auto row = static_cast<std::size_t>(item.CtlID) - FirstControlId;
    if (row >= ControlTable.size()) return;
    const auto& control = ControlTable[row];
    if (control.kind == Kind::Picture) DrawSchematic(state, item);
    else if (control.kind == Kind::Button) DrawButton(state, item, control);
}

void OnDpiChanged(Form1State& state, UINT dpi, const RECT& suggested) {
    state.dpi = dpi;
    SetWindowPos(state.form, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut(state);
}

void OnEraseBackground(Form1State& state, HDC dc) {
    RECT client;
    GetClientRect(state.form, &client);
    FillRect(dc, &client, BrushOf(state, Back::Form));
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
    const PixelRect client = Pixels(FormRect, static_cast<int>(dpi));
    RECT rect{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectExForDpi(&rect, style, FALSE, 0, dpi);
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
