// The one crossing between Windows' wchar_t texts and the design library's char16_t texts:
// both are UTF-16 code units on Windows, so the views share the same storage; and a
// window's text, read whole.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds UTF-16 on Windows");

namespace window {

inline std::u16string_view DesignText(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

inline std::wstring_view WideText(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// For the APIs that take a NUL-terminated text.
inline const wchar_t* WideText(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

inline std::wstring WideString(std::u16string_view text) { return std::wstring(WideText(text)); }

// A window's text, as the window holds it (an entry box's, a label's caption).
inline std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace window
