// The figures as the panel writes them: prefixes, digits, rounding that reaches the next
// prefix, signs, the separator given, the texts of values that are not finite, and m × 10ⁿ
// beyond the prefixes: every figure within twelve characters and stating its value.
#include "analysis/readable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace analysis;

// Values with no figure to write; the writers answer them with n.d. and no unit.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The text is owned because the writers return new strings; the expected side can be a view, since
// it looks at literals that live as long as the program.
struct Row {
    std::u16string text;
    std::u16string_view expected;
};

// A failed row doesn't stop the others, and its message gives the row's index, counted from zero,
// to find it in the list.
void ExpectRows(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].text, rows[i].expected) << "row " << i;
}

// The decimal that is always kept can add a fourth digit: 837.66 gives 837,7. The prefix must be
// chosen after rounding: 999.97 would become 1000,0 and so moves up to 1,00 k, while 999.94 stays
// at 999,9. The number of decimals follows the rounded value too, so 9.996 is 10,0 and not 10,00.
TEST(ResistanceText, ThreeSignificantDigitsAndAtLeastOneDecimal) {
    ExpectRows({
        {ResistanceText(15915.494309189535, u','), u"15,9 k\u03a9"},
        {ResistanceText(837.6575952205018, u','), u"837,7 \u03a9"},
        {ResistanceText(318309.8861837907, u','), u"318,3 k\u03a9"},
        {ResistanceText(1591.5494, u','), u"1,59 k\u03a9"},
        {ResistanceText(4700, u','), u"4,70 k\u03a9"},
        {ResistanceText(999.97, u','), u"1,00 k\u03a9"},
        {ResistanceText(999.94, u','), u"999,9 \u03a9"},
        {ResistanceText(9.996, u','), u"10,0 \u03a9"},
        {ResistanceText(2.2e6, u','), u"2,20 M\u03a9"},
        {ResistanceText(0.0471, u','), u"47,1 m\u03a9"},
        {ResistanceText(1e12, u','), u"1,00 T\u03a9"},
        {ResistanceText(-1500, u','), u"\u22121,50 k\u03a9"},
        {ResistanceText(0, u','), u"0,00 \u03a9"},
        {ResistanceText(nan, u','), u"n.d."},
        {ResistanceText(inf, u','), u"n.d."},
        {ResistanceText(15915.494309189535, u'.'), u"15.9 k\u03a9"},
    });
}

// Here four digits are a limit and not a width: 1.5915e-8 fills them as 15,92 n, while 16000 needs
// only 16 k. 999.96 rounds to 1000 at four digits and so takes the next prefix, as 1 kHz.
TEST(PartText, AtMostFourDigitsTrailingZerosDropped) {
    ExpectRows({
        {PartText(1e-8, u"F", u','), u"10 nF"},
        {PartText(1.2e-8, u"F", u','), u"12 nF"},
        {PartText(4.7e-7, u"F", u','), u"470 nF"},
        {PartText(1e-6, u"F", u','), u"1 \u00b5F"},
        {PartText(2.2e-12, u"F", u','), u"2,2 pF"},
        {PartText(1.5915e-8, u"F", u','), u"15,92 nF"},
        {PartText(16000, u"\u03a9", u','), u"16 k\u03a9"},
        {PartText(820, u"\u03a9", u','), u"820 \u03a9"},
        {PartText(330000, u"\u03a9", u','), u"330 k\u03a9"},
        {PartText(15800, u"\u03a9", u','), u"15,8 k\u03a9"},
        {PartText(1e5, u"Hz", u','), u"100 kHz"},
        {PartText(10, u"Hz", u','), u"10 Hz"},
        {PartText(0.01, u"Hz", u','), u"10 mHz"},
        {PartText(999.96, u"Hz", u','), u"1 kHz"},
        {PartText(0, u"F", u','), u"0 F"},
    });
}

