// PassaBanda.exe: creates Form1 and runs its messages until the window is destroyed.
// Form1Keys takes Ctrl+A first; IsDialogMessageW gives the window the dialog keys: Tab and
// Shift+Tab through the ring.
#include <windows.h>

#include "window/win32/form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const HWND form = window::CreateForm1(instance, showCommand);
    if (!form) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window::Form1Keys(form, message) || IsDialogMessageW(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
