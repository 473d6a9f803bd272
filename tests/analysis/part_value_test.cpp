// ReadPartValue: the ways a part's value is written on a circuit, each with its value, and the
// texts refused; the hint names the part and uses the page's separator.
#include "analysis/part_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using analysis::PartKind;
using analysis::ReadPartValue;

// One text with the reading expected of it. The separator belongs to the case because it changes
// what a comma means: 4,7 kΩ is read where the page's separator is a comma, and 4,7k is refused
// where it is a point.
struct ValueCase {
    std::u16string text;
    PartKind kind;
    char16_t separator;
    // In ohms or farads, with no prefix left in it. Zero marks a text that must be refused, which
    // is free for that use because a part's value of zero is itself refused.
    double value;
};

TEST(ReadPartValue, ReadsEveryWayAValueIsWritten) {
    const ValueCase cases[] = {
        {u"4700", PartKind::Resistor, u'.', 4700},
        {u"4.7E3", PartKind::Resistor, u'.', 4700},
        {u"4.7e+3", PartKind::Resistor, u',', 4700},
        {u"4,7 kΩ", PartKind::Resistor, u',', 4700},
        {u"4.7 kΩ", PartKind::Resistor, u',', 4700},  // the point is always a point
        {u"4k7", PartKind::Resistor, u'.', 4700},
        {u"4K7", PartKind::Resistor, u'.', 0},  // K is no prefix
        {u"2M2", PartKind::Resistor, u'.', 2.2e6},
        {u"1G", PartKind::Resistor, u'.', 1e9},
        {u"4R7", PartKind::Resistor, u'.', 4.7},
        {u"R47", PartKind::Resistor, u'.', 0.47},
        {u"16k", PartKind::Resistor, u'.', 16000},
        {u"  390 k ohm ", PartKind::Resistor, u'.', 390000},
        {u"1 Ohm", PartKind::Resistor, u'.', 1},
        {u"100\u2126", PartKind::Resistor, u'.', 100},  // the ohm sign
        {u".5k", PartKind::Resistor, u'.', 500},
        {u"5.", PartKind::Resistor, u'.', 5},
        {u"10n", PartKind::Capacitor, u'.', 10e-9},
        {u"4n7", PartKind::Capacitor, u'.', 4.7e-9},
        {u"6,8 nF", PartKind::Capacitor, u',', 6.8e-9},
        {u"1E-8", PartKind::Capacitor, u'.', 1e-8},
        {u"1e-8F", PartKind::Capacitor, u'.', 1e-8},
        {u"100p", PartKind::Capacitor, u'.', 100e-12},
        {u"2.2µF", PartKind::Capacitor, u'.', 2.2e-6},
        {u"2u2", PartKind::Capacitor, u'.', 2.2e-6},
        {u"1m", PartKind::Capacitor, u'.', 1e-3},  // m is milli
        {u"1M", PartKind::Resistor, u'.', 1e6},    // M is mega
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const auto value = ReadPartValue(c.text, c.kind, c.separator);
        // A refused case ends here, since there is no value to compare. Should one be read after
        // all, the message shows what it was read as.
        if (c.value == 0) {
            EXPECT_FALSE(value) << *value;
            continue;
        }
        // ASSERT leaves the whole test on failure, so the line below never dereferences an empty
        // result; the cases after it are then not run.
        ASSERT_TRUE(value);
        // Equal to within four units in the last place. The exact comparisons after the loop are
        // stricter.
        EXPECT_DOUBLE_EQ(*value, c.value);
    }
    // The letter code and the decimal form give the same double.
    EXPECT_EQ(*ReadPartValue(u"4k7", PartKind::Resistor, u'.'), 4.7e3);
    // Scaling 4.7 by 1e-9 can round differently from the literal 4.7e-9, so exact equality asks
    // more here than with the kilo prefix.
    EXPECT_EQ(*ReadPartValue(u"4n7", PartKind::Capacitor, u'.'), 4.7e-9);
}

// Besides malformed texts, these cases hold numbers a double can't carry: 1E400 overflows, 1E-400
// falls to zero, and the exponent of twenty digits doesn't fit a 64-bit integer either.
TEST(ReadPartValue, RefusesWhatIsNoPositiveValue) {
    const struct {
        std::u16string text;
        PartKind kind;
        char16_t separator;
    } cases[] = {
        {u"", PartKind::Resistor, u'.'},         {u"   ", PartKind::Resistor, u'.'},
        {u"k", PartKind::Resistor, u'.'},        {u"0", PartKind::Resistor, u'.'},
        {u"0k0", PartKind::Resistor, u'.'},      {u"-4k7", PartKind::Resistor, u'.'},
        {u"4,7k", PartKind::Resistor, u'.'},     // the comma is no point here
        {u"4.700,5", PartKind::Resistor, u','},  // nor is a thousands separator
        {u"1,000", PartKind::Resistor, u'.'},    {u"4k7k", PartKind::Resistor, u'.'},
        {u"4k7E3", PartKind::Resistor, u'.'},    {u"4.7 F", PartKind::Resistor, u'.'},
        {u"10 nΩ", PartKind::Capacitor, u'.'},   {u"4R7", PartKind::Capacitor, u'.'},
        {u"1E", PartKind::Resistor, u'.'},       {u"1E400", PartKind::Resistor, u'.'},
        {u"1E-400", PartKind::Capacitor, u'.'},  {u"1e99999999999999999999", PartKind::Resistor, u'.'},
        {u"4 7", PartKind::Resistor, u'.'},      {u"4.7.1", PartKind::Resistor, u'.'},
        {u"4k7 ohm ohm", PartKind::Resistor, u'.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_FALSE(ReadPartValue(c.text, c.kind, c.separator));
    }
    // However long the text, one answer.
    EXPECT_FALSE(ReadPartValue(std::u16string(100000, u'9') + u"E99999", PartKind::Resistor, u'.'));
    // The nines make a number just under 10^100000, and E-99990 brings it to about 10^10, an
    // ordinary value. Neither the length nor the exponent alone may decide a refusal; with E99999
    // the same digits are far out of range.
    EXPECT_TRUE(ReadPartValue(std::u16string(100000, u'9') + u"E-99990", PartKind::Resistor, u'.'));
}

// The separator shows only in the form with the unit: 4,7 kΩ against 4.7 nF. The exponent form
// keeps its point on either page.
TEST(PartValueHint, NamesThePartWithThePagesSeparator) {
    EXPECT_EQ(analysis::PartValueHint(u"R1", PartKind::Resistor, u','),
              u"R1: scrivi un valore sopra zero, come 4k7, 4,7 kΩ o 4.7E3");
    EXPECT_EQ(analysis::PartValueHint(u"C2", PartKind::Capacitor, u'.'),
              u"C2: scrivi un valore sopra zero, come 4n7, 4.7 nF o 4.7E-9");
}

}  // namespace
