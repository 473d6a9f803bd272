// NumberCheck: which texts are missing, zero, badly written or usable.
#include "design/design.h"

#include <gtest/gtest.h>

namespace {

using design::CheckOutcome;
using design::NumberCheck;

// Checks NumberCheck's verdict on a text, with and without the zero test. The expectations fix a
// judgement by characters and not by numeric value: digits, point, minus and either e pass in
// whatever arrangement, so "--" and "1.2.3" are Valid.
struct CheckCase {
    std::u16string text;
    // Changes the verdict for the lone "0" only: Zero when true, Valid when false.
    bool zeroTest;
    CheckOutcome expected;
};

TEST(NumberCheck, JudgesTheSetOfCharactersInFixedOrder) {
    // Zero is a match of the text, so "0.0" and "-0" stay Valid although their value is zero. The
    // NUL cases are built with an explicit length or an append, because a plain literal would end
    // at the NUL and the first would then count as Missing.
    const CheckCase cases[] = {
        {u"", true, CheckOutcome::Missing},
        {u"", false, CheckOutcome::Missing},
        {u"0", true, CheckOutcome::Zero},
        {u"0", false, CheckOutcome::Valid},
        {u"0.0", true, CheckOutcome::Valid},
        {u"00", true, CheckOutcome::Valid},
        {u"-0", true, CheckOutcome::Valid},
        {u"0.", true, CheckOutcome::Valid},
        {u"0E5", true, CheckOutcome::Valid},
        {u"1E+5", true, CheckOutcome::BadCharacter},
        {u"1E5", true, CheckOutcome::Valid},
        {u"1,5", true, CheckOutcome::BadCharacter},
        {u" 5", true, CheckOutcome::BadCharacter},
        {u"5 ", true, CheckOutcome::BadCharacter},
        {u"5\t", true, CheckOutcome::BadCharacter},
        {u"\uFF11", true, CheckOutcome::BadCharacter},  // full-width one
        {u"\u0661", true, CheckOutcome::BadCharacter},  // Arabic-Indic one
        {u"+5", false, CheckOutcome::BadCharacter},
        {u"abc", false, CheckOutcome::BadCharacter},
        {u"1x", true, CheckOutcome::BadCharacter},
        {u"1-2", true, CheckOutcome::Valid},
        {u"1.2.3", true, CheckOutcome::Valid},
        {u"1e5e5", true, CheckOutcome::Valid},
        {u"--", true, CheckOutcome::Valid},
        {u".", true, CheckOutcome::Valid},
        {u"e", true, CheckOutcome::Valid},
        {u"E", true, CheckOutcome::Valid},
        {u"-", true, CheckOutcome::Valid},
        {u"e5", true, CheckOutcome::Valid},
        {std::u16string(1, u'\0'), true, CheckOutcome::BadCharacter},
        {std::u16string(u"5") + u'\0', false, CheckOutcome::BadCharacter},
        {u"\xD800", true, CheckOutcome::BadCharacter},  // lone surrogate
        {u"/", true, CheckOutcome::BadCharacter},      // one below "0"
        {u":", true, CheckOutcome::BadCharacter},      // one above "9"
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(NumberCheck(c.text, c.zeroTest), c.expected);
    }
}

TEST(NumberCheck, JudgesLongTextsWhole) {
    // As a number this would overflow a double, yet it is Valid: size plays no part in the
    // verdict.
    std::u16string text(100'000, u'7');
    EXPECT_EQ(NumberCheck(text, true), CheckOutcome::Valid);
    // Only the last of the 100,000 characters changes, so a check that stopped early would still
    // answer Valid.
    text.back() = u' ';
    EXPECT_EQ(NumberCheck(text, true), CheckOutcome::BadCharacter);
}

}  // namespace
