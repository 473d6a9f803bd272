// CapacitorSuggestion: the band edges, the messages in their order, the texts near the
// powers of ten and the answer for an fo in no band.
#include "design/design.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using design::CapacitorSuggestion;
using design::CapacitorTexts;
using design::Message;

struct SuggestionCase {
    std::u16string fo;
    std::u16string c1, c2;
};

TEST(CapacitorSuggestion, PicksTheBandOfFo) {
    const SuggestionCase cases[] = {
        {u"0.50001", u"100E-07", u"120E-07"},
        {u"5", u"100E-07", u"120E-07"},  // upper bounds belong to their own row
        {u"5.000001", u"100E-08", u"120E-08"},
        {u"50", u"100E-08", u"120E-08"},
        {u"500", u"100E-09", u"120E-09"},
        {u"1000", u"100E-10", u"120E-10"},
        {u"5000", u"100E-10", u"120E-10"},
        {u"50000", u"100E-11", u"120E-11"},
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
        ASSERT_TRUE(std::holds_alternative<CapacitorTexts>(result));
        EXPECT_EQ(std::get<CapacitorTexts>(result).c1, c.c1);
        EXPECT_EQ(std::get<CapacitorTexts>(result).c2, c.c2);
    }
}

TEST(CapacitorSuggestion, SaysSoWhenFoIsInNoBand) {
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

TEST(CapacitorSuggestion, AnswersItsOwnMessages) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u"Hai dimenticato di scrivere la frequenza di centro banda fo"},
        {u"0", u"La frequenza di centro banda non può essere 0!"},
        {u"1,5", u"Errore di inserimento dati per la frequenza di centro banda fo. Puoi scrivere "
                 u"soltanto numeri razionali con il punto come separatore decimale, anche in "
                 u"forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    };
    for (const auto& [fo, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(fo));
        const auto result = CapacitorSuggestion(fo);
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_EQ(std::get<Message>(result).text, expected);
    }
    for (const std::u16string fo : {u" 5", u"5 ", u"1E+5", u"\uFF15"}) {
        const auto result = CapacitorSuggestion(fo);
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_TRUE(std::get<Message>(result).text.starts_with(u"Errore di inserimento dati"));
    }
}

TEST(CapacitorBands, StepByADecadeWithoutGaps) {
    const auto& bands = design::CapacitorBands;
    const std::u16string c1Texts[] = {u"1E-5", u"1E-6", u"1E-7", u"1E-8",
                                      u"1E-9", u"1E-10", u"1E-11"};
    EXPECT_EQ(bands.front().lower, 0.5);
    EXPECT_EQ(bands[5].upper, 100000);
    EXPECT_EQ(bands.back().upper, std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bands[i].c1, design::ReadNumber(c1Texts[i]));  // the double nearest 1E-n
        if (i > 0) {
            EXPECT_EQ(bands[i].lower, bands[i - 1].upper);  // each row starts where the last ends
        }
    }
}

}  // namespace
