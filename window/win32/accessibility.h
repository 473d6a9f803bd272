// What Form1 tells a screen reader through Microsoft Active Accessibility: each entry box,
// result, button and the schematic answers WM_GETOBJECT with the standard object of its class,
// named and described from window::AccessibleTexts; a written control sends its change event,
// and a press that wrote results raises an alert that holds window::Announcement's text.
#pragma once

#include <windows.h>

#include <string_view>

#include "window/control_table.h"

namespace window {

// The object ID under which Form1 answers for its alert (a server's own IDs are positive).
inline constexpr LONG AnnouncementObject = 1;

// Makes `control` answer WM_GETOBJECT with the texts of `row`, for as long as it lives.
void GiveAccessibleTexts(HWND control, const AccessibleText& row);

// Tells a listening screen reader that `control`'s text was set: an entry box's value, a
// label's name and value.
void NotifyTextChanged(HWND control, Kind kind);

// Form1's answer to WM_GETOBJECT: the alert object, named `announcement`, for
// AnnouncementObject; 0 for every other object, which the system then serves.
LRESULT AlertObject(HWND form, WPARAM wParam, LPARAM lParam, std::wstring_view announcement);

// Raises the alert whose name Form1 then answers with AlertObject.
void RaiseAlert(HWND form);

}  // namespace window
