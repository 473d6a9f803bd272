// A JSON document written as it goes, in UTF-16: strings escaped, numbers as JSON numbers to two
// decimals (the page's SVG coordinates), objects and arrays opened and closed in turn.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "window/json_string.h"

namespace page {

// Appends JSON to one growing string, with a single flag deciding where commas go. Key and every
// Value first ask for a comma, which is written unless the flag says an element comes first, as
// after an opening bracket or a key. Closing clears the flag, so the next sibling gets its comma
// and no stack of levels is needed. Opening {, then key a, value 1, key b gives {"a":1,"b":.
// Callers must pair brackets and follow each key with one value, since nothing checks this.
class JsonWriter {
  public:
    std::u16string out;

    void Open(char16_t bracket) {
        Comma();
        out += bracket;
        first_ = true;
    }
    void Close(char16_t bracket) {
        out += bracket;
        first_ = false;
    }
    void Key(std::u16string_view key) {
        Comma();
        String(key);
        out += u':';
        first_ = true;  // the value that follows takes no comma
    }
    void Value(std::u16string_view text) {
        Comma();
        String(text);
    }
    // UTF-8, as the netlist (ASCII) and the sheet's drawing are written.
    void Value(std::string_view utf8) {
        std::u16string text;
        for (std::size_t i = 0; i < utf8.size();) {
            // The low six bits of a continuation byte; past the end it gives 0, so a sequence cut
            // short never reads outside the view.
            const auto byte = [&](std::size_t at) {
                return at < utf8.size() ? static_cast<unsigned char>(utf8[at]) & 0x3Fu : 0u;
            };
            const unsigned lead = static_cast<unsigned char>(utf8[i]);
            // The lead byte gives the length: CE A9 has lead 0xCE, so two bytes, and 0x0E << 6 |
            // 0x29 makes U+03A9.
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1   ? lead
                         : length == 2 ? (lead & 0x1Fu) << 6 | byte(i + 1)
                         : length == 3 ? (lead & 0x0Fu) << 12 | byte(i + 1) << 6 | byte(i + 2)
                                       : (lead & 0x07u) << 18 | byte(i + 1) << 12 |
                                             byte(i + 2) << 6 | byte(i + 3);
            i += static_cast<std::size_t>(length);
            // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving D83D and
            // DE00.
            if (c >= 0x10000) {
                c -= 0x10000;
                text += static_cast<char16_t>(0xD800 + (c >> 10));
                text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            } else {
                text += static_cast<char16_t>(c);
            }
        }
        Value(std::u16string_view(text));
    }
    // Without this overload a literal would convert to bool and be written as true.
    void Value(const char16_t* text) { Value(std::u16string_view(text)); }
    // Two decimals, no trailing zeros ("52", "120.35", "-0.5"); null for what is no number.
    void Value(double number) {
        Comma();
        if (!std::isfinite(number)) {
            out += u"null";
            return;
        }
        char buffer[400];
        const double rounded = std::round(number * 100) / 100;
        // Negative zero becomes plain zero, so -0.001 gives "0", not "-0".
        const auto end = std::to_chars(buffer, buffer + sizeof buffer,
                                       rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 2)
                             .ptr;
        std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
        // The point stops this loop, so "100.00" keeps its whole zeros and ends as "100".
        while (text.back() == '0')
            text.remove_suffix(1);
        if (text.back() == '.')
            text.remove_suffix(1);
        out.append(text.begin(), text.end());
    }
    // An int would otherwise be ambiguous between double and bool.
    void Value(int number) { Value(static_cast<double>(number)); }
    void Value(std::size_t number) { Value(static_cast<double>(number)); }
    void Value(bool truth) {
        Comma();
        out += truth ? u"true" : u"false";
    }
    // "key": [text, …]
    template <class Texts>
    void Strings(std::u16string_view key, const Texts& texts) {
        Key(key);
        Open(u'[');
        for (const auto& text : texts)
            Value(text);
        Close(u']');
    }
    template <class T>
    void Field(std::u16string_view key, const T& value) {
        Key(key);
        Value(value);
    }

  private:
    void Comma() {
        if (!first_)
            out += u',';
        first_ = false;
    }
    void String(std::u16string_view text) { out += window::JsonString(text); }

    bool first_ = true;
};

}  // namespace page
