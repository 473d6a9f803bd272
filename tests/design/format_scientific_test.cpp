// FormatScientific: three digits before the point, rounded from the exact double.
#include "design/design.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using design::DisplayPattern;
using design::FormatScientific;

struct FormatCase {
    double value;
    DisplayPattern pattern;
    char16_t separator;
    std::u16string expected;
};

constexpr auto R = DisplayPattern::Resistor;
constexpr auto C = DisplayPattern::Capacitor;

TEST(FormatScientific, WritesThePatterns) {
    const FormatCase cases[] = {
        {15915.4943, R, u'.', u"159.15E+02"},
        {837.6576, R, u'.', u"837.66E+00"},
        {318309.886, R, u'.', u"318.31E+03"},
        {1591.549, R, u'.', u"159.15E+01"},
        {-162.403, R, u'.', u"-162.40E+00"},
        {1e-8, C, u'.', u"100E-10"},
        {1.2e-8, C, u'.', u"120E-10"},
        {0.00001, C, u'.', u"100E-07"},
        {0.0, R, u'.', u"000.00E+00"},
        {-0.0, R, u'.', u"000.00E+00"},
        {0.0, C, u'.', u"000E+00"},
        {0.0, R, u',', u"000,00E+00"},
        // The carry of the rounding makes the mantissa 100 and the exponent one larger.
        {999.996, R, u'.', u"100.00E+01"},
        {999.4, C, u'.', u"999E+00"},
        {999.6, C, u'.', u"100E+01"},
        {-0.00123, R, u'.', u"-123.00E-05"},
        {15915.4943, R, u',', u"159,15E+02"},
        {1e-8, C, u',', u"100E-10"},
        // The doubles nearest these powers of ten lie just below them.
        {1e-6, C, u'.', u"100E-08"},
        {1e-7, C, u'.', u"100E-09"},
        {1e-11, C, u'.', u"100E-13"},
        {1.2e-11, C, u'.', u"120E-13"},
        {1e-6, R, u'.', u"100.00E-08"},
        {100.0, R, u'.', u"100.00E+00"},
        {1.0, R, u'.', u"100.00E-02"},
        {10.0, C, u'.', u"100E-01"},
        {12345678.0, R, u'.', u"123.46E+05"},
        // Three exponent digits past 99.
        {1e200, R, u'.', u"100.00E+198"},
        {1e-200, C, u'.', u"100E-202"},
        {std::numeric_limits<double>::max(), R, u'.', u"179.77E+306"},
        {std::numeric_limits<double>::denorm_min(), R, u'.', u"494.07E-326"},
        {std::numeric_limits<double>::lowest(), C, u'.', u"-180E+306"},
        {std::numeric_limits<double>::infinity(), R, u'.', u""},
        {std::numeric_limits<double>::quiet_NaN(), C, u'.', u""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(FormatScientific(c.value, c.pattern, c.separator), c.expected);
    }
}

// Exponent text as the pattern writes it: sign always, at least two digits.
std::u16string ExponentText(int e) {
    const int m = e < 0 ? -e : e;
    std::u16string digits;
    for (int rest = m; rest > 0 || digits.size() < 2; rest /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % 10));
    return (e < 0 ? u"-" : u"+") + digits;
}

TEST(FormatScientific, WritesEveryPowerOfTenAsOneHundred) {
    // Most of these doubles lie just below or just above their power of ten.
    for (int e = -305; e <= 308; ++e) {
        const std::u16string exponent = ExponentText(e);
        const double value = design::ReadNumber(u"1E" + exponent.substr(exponent[0] == u'+'));
        SCOPED_TRACE(e);
        EXPECT_EQ(FormatScientific(value, R, u'.'), u"100.00E" + ExponentText(e - 2));
        EXPECT_EQ(FormatScientific(value, C, u'.'), u"100E" + ExponentText(e - 2));
    }
}

}  // namespace
