// CapacitorSuggestion: fo at and just above every band edge, its messages, the texts near the
// powers of ten and the answer for an fo in no band.
#include "design/design.h"

#include "tests/window/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using design::CapacitorSuggestion;
using design::CapacitorTexts;
using design::Message;

// Feeds typed fo texts to CapacitorSuggestion and checks which alternative of the returned variant
// comes back. CapacitorTexts carries either a pair of values or "fuori banda" twice, while Message
// carries the refusal of a text that can't be used. The expected refusals come from the shared
// message table, the other expectations from the lists here.
struct SuggestionCase {
    std::u16string fo;
    // Compared as text, so the spelling counts: 100E-10 stands for 1e-8, never written 1E-8.
    std::u16string c1, c2;
};

TEST(CapacitorSuggestion, PicksTheBandOfFo) {
    // Each tenfold step in fo divides both capacitors by ten, and c2 stays 1.2 times c1. "5e1-3"
    // reads as 5e1 = 50, the top of its band, hence 100E-08.
    const SuggestionCase cases[] = {
        {u"0.50001", u"100E-07", u"120E-07"},
        {u"5", u"100E-07", u"120E-07"},  // upper bounds belong to their own row
        {u"5.000001", u"100E-08", u"120E-08"},
        {u"50", u"100E-08", u"120E-08"},
        {u"50.00001", u"100E-09", u"120E-09"},
        {u"500", u"100E-09", u"120E-09"},
        {u"500.0001", u"100E-10", u"120E-10"},
        {u"1000", u"100E-10", u"120E-10"},
        {u"5000", u"100E-10", u"120E-10"},
        {u"5000.001", u"100E-11", u"120E-11"},
        {u"50000", u"100E-11", u"120E-11"},
        {u"50000.01", u"100E-12", u"120E-12"},
        {u"100000", u"100E-12", u"120E-12"},
        {u"100000.5", u"100E-13", u"120E-13"},
        {u"2E5", u"100E-13", u"120E-13"},
        {u"1E6", u"100E-13", u"120E-13"},
        {u"1E300", u"100E-13", u"120E-13"},
        {u"1E999", u"100E-13", u"120E-13"},  // reads as infinity, above every bound
        {u"5e1-3", u"100E-08", u"120E-08"},  // only the leading number counts
    };
    for (const SuggestionCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.fo));
        const auto result = CapacitorSuggestion(c.fo);
        // Stops the test before std::get, which would throw on the other alternative.
        ASSERT_TRUE(std::holds_alternative<CapacitorTexts>(result));
        EXPECT_EQ(std::get<CapacitorTexts>(result).c1, c.c1);
        EXPECT_EQ(std::get<CapacitorTexts>(result).c2, c.c2);
    }
}

TEST(CapacitorSuggestion, SaysSoWhenFoIsInNoBand) {
    // The lowest band excludes its lower bound, so 0.5 itself is out. Texts without a digit, such
    // as "." and "e", also end here and not in a Message.
    for (const std::u16string fo : {u"0.5", u"0.3", u"0.0", u"00", u"0E5", u"-20", u"-100",
                                    u".", u"-", u"e", u"1E-999", u"-1E999"}) {
        SCOPED_TRACE(testing::PrintToString(fo));
        const auto result = CapacitorSuggestion(fo);
        ASSERT_TRUE(std::holds_alternative<CapacitorTexts>(result));
        const auto& texts = std::get<CapacitorTexts>(result);
        EXPECT_EQ(texts.c1, u"fuori banda");
        EXPECT_EQ(texts.c2, u"fuori banda");
    }
}

// Dimensiona's rows of the table of messages: fo alone decides.
TEST(CapacitorSuggestion, AnswersItsOwnMessages) {
    for (const expected::MessageCase& c : expected::Messages()) {
        if (c.button != "Command4")
            continue;
        SCOPED_TRACE(c.name);
        // Only entry 2, the fo field, is passed on; the row's other entries play no part.
        const auto result = CapacitorSuggestion(cases::Utf16(c.entries[2]));
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_EQ(std::get<Message>(result).text, cases::Utf16(c.text));
    }
    const std::u16string bad = cases::Utf16(expected::MessageOf("Dimensiona: fo bad character"));
    // The plus sign is refused even in an exponent, so 1E5 must be written without it; U+FF15 is a
    // full-width five.
    for (const std::u16string fo : {u"1,5", u" 5", u"5 ", u"1E+5", u"\uFF15"}) {
        SCOPED_TRACE(testing::PrintToString(fo));
        const auto result = CapacitorSuggestion(fo);
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_EQ(std::get<Message>(result).text, bad);
    }
}

}  // namespace
