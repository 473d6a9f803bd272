// Readable figures: the magnitude split into an SI prefix and a mantissa from 1 to below 1000,
// the mantissa's digits from std::to_chars in ASCII, then the sign, separator and unit. A
// figure beyond the prefixes or longer than MaxLength becomes m × 10ⁿ, as many digits as fit.
#include "analysis/readable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace analysis {
namespace {

constexpr char16_t Minus = u'\u2212';
constexpr std::u16string_view NotAvailable = u"n.d.";
constexpr std::size_t MaxLength = 12;  // characters of a figure: sign, digits, prefix, unit
constexpr double PlainLimit = 1e6;     // from here on a number without prefix is m × 10ⁿ

struct Prefix {
    int exponent;  // of ten
    std::u16string_view symbol;
};
constexpr std::array<Prefix, 10> Prefixes = {{{-15, u"f"}, {-12, u"p"}, {-9, u"n"},
                                               {-6, u"\u00b5"}, {-3, u"m"}, {0, u""},
                                               {3, u"k"}, {6, u"M"}, {9, u"G"}, {12, u"T"}}};

// |value| written with `decimals` decimals, in ASCII with the point.
std::string Fixed(double value, int decimals) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                      std::chars_format::fixed, decimals);
    return {buffer, result.ptr};
}

double Read(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Decimals for `digits` significant digits of a positive value, at least minDecimals.
int DecimalsFor(double value, int digits, int minDecimals) {
    const int decimals = digits - 1 - static_cast<int>(std::floor(std::log10(value)));
    return std::max(decimals, std::max(minDecimals, 0));
}

// |value| to `digits` significant digits; a rounding that gains a digit ("9.996" → "10.00")
// is written again for the rounded value ("10.0").
std::string Significant(double value, int digits, int minDecimals) {
    value = std::abs(value);
    if (value == 0)
        return Fixed(0, std::max(minDecimals, digits - 1));
    const int decimals = DecimalsFor(value, digits, minDecimals);
    std::string text = Fixed(value, decimals);
    const double rounded = Read(text);
    const int again = DecimalsFor(rounded, digits, minDecimals);
    return again == decimals ? text : Fixed(rounded, again);
}

void DropTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos)
        return;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of("0.") == std::string::npos;
}

// The sign (U+2212 for a negative value, "+" when asked for a positive one, none for a text
// of zeros), the ASCII digits with the separator, and the unit.
std::u16string Compose(bool negative, bool plus, const std::string& digits, char16_t separator,
                       std::u16string_view unit) {
    std::u16string text;
    if (!AllZero(digits)) {
        if (negative)
            text += Minus;
        else if (plus)
            text += u'+';
    }
    for (const char c : digits)
        text += c == '.' ? separator : static_cast<char16_t>(c);
    text += unit;
    return text;
}

// 10ⁿ in superscript digits: "10⁻³⁰⁰", "10¹⁵".
std::u16string PowerOfTen(int n) {
    constexpr char16_t digits[] = {u'\u2070', u'\u00b9', u'\u00b2', u'\u00b3', u'\u2074',
                                   u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    std::u16string text = u"10";
    if (n < 0)
        text += u'\u207b';
    const std::string decimal = std::to_string(n < 0 ? -n : n);
    for (const char c : decimal)
        text += digits[c - '0'];
    return text;
}

std::u16string Sign(bool negative, bool plus) {
    return negative ? std::u16string(1, Minus) : plus ? u"+" : u"";
}

// A nonzero finite value as m × 10ⁿ with the unit (its space included): the most significant
// digits, at most `digits` and at most four, that keep the text within MaxLength, trailing
// zeros dropped and "10ⁿ" alone for m = 1; else the nearest power of ten.
std::u16string Scientific(double value, int digits, bool plus, char16_t separator,
                          std::u16string_view unit) {
    const std::u16string sign = Sign(value < 0, plus);
    const double magnitude = std::abs(value);
    for (int d = std::clamp(digits, 1, 4); d >= 1; --d) {
        char buffer[40];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, d - 1).ptr;
        const std::string_view written(buffer, static_cast<std::size_t>(end - buffer));
        const std::size_t e = written.find('e');
        std::string mantissa(written.substr(0, e));
        DropTrailingZeros(mantissa);
        int exponent = 0;
        std::from_chars(written.data() + e + 1 + (written[e + 1] == '+'), end, exponent);
        std::u16string text = sign;
        if (mantissa != "1") {
            for (const char c : mantissa)
                text += c == '.' ? separator : static_cast<char16_t>(c);
            text += u" \u00d7 ";
        }
        text += PowerOfTen(exponent);
        text += unit;
        if (text.size() <= MaxLength)
            return text;
    }
    return sign + PowerOfTen(static_cast<int>(std::lround(std::log10(magnitude)))) +
           std::u16string(unit);
}

// A text composed as written, or m × 10ⁿ when it is too long or, with `limited`, the value
// reaches PlainLimit.
std::u16string Bounded(double value, bool limited, int digits, bool plus, char16_t separator,
                       std::u16string_view unit, std::u16string text) {
    if (value == 0 || (text.size() <= MaxLength && !(limited && std::abs(value) >= PlainLimit)))
        return text;
    return Scientific(value, digits, plus, separator, unit);
}

