// What crosses between the page and each of its WebAssembly modules: exported C functions,
// texts handed out as views of UTF-16 code units, and room the page writes texts into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#define PB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace page {

// A text as the page reads it: its UTF-16 code units and their number.
struct Text {
    const char16_t* units;
    std::uint32_t length;
};

// A view of `text` for the page to read at once: the next view takes its place, and the text
// must live until the page has read it.
inline const Text* View(std::u16string_view text) {
    static Text view;
    view = {text.data(), static_cast<std::uint32_t>(text.size())};
    return &view;
}

// `index` where the page can only send one below `size` (a row, a box, a write): any other
// is a fault of the page, and stops the module at once.
inline std::uint32_t Index(std::uint32_t index, std::size_t size) {
    if (index >= size)
        __builtin_trap();
    return index;
}

// Room for `length` code units in `text`, which the page then fills.
inline char16_t* Room(std::u16string& text, std::uint32_t length) {
    text.assign(length, u'\0');
    return text.data();
}

}  // namespace page