// No decimal is forced here as it is for a resistance: 951.249 is 951 Hz. That puts the step to
// the next prefix lower as well, since 999.6 already rounds to 1000 at three digits and becomes
// 1,00 kHz.
TEST(FrequencyText, ThreeSignificantDigitsKept) {
    ExpectRows({
        {FrequencyText(1000, u','), u"1,00 kHz"},
        {FrequencyText(951.249, u','), u"951 Hz"},
        {FrequencyText(1051.249, u','), u"1,05 kHz"},
        {FrequencyText(96.4575, u','), u"96,5 Hz"},
        {FrequencyText(1.66e6, u','), u"1,66 MHz"},
        {FrequencyText(362000, u','), u"362 kHz"},
        {FrequencyText(999.6, u','), u"1,00 kHz"},
        {FrequencyText(0.5, u','), u"500 mHz"},
        {FrequencyText(nan, u','), u"n.d."},
        {FrequencyText(1000, u'.'), u"1.00 kHz"},
    });
}

// A sign is decided on the rounded figure: -0.004 % is written 0,00 with no minus. SignificantText
// doesn't blank digits before the separator, so 20001 at three digits stays 20001. SlewRateText
// takes volts per second and picks the unit itself: 2π · 991.99 is about 6233 V/s, written 6,23
// V/ms; past V/µs there is no larger unit, hence 2500 V/µs.
TEST(PlainTexts, SignsDecimalsAndDigitsAsAsked) {
    ExpectRows({
        {DeviationText(0.5309, u','), u"+0,53 %"},
        {DeviationText(-2.10797, u','), u"\u22122,11 %"},
        {DeviationText(3.67256, u'.'), u"+3.67 %"},
        {DeviationText(0, u','), u"0,00 %"},
        {DeviationText(-0.004, u','), u"0,00 %"},
        {DeviationText(nan, u','), u"n.d."},
        {SensitivityText(-0.5, u','), u"\u22120,500"},
        {SensitivityText(1, u','), u"+1,000"},
        {SensitivityText(-0.0001, u','), u"0,000"},
        {DecibelText(20, u','), u"20,0 dB"},
        {DecibelText(-3.0103, u','), u"\u22123,0 dB"},
        {DecibelText(-0.04, u','), u"0,0 dB"},
        {DecibelText(-3000, u','), u"\u22123000,0 dB"},
        {DegreeText(-180, 1, u','), u"\u2212180,0\u00b0"},
        {DegreeText(-90, 0, u','), u"\u221290\u00b0"},
        {SignificantText(10, 3, u','), u"10,0"},
        {SignificantText(10.28426, 3, u','), u"10,3"},
        {SignificantText(212.53, 3, u','), u"213"},
        {SignificantText(20001, 3, u','), u"20001"},
        {SignificantText(999999, 3, u','), u"999999"},
        {SignificantText(0.999, 2, u','), u"1,0"},
        {SignificantText(-40, 1, u','), u"\u221240"},
        {SignificantText(0, 1, u','), u"0"},
        {PlainText(1, u','), u"1"},
        {PlainText(0.5, u','), u"0,5"},
        {PlainText(12.5, u'.'), u"12.5"},
        {SlewRateText(2 * 3.141592653589793 * 991.99444, u','), u"6,23 V/ms"},
        {SlewRateText(2 * 3.141592653589793 * 1e5 * 10, u','), u"6,28 V/\u00b5s"},
        {SlewRateText(6.09e-2, u','), u"0,0609 V/s"},
        {SlewRateText(999.7, u'.'), u"1.00 V/ms"},  // rounds up into the next unit
        {SlewRateText(2.5e9, u','), u"2500 V/\u00b5s"},
        {SlewRateText(nan, u','), u"n.d."},
        {DecibelDeviationText(0.26728, u','), u"+0,27 dB"},
        {DecibelDeviationText(-1.5, u'.'), u"\u22121.50 dB"},
        {DecibelDeviationText(0.001, u','), u"0,00 dB"},
    });
}

