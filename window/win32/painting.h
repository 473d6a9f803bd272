// Form1's own painting in Win32: the brushes of the table's back colours, the two coloured
// buttons with their raised edge and focus, and the schematic in its sunken frame, each at
// the window's dpi.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "resources/pictures/schematic.h"
#include "window/control_table.h"

namespace window {

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

constexpr COLORREF ColourRef(Back back) {
    const Rgb rgb = Colour(back);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// What the window keeps for painting: a brush per back colour, made at its first use, and
// the schematic, drawn again only when the dpi changes.
class Painter {
public:
    HBRUSH Brush(Back back);

    // A coloured button (BS_OWNERDRAW) of the table, or the picture, as WM_DRAWITEM asks.
    void Draw(const DRAWITEMSTRUCT& item, const Control& control, UINT dpi);

private:
    void DrawButton(const DRAWITEMSTRUCT& item, const Control& control, UINT dpi);
    void DrawSchematic(const DRAWITEMSTRUCT& item, UINT dpi);

    std::array<Gdi<HBRUSH>, 6> brushes_;  // by Back
    resources::GreyImage schematic_;
    UINT schematicDpi_ = 0;
    std::vector<std::uint32_t> schematicPixels_;  // BGRX, top row first
};

}  // namespace window
