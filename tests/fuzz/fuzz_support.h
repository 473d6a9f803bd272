// Shared by the libFuzzer harnesses: the fuzzer's bytes turned into UTF-16 entry texts, a
// failed property reported with the text that broke it, and the display patterns as regexes.
#pragma once

#include "design/design.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

namespace fuzz {

// Every two bytes, little-endian, are one code unit: NULs and lone surrogates come too.
inline std::u16string Utf16(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return text;
}

// The text split at line feeds into `count` fields (no single-line box holds one); the last
// field takes the rest, missing ones are empty.
template <std::size_t count>
std::array<std::u16string_view, count> Fields(std::u16string_view text) {
    std::array<std::u16string_view, count> fields;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t end = k + 1 < count ? text.find(u'\n') : text.npos;
        fields[k] = text.substr(0, end);
        text = end == text.npos ? std::u16string_view() : text.substr(end + 1);
    }
    return fields;
}

// Says which property broke, on which text (its first code units), and aborts so that
// libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* property, std::u16string_view text) {
    std::fprintf(stderr, "property broken: %s\ntext of %zu code units:", property, text.size());
    for (std::size_t i = 0; i < text.size() && i < 64; ++i)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(text[i]));
    std::fprintf(stderr, "\n");
    std::abort();
}

inline void Require(bool holds, const char* property, std::u16string_view text) {
    if (!holds)
        Fail(property, text);
}

// The ASCII of a result text; any other code unit becomes a character no pattern holds.
inline std::string Narrow(std::u16string_view text) {
    std::string ascii(text.size(), '\x7f');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 0x7f)
            ascii[i] = static_cast<char>(text[i]);
    }
    return ascii;
}

// "000.00E+00" with the point or the comma, or "000E+00", exactly; the mantissa is 100…999,
// or the text is the pattern's zero text.
inline bool MatchesPattern(std::u16string_view text, design::DisplayPattern pattern,
                           char16_t separator) {
    static const std::regex point(R"(^-?[0-9]{3}[.][0-9]{2}E[+-][0-9]{2,3}$)");
    static const std::regex comma(R"(^-?[0-9]{3}[,][0-9]{2}E[+-][0-9]{2,3}$)");
    static const std::regex capacitor(R"(^-?[0-9]{3}E[+-][0-9]{2,3}$)");
    const bool resistor = pattern == design::DisplayPattern::Resistor;
    if (resistor && separator != u'.' && separator != u',')
        return false;
    const std::string ascii = Narrow(text);
    if (!std::regex_match(ascii, !resistor ? capacitor : separator == u'.' ? point : comma))
        return false;
    const std::size_t digits = ascii[0] == '-' ? 1 : 0;
    if (ascii[digits] != '0')
        return true;
    const std::u16string zero = resistor ? u"000" + std::u16string(1, separator) + u"00E+00"
                                         : std::u16string(u"000E+00");
    return text == zero;
}

}  // namespace fuzz
