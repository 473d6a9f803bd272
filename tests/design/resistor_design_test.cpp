// ResistorDesign: the worked designs, the order of the messages, the arithmetic that cannot
// give a resistor, and the formulas proven by putting the resistors back into the circuit.
#include "design/design.h"

#include "tests/window/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using design::Message;
using design::ResistorDesign;
using design::ResistorTexts;

struct Entries {
    std::u16string a, b, fo, c1, c2;
};

auto Design(const Entries& e, char16_t separator = u'.') {
    return ResistorDesign(e.a, e.b, e.fo, e.c1, e.c2, separator);
}

struct DesignCase {
    Entries entries;
    char16_t separator;
    ResistorTexts expected;
};

TEST(ResistorDesign, GivesTheWorkedDesigns) {
    const DesignCase cases[] = {
        {{u"20", u"100", u"1000", u"1E-8", u"1E-8"}, u'.', {u"159.15E+02", u"837.66E+00", u"318.31E+03"}},
        // The results with the decimal separator they are given.
        {{u"20", u"100", u"1000", u"1E-8", u"1E-8"}, u',', {u"159,15E+02", u"837,66E+00", u"318,31E+03"}},
        {{u"20", u"100", u"1000", u"1E-8", u"1.2E-8"}, u'.', {u"159.15E+02", u"757.88E+00", u"291.78E+03"}},
        {{u"0", u"100", u"1000", u"1E-8", u"1E-8"}, u'.', {u"159.15E+03", u"799.77E+00", u"318.31E+03"}},
        {{u"60", u"10", u"1000", u"1E-8", u"1E-8"}, u',', {u"159,15E+01", u"837,66E-01", u"318,31E+04"}},
        // A gain below 0 dB is an attenuation, computed as any other.
        {{u"-6", u"100", u"1000", u"1E-8", u"1E-8"}, u'.', {u"317.56E+03", u"797.77E+00", u"318.31E+03"}},
        // Anything behind the leading number is ignored.
        {{u"20-5", u"100e", u"1000.0.1", u"1E-8e3", u"1E-8-"}, u'.', {u"159.15E+02", u"837.66E+00", u"318.31E+03"}},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.entries.a + u' ' + c.entries.c2 + c.separator));
        const auto result = Design(c.entries, c.separator);
        ASSERT_TRUE(std::holds_alternative<ResistorTexts>(result))
            << testing::PrintToString(std::get<Message>(result).text);
        const auto& r = std::get<ResistorTexts>(result);
        EXPECT_EQ(r.r1, c.expected.r1);
        EXPECT_EQ(r.r2, c.expected.r2);
        EXPECT_EQ(r.r3, c.expected.r3);
    }
}

struct MessageCase {
    const char* name;
    Entries entries;
    std::u16string expected;
};

std::u16string Said(std::string_view name) { return cases::Utf16(expected::MessageOf(name)); }

// Calcola's rows of the table of messages, which every front-end shows the same way.
TEST(ResistorDesign, AnswersEveryMessageOfTheTable) {
    for (const expected::MessageCase& c : expected::Messages()) {
        if (c.button != "Command1")
            continue;
        SCOPED_TRACE(c.name);
        const auto& e = c.entries;
        const auto result = Design({cases::Utf16(e[0]), cases::Utf16(e[1]), cases::Utf16(e[2]),
                                    cases::Utf16(e[3]), cases::Utf16(e[4])});
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_EQ(std::get<Message>(result).text, cases::Utf16(c.text));
    }
}

TEST(ResistorDesign, AnswersTheFirstFailingFieldOnly) {
    const MessageCase cases[] = {
        {"A bad, B empty", {u"abc", u"", u"", u"", u""}, Said("A bad character")},
        {"B empty, the rest bad", {u"20", u"", u"x", u"x", u"x"}, Said("B missing")},
        {"B with a comma", {u"20", u"1,5", u"", u"", u""}, Said("B bad character")},
        {"fo empty, C1 and C2 zero", {u"20", u"100", u"", u"0", u"0"}, Said("fo missing")},
        {"fo with a space before", {u"20", u"100", u" 1000", u"", u""}, Said("fo bad character")},
        {"C1 zero, C2 bad", {u"20", u"100", u"1000", u"0", u"x"}, Said("C1 zero")},
        {"C1 bad, C2 right", {u"20", u"100", u"1000", u"1x", u"1E-8"}, Said("C1 bad character")},
        {"A has no zero test", {u"0", u"0", u"", u"", u""}, Said("B zero")},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Design(c.entries);
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_EQ(std::get<Message>(result).text, c.expected);
    }
}

