// Form1's message: the system's box with the program's title, the text and one OK button, no
// icon, widened where the system makes it too narrow for its title.
#pragma once

#include <windows.h>

#include <string_view>

namespace window {

// Shows `text` in a modal box over `owner` and returns when it is closed.
void ShowMessageBox(HWND owner, std::u16string_view text);

}  // namespace window
