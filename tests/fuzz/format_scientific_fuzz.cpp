// FormatScientific on any double: eight bytes are its bits, a ninth picks the pattern and the
// separator. Finite values give their pattern, within half a unit of the last digit shown, and
// the very text of std::to_chars rounding the exact value.
#include "tests/design/scientific_reference.h"
#include "tests/fuzz/fuzz_support.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_NUMERIC, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[9] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | bytes[i];
    const double value = std::bit_cast<double>(bits);
    const bool resistor = (bytes[8] & 1) == 0;
    const auto pattern = resistor ? design::DisplayPattern::Resistor
                                  : design::DisplayPattern::Capacitor;
    const char16_t separator = (bytes[8] & 2) ? u',' : u'.';

    const std::u16string text = design::FormatScientific(value, pattern, separator);
    if (!std::isfinite(value)) {
        fuzz::Require(text.empty(), "a value that is not finite gives an empty text", text);
        return 0;
    }
    fuzz::Require(fuzz::MatchesPattern(text, pattern, separator), "the display pattern", text);
    fuzz::Require((text[0] == u'-') == (value < 0), "the sign", text);
    fuzz::Require((value == 0) == (text[0] == u'0'), "zero and only zero has mantissa 000", text);
    fuzz::Require(text == scientific_reference::Text(value, pattern, separator),
                  "the digits of the exact value, ties to even", text);

    // Long double holds every double as a normal number, subnormals too.
    std::string ascii = fuzz::Narrow(text);
    const std::size_t letter = ascii.find('E');
    if (resistor)
        ascii[letter - 3] = '.';
    const long double shown = std::strtold(ascii.c_str(), nullptr);
    const long double exponent = std::strtold(ascii.c_str() + letter + 1, nullptr);
    const long double halfUnit = 0.5L * std::pow(10.0L, exponent - (resistor ? 2 : 0));
    const long double error = std::fabs(shown - static_cast<long double>(value));
    // What reading the text in long double may add: a halfway value is off by a half unit.
    const long double reading = std::fabs(value) * 1e-17L;
    fuzz::Require(error <= halfUnit + reading, "within half a unit of the last digit", text);
    fuzz::Require(error <= (resistor ? 5e-5L : 5e-3L) * std::fabs(value) + reading,
                  "relative error of the rounding", text);
    return 0;
}