// The limit of twelve characters sets the digits. For 1.5915e15 Ω a mantissa of 1,59 would make
// thirteen, so 1,6 is written. With a three-digit exponent only one digit fits, and where even
// that is too long, as for -1.5e-300 Hz, the mantissa goes and the nearest power of ten stands
// alone. A mantissa that rounds to 1 is dropped as well: 999.96e12 is 10¹⁵.
TEST(BeyondThePrefixes, MTimesTenToTheNAsManyDigitsAsFit) {
    ExpectRows({
        {ResistanceText(1.5915e15, u','), u"1,6 \u00d7 10\u00b9\u2075 \u03a9"},
        {ResistanceText(999.96e12, u','), u"10\u00b9\u2075 \u03a9"},
        {ResistanceText(1.59154943e300, u','), u"2 \u00d7 10\u00b3\u2070\u2070 \u03a9"},
        {ResistanceText(-1.59154943e300, u','), u"\u22122 \u00d7 10\u00b3\u2070\u2070 \u03a9"},
        {ResistanceText(1e-20, u','), u"10\u207b\u00b2\u2070 \u03a9"},
        // R1 of Calcola's design for A = −3000 dB, B = 100 Hz, fo = 1 kHz, C1 = C2 = 10 nF.
        {ResistanceText(1.5915494309189535e155, u','), u"2 \u00d7 10\u00b9\u2075\u2075 \u03a9"},
        {ResistanceText(-4.7e-18, u','), u"\u22125 \u00d7 10\u207b\u00b9\u2078 \u03a9"},
        {PartText(1e-300, u"F", u','), u"10\u207b\u00b3\u2070\u2070 F"},
        {PartText(1e300, u"F", u','), u"10\u00b3\u2070\u2070 F"},
        {PartText(2.2e-16, u"F", u'.'), u"2 \u00d7 10\u207b\u00b9\u2076 F"},
        {FrequencyText(1e201, u','), u"10\u00b2\u2070\u00b9 Hz"},
        {FrequencyText(-1.5e-300, u','), u"\u221210\u207b\u00b3\u2070\u2070 Hz"},
        {FrequencyText(std::numeric_limits<double>::denorm_min(), u','),
         u"10\u207b\u00b3\u00b2\u00b3 Hz"},
        {SignificantText(2000001, 3, u','), u"2 \u00d7 10\u2076"},
        {SignificantText(1e7, 3, u','), u"10\u2077"},
        {SignificantText(2.0122e12, 4, u','), u"2,012 \u00d7 10\u00b9\u00b2"},
        {SignificantText(1e-20, 3, u','), u"10\u207b\u00b2\u2070"},
        {SignificantText(-1.2345e-15, 3, u','), u"\u22121,2 \u00d7 10\u207b\u00b9\u2075"},
        {SignificantText(-1.2345e-150, 3, u','), u"\u221210\u207b\u00b9\u2075\u2070"},
        {PlainText(1e300, u','), u"10\u00b3\u2070\u2070"},
        {DeviationText(1.5e300, u','), u"+2 \u00d7 10\u00b3\u2070\u2070 %"},
        {DeviationText(-1e-300, u','), u"0,00 %"},
        {SensitivityText(-1.25e9, u','), u"\u22121,25 \u00d7 10\u2079"},
        {DecibelText(-3e6, u','), u"\u22123 \u00d7 10\u2076 dB"},
        {DegreeText(1e300, 1, u','), u"10\u00b3\u2070\u2070\u00b0"},
        {SlewRateText(1e-300, u','), u"10\u207b\u00b3\u2070\u2070 V/s"},
        {SlewRateText(1e300, u','), u"10\u00b2\u2079\u2074 V/\u00b5s"},
    });
}

