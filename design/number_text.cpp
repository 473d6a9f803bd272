// The entry rules and the display patterns: NumberCheck judges a text by its characters,
// ReadNumber takes its leading decimal number, FormatScientific writes a double back.
#include "design/design.h"
#include "design/exact_comparison.h"
#include "design/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace design {
namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr bool IsAllowed(char16_t c) {
    // One 64-bit mask over the codes 45 ("-") to 108: "-", ".", "0"…"9", "E", "e".
    constexpr std::uint64_t mask = 0b11ull | (0x3FFull << 3) | (1ull << ('E' - '-')) |
                                   (1ull << ('e' - '-'));
    const unsigned offset = static_cast<unsigned>(c) - u'-';
    return offset < 64 && ((mask >> offset) & 1);
}

// Digits kept in the text handed to from_chars: more than the 767 significant digits that can
// decide the rounding of a double; a nonzero digit behind them is kept as a sticky "1".
constexpr std::size_t keptDigits = 800;

// The leading decimal number of a text, rewritten as d.ddd…e±x in ASCII: its significant
// digits, at most keptDigits of them, and the decimal exponent of the first one. Empty
// when the number is zero or has no digit.
struct LeadingNumber {
    bool negative = false;
    std::array<char, keptDigits + 32> ascii;  // on the stack: no allocation per reading
    std::size_t length = 0;
    long long magnitude = 0;
    // The same number as mantissa × 10^power when both are exact doubles, else 0.
    std::uint64_t mantissa = 0;
    int power = 0;

    void Append(char c) { ascii[length++] = c; }
};

