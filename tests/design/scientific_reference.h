// FormatScientific's pattern from std::to_chars with a precision, which rounds the exact value
// of the double itself, ties to even: the reference that the tests and the fuzzer hold the
// program's own digits against.
#pragma once

#include "design/design.h"

#include <charconv>
#include <cmath>
#include <string>

namespace scientific_reference {

// The exponent as the pattern writes it: its sign always, at least two digits.
inline std::u16string ExponentText(int exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::u16string text = exponent < 0 ? u"-" : u"+";
    if (magnitude < 10)
        text.push_back(u'0');
    for (const char c : std::to_string(magnitude))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

inline std::u16string Text(double value, design::DisplayPattern pattern, char16_t separator) {
    const bool resistor = pattern == design::DisplayPattern::Resistor;
    if (value == 0)
        return resistor ? std::u16string(u"000") + separator + u"00E+00" : u"000E+00";
    char buffer[40];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, resistor ? 4 : 2)
                          .ptr;
    const std::string written(static_cast<const char*>(buffer), end);  // "d.dde±x", "d.dddde±x"
    const std::size_t letter = written.find('e');
    std::u16string text = value < 0 ? u"-" : u"";
    for (std::size_t i = 0; i < letter; ++i) {
        if (i == 1)
            continue;
        if (i == 4)
            text.push_back(separator);
        text.push_back(static_cast<char16_t>(written[i]));
    }
    return text + u"E" + ExponentText(std::stoi(written.substr(letter + 1)) - 2);
}

}  // namespace scientific_reference
