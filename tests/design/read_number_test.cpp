// ReadNumber: the leading decimal number of a text as the nearest double.
#include "design/design.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using design::ReadNumber;

constexpr double infinity = std::numeric_limits<double>::infinity();

struct ReadCase {
    std::u16string text;
    double expected;
};

// Bit for bit, so that the sign of zero and the last place count.
void ExpectSameDouble(double actual, double expected) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << actual << " against " << expected;
}

TEST(ReadNumber, TakesTheLongestLeadingNumber) {
    const ReadCase cases[] = {
        {u"1.23", 1.23},       {u"1E-5", 1e-5},     {u"5E3", 5000},      {u"-12", -12},
        {u".5", 0.5},          {u"5.", 5},          {u"1-2", 1},         {u"1.2.3", 1.2},
        {u"1e5e5", 100000},    {u"0.0", 0},         {u"00", 0},          {u"-", 0},
        {u"e", 0},             {u".", 0},           {u"E5", 0},          {u"-.", 0},
        {u"e5", 0},            {u"--5", 0},         {u"1e", 1},          {u"1e-", 1},
        {u"1E-", 1},           {u"1e--5", 1},       {u"1e.5", 1},        {u"1.e2", 100},
        {u"-.5e1", -5},        {u"0", 0},           {u"1E5", 100000},    {u"2.5e-3", 0.0025},
        {u"1-2e5", 1},         {u"15915.4943", 15915.4943},
        {u"0.1", 0.1},         {u"3.141592654", 3.141592654},
        {u"1e-8", 1e-8},       {u"1.2E-8", 1.2e-8},
        // Halfway between two doubles: ties to even.
        {u"9007199254740993", 9007199254740992.0},
        {u"1E999", infinity},  {u"-1E999", -infinity},
        {u"1e-999", 0},        {u"-1e-999", -0.0},
        {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {u"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {u"1e99999999999999999999999", infinity},
        {u"1e-99999999999999999999999", 0},
        {u"0e99999", 0},
        {u"-0", -0.0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        ExpectSameDouble(ReadNumber(c.text), c.expected);
    }
}

TEST(ReadNumber, ReadsLongTextsExactly) {
    // 1 followed by 99 999 zeros, scaled back by the exponent: exactly 1.
    std::u16string big = u"1" + std::u16string(99'999, u'0') + u"e-99999";
    ExpectSameDouble(ReadNumber(big), 1.0);

    // 0.000…0001 with 100 000 zeros after the point, scaled up: 1e-3.
    std::u16string small = u"0." + std::u16string(100'000, u'0') + u"1e99998";
    ExpectSameDouble(ReadNumber(small), 1e-3);

    // Digits that only decide the rounding far behind the 17th place.
    std::u16string tail = u"1.00000000000000011102230246251565404236316680908203125" +
                          std::u16string(100'000, u'0') + u"1";
    ExpectSameDouble(ReadNumber(tail), std::nextafter(1.0, 2.0));
    tail.back() = u'0';  // exactly halfway: ties to even
    ExpectSameDouble(ReadNumber(tail), 1.0);
    // The deciding digit before the point, the point far behind it.
    std::u16string wide = u"100000000000000011102230246251565404236316680908203125" +
                          std::u16string(100'000, u'0') + u"1." + std::u16string(50, u'0') +
                          u"e-100054";
    ExpectSameDouble(ReadNumber(wide), std::nextafter(1.0, 2.0));

    // A long number followed by junk stops at the junk.
    std::u16string junk = std::u16string(100'000, u'9') + u"-1";
    ExpectSameDouble(ReadNumber(junk), infinity);
}

}  // namespace

namespace {

TEST(WrittenAsZero, TellsAWrittenZeroFromAnUnderflow) {
    const struct {
        std::u16string text;
        bool writtenAsZero;
    } cases[] = {
        {u"0", true},          {u"0.0", true},     {u"00", true},        {u"-0", true},
        {u".", true},          {u"-", true},       {u"e", true},         {u"e5", true},
        {u"0E5", true},        {u"0.000E-400", true}, {u"-.", true},
        {u"1E-400", false},    {u"1E-999", false}, {u"-1E-999", false},  {u"1E-310", false},
        {u"0.0001", false},    {u"1-0", false},    {u"0e5e5", true},     {u"1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(design::WrittenAsZero(c.text), c.writtenAsZero);
    }
}

}  // namespace