// What a figure states, read back from the text with the unit it has: a range of mantissas
// times 10^exponent ("1,6 × 10¹⁵ Ω": 1.55 to 1.65 times 10¹⁵), or for a bare power of ten a
// factor of √10 either side of it ("10⁻³⁰⁰ F"). Doubles only: 10ⁿ itself is never formed.
struct Stated {
    // False in a default Stated, which is how Read reports a text it can't parse; the other fields
    // then mean nothing.
    bool read;
    // Set for a bare power of ten. There low and high hold only the sign, 1 or -1, and the
    // tolerance is applied in Holds.
    bool power;
    // The written power of ten or the prefix's, never both: Read takes a prefix only where no
    // power is written.
    int exponent;
    // Low is the end nearer zero in magnitude, so for a negative figure it is the larger number:
    // −1,50 gives low = -1.495 and high = -1.505. Code that compares against the range must order
    // the two first.
    double low, high;  // the mantissa's range, signed
};

// The digit a superscript stands for, or -1 for any other character. One, two and three lie
// outside the block that holds the rest, and the two places after superscript zero are not the
// digits 1 and 2, so only 4 to 9 can be found by subtraction.
int Superscript(char16_t c) {
    switch (c) {
        case u'\u2070': return 0;
        case u'\u00b9': return 1;
        case u'\u00b2': return 2;
        case u'\u00b3': return 3;
        default: return c >= u'\u2074' && c <= u'\u2079' ? c - u'\u2070' : -1;
    }
}

// Goes through the text from left to right: sign, mantissa, power of ten, then space, prefix and
// unit. The unit comes with its leading space if it has one, and prefixed says whether the writer
// may use prefixes. Whatever is left unexplained makes the reading fail, so a stray character
// can't pass. Only the comma counts as separator, which is why the writers below are all called
// with one.
Stated Read(std::u16string_view text, std::u16string_view unit, bool prefixed) {
    std::size_t i = 0;
    double sign = 1;
    // The minus is U+2212. An ASCII hyphen isn't skipped, leaves the mantissa empty and so makes
    // the reading fail.
    if (i < text.size() && (text[i] == u'\u2212' || text[i] == u'+'))
        sign = text[i++] == u'+' ? 1 : -1;
    std::string mantissa;
    // Stays at -1 until the comma, which raises it to 0; each digit after that adds one. For 15,9
    // it ends at 1, for 951 it is still -1.
    int decimals = -1;
    for (; i < text.size() && ((text[i] >= u'0' && text[i] <= u'9') || text[i] == u','); ++i) {
        // from_chars below knows only the point as decimal separator.
        mantissa += text[i] == u',' ? '.' : static_cast<char>(text[i]);
        if (decimals >= 0 || text[i] == u',')
            ++decimals;
    }
    const std::u16string_view times = u" \u00d7 10";
    const bool scientific = text.substr(i).starts_with(times);
    // A mantissa of 10 is the base of a bare power only if a superscript follows at once. In 10 Hz
    // a space comes next, and 10,0 was collected with its decimals, so both remain ordinary
    // figures.
    const bool power = !scientific && mantissa == "10" && i < text.size() &&
                       (text[i] == u'\u207b' || Superscript(text[i]) >= 0);
    int exponent = 0;
    if (scientific || power) {
        i += scientific ? times.size() : 0;
        const bool negative = i < text.size() && text[i] == u'\u207b';
        i += negative;
        std::size_t digits = 0;
        for (; i < text.size() && Superscript(text[i]) >= 0; ++i, ++digits)
            exponent = exponent * 10 + Superscript(text[i]);
        // A multiplication sign or a superscript minus with no exponent after it is malformed.
        if (digits == 0)
            return {};
        exponent = negative ? -exponent : exponent;
    }
    // What is left: the unit's space, a prefix, the unit's symbol.
    const bool spaced = unit.starts_with(u' ');
    const std::u16string_view symbol = unit.substr(spaced ? 1 : 0);
    std::u16string_view rest = text.substr(i);
    // The unit is checked at both ends before anything is cut, so that only the prefix, or
    // nothing, is left between the space and the symbol.
    if (!rest.ends_with(symbol) || (spaced && !rest.starts_with(u' ')))
        return {};
    rest.remove_suffix(symbol.size());
    rest.remove_prefix(spaced ? 1 : 0);
    // These end at 10⁻¹⁵ and 10¹²; figures beyond them have to come as a power of ten.
    const struct {
        std::u16string_view symbol;
        int exponent;
    } prefixes[] = {{u"", 0},  {u"f", -15}, {u"p", -12}, {u"n", -9}, {u"\u00b5", -6},
                    {u"m", -3}, {u"k", 3},   {u"M", 6},   {u"G", 9},  {u"T", 12}};
    bool known = false;
    for (const auto& p : prefixes) {
        // What is left must be one whole prefix. The empty one is accepted for every writer; the
        // others only if the writer uses prefixes and the figure has no power of ten, so 2 × 10¹⁵
        // kΩ would be refused.
        if (rest == p.symbol && (p.exponent == 0 || (prefixed && !scientific && !power))) {
            exponent += p.exponent;
            known = true;
        }
    }
    if (!known || mantissa.empty())
        return {};
    if (power)
        return {true, true, exponent, sign, sign};
    double m = 0;
    std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m);
    // Half a unit of the last digit written, the most that rounding can move a value. 15,9 has one
    // decimal, so half is 0.05 and the range 15.85 to 15.95; 951 has none, so half is 0.5.
    const double half = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    return {true, false, exponent, sign * (m - half), sign * (m + half)};
}

