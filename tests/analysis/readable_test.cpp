// The figures as the panel writes them: prefixes, digits, rounding that reaches the next
// prefix, signs, the separator given and the texts of values that are not finite.
#include "analysis/readable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace analysis;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ResistanceText, ThreeSignificantDigitsAndAtLeastOneDecimal) {
    const struct {
        double ohms;
        const char16_t* text;
    } cases[] = {
        {15915.494309189535, u"15,9 k\u03a9"}, {837.6575952205018, u"837,7 \u03a9"},
        {318309.8861837907, u"318,3 k\u03a9"}, {1591.5494, u"1,59 k\u03a9"},
        {4700, u"4,70 k\u03a9"},               {999.97, u"1,00 k\u03a9"},
        {999.94, u"999,9 \u03a9"},             {9.996, u"10,0 \u03a9"},
        {2.2e6, u"2,20 M\u03a9"},              {0.0471, u"47,1 m\u03a9"},
        {1e12, u"1,00 T\u03a9"},               {-1500, u"\u22121,50 k\u03a9"},
        {nan, u"n.d."},                        {inf, u"n.d."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResistanceText(c.ohms, u','), c.text) << c.ohms;
    EXPECT_EQ(ResistanceText(15915.494309189535, u'.'), u"15.9 k\u03a9");
}

TEST(PartText, AtMostFourDigitsTrailingZerosDropped) {
    const struct {
        double value;
        const char16_t* unit;
        const char16_t* text;
    } cases[] = {
        {1e-8, u"F", u"10 nF"},        {1.2e-8, u"F", u"12 nF"},
        {4.7e-7, u"F", u"470 nF"},     {1e-6, u"F", u"1 \u00b5F"},
        {2.2e-12, u"F", u"2,2 pF"},    {1.5915e-8, u"F", u"15,92 nF"},
        {16000, u"\u03a9", u"16 k\u03a9"}, {820, u"\u03a9", u"820 \u03a9"},
        {330000, u"\u03a9", u"330 k\u03a9"}, {15800, u"\u03a9", u"15,8 k\u03a9"},
        {1e5, u"Hz", u"100 kHz"},      {10, u"Hz", u"10 Hz"},
        {0.01, u"Hz", u"10 mHz"},      {999.96, u"Hz", u"1 kHz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartText(c.value, c.unit, u','), c.text) << c.value;
}

TEST(FrequencyText, ThreeSignificantDigitsKept) {
    const struct {
        double hertz;
        const char16_t* text;
    } cases[] = {
        {1000, u"1,00 kHz"}, {951.249, u"951 Hz"},  {1051.249, u"1,05 kHz"},
        {96.4575, u"96,5 Hz"}, {1.66e6, u"1,66 MHz"}, {362000, u"362 kHz"},
        {999.6, u"1,00 kHz"}, {0.5, u"500 mHz"},     {nan, u"n.d."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrequencyText(c.hertz, u','), c.text) << c.hertz;
    EXPECT_EQ(FrequencyText(1000, u'.'), u"1.00 kHz");
}

struct TextCase {
    const char* what;
    std::u16string shown;
    const char16_t* expected;
};

TEST(SignedTexts, SignWrittenUnlessTheDigitsAreZero) {
    const TextCase cases[] = {
        {"deviation 0.5309", DeviationText(0.5309, u','), u"+0,53 %"},
        {"deviation -2.10797", DeviationText(-2.10797, u','), u"\u22122,11 %"},
        {"deviation 3.67256, point", DeviationText(3.67256, u'.'), u"+3.67 %"},
        {"deviation 0", DeviationText(0, u','), u"0,00 %"},
        {"deviation -0.004", DeviationText(-0.004, u','), u"0,00 %"},
        {"deviation NaN", DeviationText(nan, u','), u"n.d."},
        {"sensitivity -0.5", SensitivityText(-0.5, u','), u"\u22120,500"},
        {"sensitivity 1", SensitivityText(1, u','), u"+1,000"},
        {"sensitivity -0.0001", SensitivityText(-0.0001, u','), u"0,000"},
        {"decibel 20", DecibelText(20, u','), u"20,0 dB"},
        {"decibel -3.0103", DecibelText(-3.0103, u','), u"\u22123,0 dB"},
        {"decibel -0.04", DecibelText(-0.04, u','), u"0,0 dB"},
        {"degrees -180, one decimal", DegreeText(-180, 1, u','), u"\u2212180,0\u00b0"},
        {"degrees -90, none", DegreeText(-90, 0, u','), u"\u221290\u00b0"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.what;
}

TEST(PlainNumbers, DigitsAsAsked) {
    const TextCase cases[] = {
        {"10 to 3 digits", SignificantText(10, 3, u','), u"10,0"},
        {"10.28426 to 3", SignificantText(10.28426, 3, u','), u"10,3"},
        {"212.53 to 3", SignificantText(212.53, 3, u','), u"213"},
        {"20001 to 3", SignificantText(20001, 3, u','), u"20001"},
        {"0.999 to 2", SignificantText(0.999, 2, u','), u"1,0"},
        {"-40 to 1", SignificantText(-40, 1, u','), u"\u221240"},
        {"0 to 1", SignificantText(0, 1, u','), u"0"},
        {"plain 1", PlainText(1, u','), u"1"},
        {"plain 0.5", PlainText(0.5, u','), u"0,5"},
        {"plain 12.5, point", PlainText(12.5, u'.'), u"12.5"},
        // 1 V of peak at 991.99444 Hz and 10 V at 100 kHz, in V/s.
        {"slew rate 6232.88", SlewRateText(6232.8849, u','), u"0,00623 V/\u00b5s"},
        {"slew rate 6.28e6", SlewRateText(6.2831853e6, u','), u"6,28 V/\u00b5s"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.what;
}

}  // namespace
