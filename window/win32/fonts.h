// The fonts of the table's controls as Form1 makes them: "MS Sans Serif" in the table's point
// size and weight, "Arial" for the labels that show an omega.
#pragma once

#include <windows.h>

#include <string_view>

#include "window/control_table.h"

namespace window {

// Point sizes as the original form rounded them: 8.25 pt is 11 pixels at 96 dpi.
inline LOGFONTW FontOf(const Control& control, UINT dpi) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<int>(control.font.points * dpi / 72.0 + 0.5);
    font.lfWeight = control.font.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    // The resistance unit labels hold "[Ω]": the bitmap "MS Sans Serif" has no omega.
    const std::wstring_view face = control.font.face == Face::Symbol ? L"Arial" : L"MS Sans Serif";
    face.copy(font.lfFaceName, face.size());
    return font;
}

}  // namespace window