// Whether the value lies in what the text states, to 1e-12.
bool Holds(const Stated& s, double value) {
    // Zero has no logarithm and no mantissa to scale, so it is settled first. A bare power can't
    // state it; 0,00 can, with its range from -0.005 to 0.005.
    if (value == 0)
        return !s.power && s.low <= 0 && s.high >= 0;
    // Half a decade either side on the log scale, and the sign must agree. For -1.5e-300 the
    // logarithm of the magnitude is -299.82, which is 0.18 from the -300 written.
    if (s.power)
        return (value < 0) == (s.low < 0) &&
               std::abs(std::log10(std::abs(value)) - s.exponent) <= 0.5 + 1e-12;
    // The value's own decimal mantissa and exponent, exact to 17 digits.
    char buffer[40];
    // Taking the value apart as text gives its exponent as an integer, so magnitudes near either
    // end of the range of double need no power of their own size.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                   std::chars_format::scientific, 16).ptr;
    const char* e = std::find(buffer, end, 'e');
    double mantissa = 0;
    int exponent = 0;
    std::from_chars(buffer, e, mantissa);
    // from_chars takes a leading minus but not a plus, so the plus that to_chars writes has to be
    // stepped over.
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    // Brings the value to the exponent the text uses. 15915.49 is 1.591549 with exponent 4;
    // against 15,9 k, whose exponent is 3, that gives 15.91549, inside 15.85 to 15.95.
    const double x = std::copysign(mantissa * std::pow(10.0, exponent - s.exponent), value);
    // The ends are put in order here because they are swapped for negative figures. The slack
    // keeps a value exactly on an end, such as 1.5 written as 2, from failing through the error of
    // the scaling.
    return x >= std::min(s.low, s.high) - 1e-12 * std::abs(x) &&
           x <= std::max(s.low, s.high) + 1e-12 * std::abs(x);
}

