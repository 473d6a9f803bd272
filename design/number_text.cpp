// The entry rules and the display patterns: NumberCheck judges a text by its characters,
// ReadNumber takes its leading decimal number, FormatScientific writes a double back.
#include "design/design.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace design {
namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr bool IsAllowed(char16_t c) {
    return IsDigit(c) || c == u'.' || c == u'e' || c == u'E' || c == u'-';
}

// The leading decimal number of a text, copied to ASCII, and where its first significant
// digit stands, for telling an overflow from an underflow.
struct LeadingNumber {
    std::string ascii;
    bool negative = false;
    bool hasDigit = false;
    bool allZero = true;
    long long magnitude = 0;  // decimal exponent of the first significant digit
};

LeadingNumber TakeLeadingNumber(std::u16string_view text) {
    LeadingNumber number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == u'-') {
        number.negative = true;
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool point = false;
    long long digitsBeforePoint = 0;   // integer digits after the leading zeros
    long long zerosAfterPoint = 0;     // zeros between the point and the first significant digit
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsDigit(c)) {
            number.hasDigit = true;
            if (c != u'0')
                number.allZero = false;
            if (!point && !number.allZero)
                ++digitsBeforePoint;
            if (point && number.allZero)
                ++zerosAfterPoint;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!number.hasDigit)
        return number;
    std::size_t end = i;

    // An exponent counts only with at least one digit behind its letter and optional minus.
    long long exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && text[j] == u'-') {
            negativeExponent = true;
            ++j;
        }
        const std::size_t exponentDigits = j;
        // Far past the double range only the sign of the magnitude matters: stop growing.
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            if (exponent < 1'000'000'000'000'000)
                exponent = exponent * 10 + (text[j] - u'0');
        }
        if (j > exponentDigits) {
            end = j;
            if (negativeExponent)
                exponent = -exponent;
        } else {
            exponent = 0;
        }
    }

    number.ascii.reserve(end);
    if (number.negative)
        number.ascii.push_back('-');
    for (std::size_t k = mantissaStart; k < end; ++k)
        number.ascii.push_back(static_cast<char>(text[k]));
    number.magnitude =
        exponent + (digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -zerosAfterPoint - 1);
    return number;
}

}  // namespace

CheckOutcome NumberCheck(std::u16string_view text, bool zeroTest) {
    if (text.empty())
        return CheckOutcome::Missing;
    if (zeroTest && text == u"0")
        return CheckOutcome::Zero;
    for (const char16_t c : text) {
        if (!IsAllowed(c))
            return CheckOutcome::BadCharacter;
    }
    return CheckOutcome::Valid;
}

double ReadNumber(std::u16string_view text) {
    const LeadingNumber number = TakeLeadingNumber(text);
    if (!number.hasDigit)
        return 0.0;
    if (number.allZero)
        return number.negative ? -0.0 : 0.0;

    double value = 0.0;
    const char* first = number.ascii.data();
    const char* last = first + number.ascii.size();
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: beyond the largest double it is infinite,
        // below the smallest it is zero.
        const double limit =
            number.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return number.negative ? -limit : limit;
    }
    return value;
}

std::u16string FormatScientific(double value, DisplayPattern pattern, char16_t decimalSeparator) {
    const bool resistor = pattern == DisplayPattern::Resistor;
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return resistor ? std::u16string(u"000") + decimalSeparator + u"00E+00" : u"000E+00";

    // d.dddde±x from the exact binary value, rounding and its carry done by to_chars;
    // three digits before the point make the exponent two smaller.
    char buffer[32];
    const int precision = resistor ? 4 : 2;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, precision);
    const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t letter = written.find('e');
    int exponent = 0;
    std::from_chars(written.data() + letter + 1 + (written[letter + 1] == '+'),
                    written.data() + written.size(), exponent);
    exponent -= 2;

    std::u16string text;
    if (value < 0)
        text.push_back(u'-');
    // written is "d.dd" or "d.dddd": the three leading digits skip the point.
    text.push_back(static_cast<char16_t>(written[0]));
    text.push_back(static_cast<char16_t>(written[2]));
    text.push_back(static_cast<char16_t>(written[3]));
    if (resistor) {
        text.push_back(decimalSeparator);
        text.push_back(static_cast<char16_t>(written[4]));
        text.push_back(static_cast<char16_t>(written[5]));
    }
    text.push_back(u'E');
    text.push_back(exponent < 0 ? u'-' : u'+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100)
        text.push_back(static_cast<char16_t>(u'0' + magnitude / 100));
    text.push_back(static_cast<char16_t>(u'0' + magnitude / 10 % 10));
    text.push_back(static_cast<char16_t>(u'0' + magnitude % 10));
    return text;
}

}  // namespace design