// Each case answered by its message, no resistor.
template <std::size_t count>
void ExpectMessages(const MessageCase (&cases)[count]) {
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Design(c.entries);
        ASSERT_TRUE(std::holds_alternative<Message>(result))
            << testing::PrintToString(std::get<ResistorTexts>(result).r1);
        EXPECT_EQ(std::get<Message>(result).text, c.expected);
    }
}

// A frequency or a capacitance below zero is refused by its field, the first in the order
// B, fo, C1, C2; a field before it that reads zero keeps its own answer. Each field's own
// case is a row of the table of messages.
TEST(ResistorDesign, RefusesTheFirstNegativeFrequencyOrCapacitor) {
    const std::u16string negativeB = Said("B negative"), negativeFo = Said("fo negative"),
                         negativeC1 = Said("C1 negative");
    const MessageCase cases[] = {
        {"B -1", {u"20", u"-1", u"1000", u"1E-8", u"1E-8"}, negativeB},
        {"B and C1 negative", {u"20", u"-100", u"1000", u"-1E-8", u"1E-8"}, negativeB},
        {"fo and C2 negative", {u"20", u"100", u"-1000", u"1E-8", u"-1E-8"}, negativeFo},
        {"C1 and C2 negative", {u"20", u"100", u"1000", u"-1E-8", u"-1E-8"}, negativeC1},
        // Beyond the double range a negative number reads −∞, still below zero.
        {"fo -1E400", {u"20", u"100", u"-1E400", u"1E-8", u"1E-8"}, negativeFo},
        {"C1 -1E400 before A 1E999", {u"1E999", u"100", u"1000", u"-1E400", u"1E-8"}, negativeC1},
        // −0 is zero, not below it.
        {"B -0", {u"20", u"-0", u"1000", u"1E-8", u"1E-8"}, Said("B zero")},
        {"C2 -0.0", {u"20", u"100", u"1000", u"1E-8", u"-0.0"}, Said("C2 zero")},
        // A field that reads zero before the negative one answers first, and the other way round.
        {"B 0.0 before fo negative", {u"20", u"0.0", u"-1000", u"1E-8", u"1E-8"}, Said("B zero")},
        {"fo negative before C1 .", {u"20", u"100", u"-1000", u".", u"1E-8"}, negativeFo},
        {"fo negative before C1 1E-400", {u"20", u"100", u"-1000", u"1E-400", u"1E-8"}, negativeFo},
    };
    ExpectMessages(cases);
}

TEST(ResistorDesign, RefusesArithmeticThatCannotGiveAResistor) {
    const std::u16string outOfRange = Said("out of range");
    const MessageCase cases[] = {
        // Texts that pass the checks and still read zero.
        {"B 0.0", {u"20", u"0.0", u"1000", u"1E-8", u"1E-8"}, Said("B zero")},
        {"B -", {u"20", u"-", u"1000", u"1E-8", u"1E-8"}, Said("B zero")},
        {"fo e", {u"20", u"100", u"e", u"1E-8", u"1E-8"}, Said("fo zero")},
        {"fo -0", {u"20", u"100", u"-0", u"1E-8", u"1E-8"}, Said("fo zero")},
        {"C1 .", {u"20", u"100", u"1000", u".", u"1E-8"}, Said("C1 zero")},
        {"C2 00", {u"20", u"100", u"1000", u"1E-8", u"00"}, Said("C2 zero")},
        // With C2 at zero R2 is judged first: 10 > Q² makes it negative.
        {"C2 0.0, R2 negative", {u"20", u"1000", u"3000", u"1E-8", u"0.0"}, Said("R2 negative")},
        // Q²·(C1 + C2) = Av·C1 exactly: the bracket of R2 is zero.
        {"R2 infinite", {u"0", u"2", u"1", u"1", u"3"}, Said("R2 infinite")},
        // Inputs beyond the double range.
        {"A 1E999", {u"1E999", u"100", u"1000", u"1E-8", u"1E-8"}, outOfRange},
        {"fo 1E999", {u"20", u"100", u"1E999", u"1E-8", u"1E-8"}, outOfRange},
        {"C2 1E999", {u"20", u"100", u"1000", u"1E-8", u"1E999"}, outOfRange},
        // Av leaves the range on either side.
        {"A 7000", {u"7000", u"100", u"1000", u"1E-8", u"1E-8"}, outOfRange},
        {"A -7000", {u"-7000", u"100", u"1000", u"1E-8", u"1E-8"}, outOfRange},
        // Numbers written nonzero that lie below the smallest double.
        {"B 1E-400", {u"20", u"1E-400", u"1000", u"1E-8", u"1E-8"}, outOfRange},
        {"fo 1E-999", {u"20", u"100", u"1E-999", u"1E-8", u"1E-8"}, outOfRange},
        {"C1 1E-400", {u"20", u"100", u"1000", u"1E-400", u"1E-8"}, outOfRange},
        {"C2 -1E-999", {u"20", u"100", u"1000", u"1E-8", u"-1E-999"}, outOfRange},
        {"C1 0.000E-400 written zero", {u"20", u"100", u"1000", u"0.000E-400", u"1E-8"},
         Said("C1 zero")},
        // The first field that reads zero decides: B written zero before C1's underflow.
        {"B 0.0 before C1 1E-400", {u"20", u"0.0", u"1000", u"1E-400", u"1E-8"},
         Said("B zero")},
        // Q underflows to zero and R1 with it.
        {"Q underflow", {u"20", u"1E300", u"1E-300", u"1E-8", u"1E-8"}, outOfRange},
        // Products that overflow.
        {"fo·C1 overflow", {u"20", u"1", u"1E300", u"1E300", u"1E300"}, outOfRange},
        // R3 underflows to zero.
        {"R3 underflow", {u"0", u"1E300", u"1E300", u"1E300", u"1E300"}, outOfRange},
        // A subnormal bracket of R2: 1/bracket overflows.
        {"R2 overflow", {u"0", u"1E-300", u"1E-300", u"1E-10", u"1E-10"}, outOfRange},
    };
    ExpectMessages(cases);
}