LeadingNumber TakeLeadingNumber(std::u16string_view text) {
    LeadingNumber number;
    const std::size_t n = text.size();
    std::size_t i = 0;
    if (i < n && text[i] == u'-') {
        number.negative = true;
        ++i;
    }
    const auto skipDigits = [&](std::size_t k) {
        while (k < n && IsDigit(text[k]))
            ++k;
        return k;
    };
    const std::size_t intBegin = i;
    const std::size_t intEnd = skipDigits(intBegin);
    std::size_t fracBegin = intEnd;
    std::size_t fracEnd = intEnd;
    if (intEnd < n && text[intEnd] == u'.') {
        fracBegin = intEnd + 1;
        fracEnd = skipDigits(fracBegin);
    }
    const std::size_t intLength = intEnd - intBegin;
    const std::size_t digitCount = intLength + (fracEnd - fracBegin);
    if (digitCount == 0) {
        number.negative = false;  // "-" and "-." read plain 0
        return number;
    }

    // An exponent counts only with at least one digit behind its letter and optional minus.
    long long exponent = 0;
    if (fracEnd < n && (text[fracEnd] == u'e' || text[fracEnd] == u'E')) {
        std::size_t j = fracEnd + 1;
        const bool negativeExponent = j < n && text[j] == u'-';
        if (negativeExponent)
            ++j;
        // Far past the double range only the sign of the magnitude matters: stop growing.
        for (; j < n && IsDigit(text[j]); ++j) {
            if (exponent < 1'000'000'000'000'000)
                exponent = exponent * 10 + (text[j] - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    // The digits of integer and fraction part as one sequence, the point left out.
    const auto digit = [&](std::size_t k) {
        return static_cast<char>(k < intLength ? text[intBegin + k] : text[fracBegin + k - intLength]);
    };
    std::size_t first = 0;
    while (first < digitCount && digit(first) == '0')
        ++first;
    if (first == digitCount)
        return number;

    const std::size_t last = std::min(digitCount, first + keptDigits);
    number.Append(digit(first));
    number.Append('.');
    for (std::size_t k = first + 1; k < last; ++k)
        number.Append(digit(k));
    for (std::size_t k = last; k < digitCount; ++k) {
        if (digit(k) != '0') {
            number.Append('1');
            break;
        }
    }
    number.magnitude = exponent + static_cast<long long>(intLength) - 1 -
                       static_cast<long long>(first);

    const std::size_t significant = digitCount - first;
    const long long power = number.magnitude - static_cast<long long>(significant - 1);
    if (significant <= 15 && power >= -LargestExactPowerOfTen &&
        power <= LargestExactPowerOfTen) {
        for (std::size_t k = first; k < digitCount; ++k)
            number.mantissa = number.mantissa * 10 + static_cast<std::uint64_t>(digit(k) - '0');
        number.power = static_cast<int>(power);
    }
    number.Append('e');
    char* const end = number.ascii.data() + number.ascii.size();
    number.length = static_cast<std::size_t>(
        std::to_chars(number.ascii.data() + number.length, end, number.magnitude).ptr -
        number.ascii.data());
    return number;
}

// A positive finite double's first significant digits as a whole number, rounded to nearest
// from its exact value with ties to even, and the decimal exponent of the first digit. The
// digits come from exact comparisons with the double, the exponent first, then a bisection
// over the digits and one more: the same text on every build, and without libc++'s tables
// for writing a double.
struct RoundedDigits {
    std::uint32_t digits = 0;
    int exponent = 0;
};

RoundedDigits RoundToDigits(double value, int count) {
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    while (DecimalComparison(value, exponent).Compare(1) < 0)
        --exponent;
    while (DecimalComparison(value, exponent + 1).Compare(1) >= 0)
        ++exponent;

    std::uint32_t low = 1;
    for (int i = 0; i < count; ++i)
        low *= 10;
    const std::uint32_t decade = low;
    std::uint32_t high = low * 10;  // the value lies at or above low, below high
    const DecimalComparison comparison(value, exponent - count);
    while (high - low > 1) {
        const std::uint32_t middle = low + (high - low) / 2;
        (comparison.Compare(middle) >= 0 ? low : high) = middle;
    }
    RoundedDigits rounded{low / 10, exponent};
    const std::uint32_t next = low % 10;
    const bool above = comparison.Compare(low) > 0;
    if (next > 5 || (next == 5 && (above || rounded.digits % 2 == 1)))
        ++rounded.digits;
    if (rounded.digits == decade) {  // 99…9 carried into 100…0: one decade up
        rounded.digits /= 10;
        ++rounded.exponent;
    }
    return rounded;
}

}  // namespace

CheckOutcome NumberCheck(std::u16string_view text, bool zeroTest) {
    if (text.empty())
        return CheckOutcome::Missing;
    if (zeroTest && text == u"0")
        return CheckOutcome::Zero;
    // Blocks without a branch per character: long pasted texts are judged quickly.
    constexpr std::size_t block = 256;
    for (std::size_t begin = 0; begin < text.size(); begin += block) {
        bool rejected = false;
        for (const char16_t c : text.substr(begin, block))
            rejected |= !IsAllowed(c);
        if (rejected)
            return CheckOutcome::BadCharacter;
    }
    return CheckOutcome::Valid;
}

double ReadNumber(std::u16string_view text) {
    const LeadingNumber number = TakeLeadingNumber(text);
    // Exact powers of ten for the short numbers that people type.
    const auto& powers = ExactPowersOfTen;
    double value = 0.0;
    if (number.mantissa != 0) {
        // Both operands exact: the one rounded operation gives the nearest double.
        const double m = static_cast<double>(number.mantissa);
        value = number.power >= 0 ? m * powers[number.power] : m / powers[-number.power];
    } else if (number.length > 0) {
        const char* first = number.ascii.data();
        const char* last = first + number.length;
        if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
            // from_chars leaves the value alone: beyond the largest double it is infinite,
            // below the smallest it is zero.
            value = number.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return number.negative ? -value : value;
}

bool WrittenAsZero(std::u16string_view text) { return TakeLeadingNumber(text).length == 0; }

std::u16string FormatScientific(double value, DisplayPattern pattern, char16_t decimalSeparator) {
    const bool resistor = pattern == DisplayPattern::Resistor;
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return resistor ? std::u16string(u"000") + decimalSeparator + u"00E+00" : u"000E+00";

    // Three digits before the point make the exponent two smaller.
    const int count = resistor ? 5 : 3;
    const RoundedDigits rounded = RoundToDigits(std::fabs(value), count);
    const int exponent = rounded.exponent - 2;
    char digits[8];
    std::to_chars(digits, digits + sizeof digits, rounded.digits);

    std::u16string text;
    if (value < 0)
        text.push_back(u'-');
    for (int i = 0; i < count; ++i) {
        if (i == 3)
            text.push_back(decimalSeparator);
        text.push_back(static_cast<char16_t>(digits[i]));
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
