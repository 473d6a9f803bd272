// The fonts of the table's controls as Form1 makes them: the table's point size and weight in
// "MS Sans Serif" where its bitmap sizes serve, else in "Arial", or under Wine the nearest
// installed face whose bold shows.
#pragma once

#include <windows.h>

#include "window/control_table.h"

namespace window {

// The control's font at `dpi`: its point size in whole pixels, rounded down, so that 8.25 pt
// is 11 pixels at 96 dpi and 16 at 144.
LOGFONTW FontOf(const Control& control, UINT dpi);

}  // namespace window
