// Types the worked example into a running PassaBanda.exe and presses Calcola, then Dimensiona
// C1 e C2, as a user would: for the screenshots of scripts/windows_screenshots.sh. Waits up to
// ten seconds for the window; exits 1 when it does not show or does not answer.
#include <windows.h>

#include <cstdio>

#include "tests/win32/worked_example.h"
#include "window/control_table.h"
#include "window/win32/form1.h"

namespace {

constexpr UINT TimeoutMs = 10000;

bool Send(HWND form, window::ControlId id, UINT message, const wchar_t* text) {
    const HWND control = GetDlgItem(form, window::FirstControlId + static_cast<int>(id.Row()));
    DWORD_PTR result = 0;
    return control != nullptr &&
           SendMessageTimeoutW(control, message, 0, reinterpret_cast<LPARAM>(text),
                               SMTO_ABORTIFHUNG, TimeoutMs, &result) != 0;
}

}  // namespace

int main() {
    HWND form = nullptr;
    for (UINT waited = 0; !form && waited < TimeoutMs; waited += 50) {
        form = FindWindowW(window::Form1Class, L"Passa Banda");
        if (!form) Sleep(50);
    }
    if (!form) {
        std::fputs("worked_example_driver: no window \"Passa Banda\"\n", stderr);
        return 1;
    }
    bool answered = true;
    for (std::size_t i = 0; i < wine::Entries.size(); ++i)
        answered = answered && Send(form, wine::Entries[i], WM_SETTEXT, wine::WorkedExample[i]);
    answered = answered && Send(form, window::Id("Command1"), BM_CLICK, nullptr) &&
               Send(form, window::Id("Command4"), BM_CLICK, nullptr);
    if (!answered) std::fputs("worked_example_driver: the window did not answer\n", stderr);
    return answered ? 0 : 1;
}