// The values read come back with the resistors: those the texts say, Q = fo/B, Av = 10^(A/20).
TEST(ResistorValues, AnswersTheValuesItReadWithTheResistors) {
    const auto answer = design::ResistorValues(u"20", u"1e2", u"1000.0", u"10E-9", u"1E-8");
    ASSERT_TRUE(std::holds_alternative<design::DesignValues>(answer));
    const design::DesignValues& v = std::get<design::DesignValues>(answer);
    EXPECT_EQ(v.A, 20);
    EXPECT_EQ(v.B, 100);
    EXPECT_EQ(v.fo, 1000);
    EXPECT_EQ(v.C1, 1e-8);
    EXPECT_EQ(v.C2, 1e-8);
    EXPECT_EQ(v.Q, 10);
    EXPECT_EQ(v.Av, 10);
    EXPECT_NEAR(v.resistors.r1, 15915.494, 1e-3);
    EXPECT_NEAR(v.resistors.r2, 837.658, 1e-3);
    EXPECT_NEAR(v.resistors.r3, 318309.886, 1e-3);
}

// Putting R1, R2, R3 back into H(s) must give the design asked for.
TEST(DimensionResistors, GivesBackGainCentreAndBandwidth) {
    constexpr double pi = 3.141592654;
    int designs = 0;
    for (double A = -10; A <= 60; A += 5) {
        for (const double Q : {0.7, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
            for (double fo = 1; fo <= 1e6; fo *= 10) {
                for (const double ratio : {1.0, 1.2, 10.0}) {
                    const double B = fo / Q;
                    const double C1 = 1e-8;
                    const double C2 = C1 * ratio;
                    const double Av = std::pow(10.0, A / 20);
                    SCOPED_TRACE(testing::Message() << "A " << A << " Q " << Q << " fo " << fo
                                                    << " C2/C1 " << ratio);
                    const auto result = design::DimensionResistors(A, B, fo, C1, C2);
                    if (Q * Q * (C1 + C2) <= Av * C1) {
                        // Only a design that needs a negative R2 may be refused.
                        ASSERT_TRUE(std::holds_alternative<Message>(result));
                        continue;
                    }
                    ASSERT_TRUE(std::holds_alternative<design::Resistors>(result));
                    const auto [R1, R2, R3] = std::get<design::Resistors>(result);
                    const double gain = R3 * C2 / (R1 * (C1 + C2));
                    const double centre = std::sqrt((1 / R1 + 1 / R2) / (R3 * C1 * C2)) / (2 * pi);
                    const double bandwidth = (C1 + C2) / (R3 * C1 * C2) / (2 * pi);
                    EXPECT_NEAR(gain / Av, 1.0, 1e-9);
                    EXPECT_NEAR(centre / fo, 1.0, 1e-9);
                    EXPECT_NEAR(bandwidth / B, 1.0, 1e-9);
                    ++designs;
                }
            }
        }
    }
    EXPECT_GT(designs, 1000);  // the grid is not refused wholesale
}

}  // namespace
