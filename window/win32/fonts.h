// The fonts of the table's controls as Form1 makes them: "MS Sans Serif" in the table's point
// size and weight, "Arial" for the labels that show an omega, or the nearest installed face
// whose bold shows.
#pragma once

#include <windows.h>

#include "window/control_table.h"

namespace window {

// The control's font at `dpi`: its point size in pixels rounded to the nearest, so that
// 8.25 pt is 11 pixels at 96 dpi.
LOGFONTW FontOf(const Control& control, UINT dpi);

}  // namespace window