// The tables above fix chosen figures; this one runs each writer over the range of double and
// reads its text back, so it needs no expected strings. It relies on Read and Holds.
TEST(EveryFigure, FitsInTwelveCharactersAndStatesItsValue) {
    struct Writer {
        const char* name;
        std::function<std::u16string(double)> write;
        std::u16string_view unit;  // with its space
        // Passed on to Read. Where it is false, a prefix in the text is an error.
        bool prefixed;
        double scale;  // the value the text states per unit of the argument
    };
    const Writer writers[] = {
        {"ResistanceText", [](double v) { return ResistanceText(v, u','); }, u" \u03a9", true, 1},
        {"PartText", [](double v) { return PartText(v, u"F", u','); }, u" F", true, 1},
        {"FrequencyText", [](double v) { return FrequencyText(v, u','); }, u" Hz", true, 1},
        {"DecibelText", [](double v) { return DecibelText(v, u','); }, u" dB", false, 1},
        {"DegreeText", [](double v) { return DegreeText(v, 1, u','); }, u"\u00b0", false, 1},
        {"DeviationText", [](double v) { return DeviationText(v, u','); }, u" %", false, 1},
        {"SignificantText", [](double v) { return SignificantText(v, 3, u','); }, u"", false, 1},
        {"PlainText", [](double v) { return PlainText(v, u','); }, u"", false, 1},
        {"SensitivityText", [](double v) { return SensitivityText(v, u','); }, u"", false, 1},
    };
    // The ends of the range of double, which the loop below doesn't hit exactly, and zero, which
    // becomes -0.0 when negated and must still read as zero.
    std::vector<double> values = {0, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min()};
    // 1.0 gives the powers themselves, 1.5 a tie when one digit is kept, 4.99 a value that rounds
    // up to 5, and 9.9996 one that rounds over into the next power. The exponents run slightly
    // past what fits: 10^-324 becomes zero and 4.99e308 infinite, and the condition drops both.
    for (int e = -324; e <= 308; ++e)
        for (const double m : {1.0, 1.5, 4.99, 9.9996})
            if (const double v = m * std::pow(10.0, e); std::isfinite(v) && v > 0)
                values.push_back(v);
    // The slew rate picks its unit: only its length is held here.
    for (const double v : values)
        EXPECT_LE(SlewRateText(v, u',').size(), 12u) << v;
    for (const Writer& w : writers) {
        // n.d. stands alone, without sign or unit, which Read couldn't parse; so these are
        // compared directly.
        EXPECT_EQ(w.write(nan), u"n.d.") << w.name;
        EXPECT_EQ(w.write(-inf), u"n.d.") << w.name;
        for (const double magnitude : values) {
            // The minus takes one of the twelve characters, so a text that fits for the positive
            // value can be too long for the negative one.
            for (const double v : {magnitude, -magnitude}) {
                const std::u16string text = w.write(v);
                std::string shown;  // UTF-8, for the message
                for (const char16_t c : text) {
                    // One, two or three bytes by the size of the code. Ω, U+03A9, becomes CE A9;
                    // the minus, U+2212, becomes E2 88 92. Surrogate pairs aren't joined, as the
                    // characters of these figures lie below them.
                    if (c < 0x80) {
                        shown += static_cast<char>(c);
                    } else if (c < 0x800) {
                        shown += static_cast<char>(0xc0 | (c >> 6));
                        shown += static_cast<char>(0x80 | (c & 0x3f));
                    } else {
                        shown += static_cast<char>(0xe0 | (c >> 12));
                        shown += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
                        shown += static_cast<char>(0x80 | (c & 0x3f));
                    }
                }
                // Counts UTF-16 units, which here equal characters. This and the check of the
                // reading are ASSERTs: the first bad text ends the test, and Holds is never given
                // a range that wasn't read.
                ASSERT_LE(text.size(), 12u) << w.name << " " << v << " wrote " << shown;
                const Stated s = Read(text, w.unit, w.prefixed);
                ASSERT_TRUE(s.read) << w.name << " " << v << " wrote " << shown;
                EXPECT_TRUE(Holds(s, v * w.scale)) << w.name << " " << v << " wrote " << shown;
            }
        }
    }
}

}  // namespace
