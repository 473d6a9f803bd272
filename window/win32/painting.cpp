// The owner-drawn controls: 3-D edges ring by ring in the system's colours, the button's
// caption centred on its back colour, and the schematic copied to the screen as it was drawn.
#include "window/win32/painting.h"

#include "window/win32/wide_text.h"

namespace window {
namespace {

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

}  // namespace

HBRUSH Painter::Brush(Back back) {
    auto& brush = brushes_[static_cast<std::size_t>(back)];
    if (!brush) brush.reset(CreateSolidBrush(ColourRef(back)));
    return brush.get();
}

void Painter::Draw(const DRAWITEMSTRUCT& item, const Control& control, UINT dpi) {
    if (control.kind == Kind::Picture) DrawSchematic(item, dpi);
    else if (control.kind == Kind::Button) DrawButton(item, control, dpi);
}

void Painter::DrawButton(const DRAWITEMSTRUCT& item, const Control& control, UINT dpi) {
    RECT face = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &face, Brush(control.back));
    DrawEdgeIn(item.hDC, face, Scaled(2, dpi), pressed);
    if (pressed) OffsetRect(&face, Scaled(1, dpi), Scaled(1, dpi));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(item.hDC, WideText(control.caption), -1, &face,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        const int inset = Scaled(3, dpi);  // inside the edge, as standard buttons draw it
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(item.hDC, &focus);
    }
}

// The schematic at the top-left inside a sunken frame two pixels wide at 96 dpi, both drawn
// for the window's dpi: above 96 its lines keep one whole width and stay black on white.
void Painter::DrawSchematic(const DRAWITEMSTRUCT& item, UINT dpi) {
    RECT frame = item.rcItem;
    DrawEdgeIn(item.hDC, frame, Scaled(2, dpi), true);
    if (schematic_.pixels.empty() || schematicDpi_ != dpi) {
        schematic_ = resources::SchematicPicture(dpi / 96.0);
        schematicDpi_ = dpi;
        schematicPixels_.clear();
        schematicPixels_.reserve(schematic_.pixels.size());
        for (const std::uint8_t grey : schematic_.pixels)
            schematicPixels_.push_back(grey * 0x010101u);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = schematic_.width;
    info.bmiHeader.biHeight = -schematic_.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(item.hDC, frame.left, frame.top, static_cast<DWORD>(schematic_.width),
                      static_cast<DWORD>(schematic_.height), 0, 0, 0,
                      static_cast<UINT>(schematic_.height), schematicPixels_.data(), &info,
                      DIB_RGB_COLORS);
}

}  // namespace window