// The value with an SI prefix: the mantissa written by `write`; when its rounding reaches 1000
// the next prefix writes it again.
template <class Write>
std::u16string WithPrefix(double value, std::u16string_view unit, int significant,
                          char16_t separator, Write write) {
    if (!std::isfinite(value))
        return std::u16string(NotAvailable);
    const double magnitude = std::abs(value);
    std::size_t k = 5;  // no prefix
    if (magnitude > 0) {
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        const int step = (exponent >= 0 ? exponent : exponent - 2) / 3;
        k = static_cast<std::size_t>(std::clamp(step + 5, 0, int(Prefixes.size()) - 1));
    }
    const auto mantissa = [&](std::size_t index) {
        const int e = Prefixes[index].exponent;
        // Multiply or divide by the exact power of ten, never by an inexact 10^-n.
        return e >= 0 ? magnitude / std::pow(10.0, e) : magnitude * std::pow(10.0, -e);
    };
    std::string digits = write(mantissa(k));
    if (Read(digits) < 1 && magnitude > 0 && k > 0 && mantissa(k) < 1) {
        --k;
        digits = write(mantissa(k));
    }
    if (Read(digits) >= 1000 && k + 1 < Prefixes.size()) {
        ++k;
        digits = write(mantissa(k));
    }
    const double shown = Read(digits);
    if (magnitude > 0 && (shown < 1 || shown >= 1000))  // below f or beyond T
        return Scientific(value, significant, false, separator, u" " + std::u16string(unit));
    std::u16string spacedUnit = u" ";
    spacedUnit += Prefixes[k].symbol;
    spacedUnit += unit;
    return Bounded(value, false, significant, false, separator, u" " + std::u16string(unit),
                   Compose(value < 0, false, digits, separator, spacedUnit));
}

std::u16string Signed(double value, int decimals, char16_t separator, std::u16string_view unit) {
    if (!std::isfinite(value))
        return std::u16string(NotAvailable);
    return Bounded(value, true, 4, true, separator, unit,
                   Compose(value < 0, true, Fixed(value, decimals), separator, unit));
}

}  // namespace

std::u16string ResistanceText(double ohms, char16_t separator) {
    return WithPrefix(ohms, u"\u03a9", 3, separator,
                      [](double m) { return Significant(m, 3, 1); });
}

std::u16string PartText(double value, std::u16string_view unit, char16_t separator) {
    return WithPrefix(value, unit, 4, separator, [](double m) {
        std::string text = Significant(m, 4, 0);
        DropTrailingZeros(text);
        return text;
    });
}

std::u16string FrequencyText(double hertz, char16_t separator) {
    return WithPrefix(hertz, u"Hz", 3, separator,
                      [](double m) { return Significant(m, 3, 0); });
}

std::u16string DecibelText(double dB, char16_t separator) {
    if (!std::isfinite(dB))
        return std::u16string(NotAvailable);
    return Bounded(dB, true, 4, false, separator, u" dB",
                   Compose(dB < 0, false, Fixed(dB, 1), separator, u" dB"));
}

std::u16string DegreeText(double degrees, int decimals, char16_t separator) {
    if (!std::isfinite(degrees))
        return std::u16string(NotAvailable);
    return Bounded(degrees, true, 4, false, separator, u"\u00b0",
                   Compose(degrees < 0, false, Fixed(degrees, decimals), separator, u"\u00b0"));
}

std::u16string DeviationText(double percent, char16_t separator) {
    return Signed(percent, 2, separator, u" %");
}

std::u16string SignificantText(double value, int digits, char16_t separator) {
    if (!std::isfinite(value))
        return std::u16string(NotAvailable);
    return Bounded(value, true, digits, false, separator, u"",
                   Compose(value < 0, false, Significant(value, digits, 0), separator, u""));
}

std::u16string PlainText(double value, char16_t separator) {
    if (!std::isfinite(value))
        return std::u16string(NotAvailable);
    std::string digits = Significant(value, 4, 0);
    DropTrailingZeros(digits);
    return Bounded(value, true, 4, false, separator, u"",
                   Compose(value < 0, false, digits, separator, u""));
}

std::u16string SensitivityText(double value, char16_t separator) {
    return Signed(value, 3, separator, u"");
}

std::u16string DecibelDeviationText(double dB, char16_t separator) {
    return Signed(dB, 2, separator, u" dB");
}

std::u16string SlewRateText(double voltsPerSecond, char16_t separator) {
    if (!std::isfinite(voltsPerSecond))
        return std::u16string(NotAvailable);
    // The largest unit in which the figure, rounded, reads at least 1.
    struct Unit {
        double scale;
        std::u16string_view name;
    };
    constexpr Unit units[] = {{1e6, u" V/\u00b5s"}, {1e3, u" V/ms"}, {1, u" V/s"}};
    for (const Unit& unit : units) {
        const double scaled = voltsPerSecond / unit.scale;
        const std::string digits = Significant(scaled, 3, 0);
        if (std::abs(Read(digits)) >= 1 || unit.scale == 1)
            return Bounded(scaled, true, 3, false, separator, unit.name,
                           Compose(voltsPerSecond < 0, false, digits, separator, unit.name));
    }
    return std::u16string(NotAvailable);
}

std::u16string CountText(std::size_t count) {
    char buffer[24];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, count).ptr;
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    return {digits.begin(), digits.end()};
}

}  // namespace analysis
