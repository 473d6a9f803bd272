// Form1, the program's one window, in Win32: the control table's 42 controls as child
// windows, the four buttons wired to the design commands. Control IDs are 1000 + the row of
// window::ControlTable, so that none is IDOK or IDCANCEL.
#pragma once

#include <windows.h>

namespace window {

inline constexpr wchar_t Form1Class[] = L"PassaBandaForm1";
inline constexpr int FirstControlId = 1000;

// Registers the window class once and creates Form1, shown with Text1 focused; nullptr when
// Windows refuses.
HWND CreateForm1(HINSTANCE instance, int showCommand);

// The keys Form1 handles before the dialog keys: Ctrl+A in an entry box selects all of its
// text, which not every system's single-line edit does. True when `message` was one of them.
bool Form1Keys(HWND form, const MSG& message);

}  // namespace window
