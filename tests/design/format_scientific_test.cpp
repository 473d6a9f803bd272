// FormatScientific: three digits before the point, rounded from the exact double.
#include "design/design.h"
#include "tests/design/scientific_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

using scientific_reference::ExponentText;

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

double FromText(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// 10^5 doubles: random bit patterns over the whole range, subnormals, decimals that end in a 5 right
// behind the kept digits (some exact, so that the tie goes to the even digit) with the
// doubles on either side of them, and carries into the next decade.
std::vector<double> Corpus() {
    std::mt19937_64 random(20261225);
    std::vector<double> corpus;
    const auto sign = [&](double x) { return random() % 2 ? -x : x; };
    const auto withNeighbours = [&](double x) {
        corpus.push_back(sign(x));
        corpus.push_back(std::nextafter(x, 0.0));
        corpus.push_back(sign(std::nextafter(x, std::numeric_limits<double>::infinity())));
    };
    for (int i = 0; i < 25'000; ++i) {
        const std::uint64_t bits = random() & 0x7FFF'FFFF'FFFF'FFFFull;
        const double x = std::bit_cast<double>(bits);
        corpus.push_back(std::isfinite(x) ? x : std::bit_cast<double>(bits >> 12));
    }
    // Subnormals, down to those of a bit or two whose shortest digits are one or two.
    for (int i = 0; i < 5'000; ++i) {
        const std::uint64_t significand = (random() & 0xF'FFFF'FFFF'FFFFull) >> (random() % 52);
        corpus.push_back(sign(std::bit_cast<double>(significand == 0 ? 1 : significand)));
    }
    // Every four-digit tie of the capacitor pattern, whole and with a few places behind.
    for (int d = 1005; d < 10'000; d += 10) {
        for (int power = -4; power <= 12; ++power)
            corpus.push_back(sign(FromText(std::to_string(d) + "e" + std::to_string(power))));
    }
    // Six-digit ties of the resistor pattern near the units people use.
    while (corpus.size() < 65'000) {
        const std::uint64_t d = 100'000 + random() % 90'000 * 10 + 5;
        const int power = static_cast<int>(random() % 16) - 5;
        corpus.push_back(sign(FromText(std::to_string(d) + "e" + std::to_string(power))));
    }
    while (corpus.size() < 95'000) {
        const std::uint64_t d = random() % 2 ? 100'000 + random() % 90'000 * 10 + 5
                                             : 1'000 + random() % 900 * 10 + 5;
        const int power = static_cast<int>(random() % 620) - 320;
        withNeighbours(FromText(std::to_string(d) + "e" + std::to_string(power)));
    }
    while (corpus.size() < 100'000) {
        const int power = static_cast<int>(random() % 600) - 300;
        withNeighbours(FromText((random() % 2 ? "9.9995e" : "9.995e") + std::to_string(power)));
    }
    return corpus;
}

TEST(FormatScientific, RoundsLikeTheExactValueOverACorpus) {
    const std::vector<double> corpus = Corpus();
    ASSERT_GE(corpus.size(), 100'000u);
    int mismatches = 0;
    for (const double value : corpus) {
        for (const auto& [pattern, separator] : {std::pair{R, u'.'}, std::pair{C, u','}}) {
            const std::u16string expected = scientific_reference::Text(value, pattern, separator);
            if (FormatScientific(value, pattern, separator) != expected && ++mismatches <= 10) {
                ADD_FAILURE() << "value " << value << " pattern " << (pattern == R ? "R" : "C");
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
