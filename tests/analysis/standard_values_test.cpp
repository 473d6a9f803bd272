// The series against the values of IEC 60063, written here as the standard prints them, and
// the nearest series value with its neighbours for the parts of the worked example and around
// the ends of a decade.
#include "analysis/standard_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

namespace {

using analysis::Series;

// A series with its printed values, kept as decimals so that a row can be compared with the
// standard by eye.
struct Table {
    Series series;
    std::string_view name;
    std::vector<double> values;  // one decade, as printed
};

// Written out because no formula yields them all: the eleventh value of E24 is 2.7, while
// 10^(10/24) rounds to 2.6, and E192 has 9.20 where the formula gives 9.19. Up to E24 the values
// have two digits, from E48 on three.
const Table iec60063[] = {
    {Series::E3, "E3", {
         1.0, 2.2, 4.7,
    }},
    {Series::E6, "E6", {
         1.0, 1.5, 2.2, 3.3, 4.7, 6.8,
    }},
    {Series::E12, "E12", {
         1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2,
    }},
    {Series::E24, "E24", {
         1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
         3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1,
    }},
    {Series::E48, "E48", {
         1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69,
         1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01,
         3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42, 4.64, 4.87, 5.11, 5.36,
         5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53,
    }},
    {Series::E96, "E96", {
         1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30,
         1.33, 1.37, 1.40, 1.43, 1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74,
         1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10, 2.15, 2.21, 2.26, 2.32,
         2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
         3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12,
         4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49,
         5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65, 6.81, 6.98, 7.15, 7.32,
         7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76,
    }},
    {Series::E192, "E192", {
         1.00, 1.01, 1.02, 1.04, 1.05, 1.06, 1.07, 1.09, 1.10, 1.11, 1.13, 1.14,
         1.15, 1.17, 1.18, 1.20, 1.21, 1.23, 1.24, 1.26, 1.27, 1.29, 1.30, 1.32,
         1.33, 1.35, 1.37, 1.38, 1.40, 1.42, 1.43, 1.45, 1.47, 1.49, 1.50, 1.52,
         1.54, 1.56, 1.58, 1.60, 1.62, 1.64, 1.65, 1.67, 1.69, 1.72, 1.74, 1.76,
         1.78, 1.80, 1.82, 1.84, 1.87, 1.89, 1.91, 1.93, 1.96, 1.98, 2.00, 2.03,
         2.05, 2.08, 2.10, 2.13, 2.15, 2.18, 2.21, 2.23, 2.26, 2.29, 2.32, 2.34,
         2.37, 2.40, 2.43, 2.46, 2.49, 2.52, 2.55, 2.58, 2.61, 2.64, 2.67, 2.71,
         2.74, 2.77, 2.80, 2.84, 2.87, 2.91, 2.94, 2.98, 3.01, 3.05, 3.09, 3.12,
         3.16, 3.20, 3.24, 3.28, 3.32, 3.36, 3.40, 3.44, 3.48, 3.52, 3.57, 3.61,
         3.65, 3.70, 3.74, 3.79, 3.83, 3.88, 3.92, 3.97, 4.02, 4.07, 4.12, 4.17,
         4.22, 4.27, 4.32, 4.37, 4.42, 4.48, 4.53, 4.59, 4.64, 4.70, 4.75, 4.81,
         4.87, 4.93, 4.99, 5.05, 5.11, 5.17, 5.23, 5.30, 5.36, 5.42, 5.49, 5.56,
         5.62, 5.69, 5.76, 5.83, 5.90, 5.97, 6.04, 6.12, 6.19, 6.26, 6.34, 6.42,
         6.49, 6.57, 6.65, 6.73, 6.81, 6.90, 6.98, 7.06, 7.15, 7.23, 7.32, 7.41,
         7.50, 7.59, 7.68, 7.77, 7.87, 7.96, 8.06, 8.16, 8.25, 8.35, 8.45, 8.56,
         8.66, 8.76, 8.87, 8.98, 9.09, 9.20, 9.31, 9.42, 9.53, 9.65, 9.76, 9.88,
    }},
};

TEST(SeriesDecade, HoldsTheValuesOfIec60063) {
    for (const Table& t : iec60063) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(analysis::SeriesName(t.series), t.name);
        const auto decade = analysis::SeriesDecade(t.series);
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(decade.size(), t.values.size());
        // SeriesDecade gives whole numbers: 47 for 4.7 in the series of two digits, 475 for 4.75
        // in those of three. The product is rounded because a decimal times 10 or 100 can miss the
        // integer by a hair.
        const double unit = decade.size() <= 24 ? 10 : 100;
        for (std::size_t i = 0; i < decade.size(); ++i)
            EXPECT_EQ(decade[i], std::lround(t.values[i] * unit)) << "value " << i;
    }
}

struct NearestCase {
    double value;
    Series series;
    // Below and above are the neighbours of the nearest value in its series, not the two values
    // around the part. 15915.49 in E24 lies between 15000 and 16000, yet the row expects 16000
    // with 15000 and 18000.
    double nearest, below, above;
};

TEST(NearestStandard, TakesTheNearestOnALogScaleAndItsNeighbours) {
    const NearestCase cases[] = {
        // The worked example's resistors and capacitors.
        {15915.494309189535, Series::E24, 16000, 15000, 18000},
        {837.6575952205018, Series::E24, 820, 750, 910},
        {318309.8861837907, Series::E24, 330000, 300000, 360000},
        {1e-8, Series::E24, 1e-8, 9.1e-9, 1.1e-8},
        {15915.494309189535, Series::E12, 15000, 12000, 18000},
        {837.6575952205018, Series::E12, 820, 680, 1000},
        {318309.8861837907, Series::E12, 330000, 270000, 390000},
        {15915.494309189535, Series::E96, 15800, 15400, 16200},
        {837.6575952205018, Series::E96, 845, 825, 866},
        {318309.8861837907, Series::E96, 316000, 309000, 324000},
        {1.2e-8, Series::E6, 1e-8, 6.8e-9, 1.5e-8},
        // A series value is its own nearest.
        {4700, Series::E24, 4700, 4300, 5100},
        {9.2, Series::E192, 9.2, 9.09, 9.31},
        // 9.6 lies nearer to 10 than to 9.1 on a log scale, 9.5 nearer to 9.1.
        {9.6, Series::E24, 10, 9.1, 11},
        {9.5, Series::E24, 9.1, 8.2, 10},
        {1.02, Series::E6, 1, 0.68, 1.5},
        {0.99, Series::E6, 1, 0.68, 1.5},
        // Between 1.2 and 1.5 the middle on a log scale is √1.8 = 1.34164…, not 1.35.
        {1.3416, Series::E12, 1.2, 1, 1.5},
        {1.3417, Series::E12, 1.5, 1.2, 1.8},
        {9.87e6, Series::E192, 9.88e6, 9.76e6, 1e7},
        {2.2e-12, Series::E6, 2.2e-12, 1.5e-12, 3.3e-12},
        {2.2e-8, Series::E3, 2.2e-8, 1e-8, 4.7e-8},
        {9.6e-9, Series::E3, 1e-8, 4.7e-9, 2.2e-8},
        {3.2e-9, Series::E3, 2.2e-9, 1e-9, 4.7e-9},  // √(2.2·4.7) = 3.22 is the middle
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << analysis::SeriesName(c.series));
        const analysis::StandardPart part = analysis::NearestStandard(c.value, c.series);
        EXPECT_EQ(part.value, c.value);
        // The series values are the doubles nearest to the decimals.
        EXPECT_EQ(part.nearest.value, c.nearest);
        // Compared exactly, like the nearest: a value built as a mantissa times an inexact
        // negative power of ten could be off in its last bit and would fail here.
        EXPECT_EQ(part.below.value, c.below);
        EXPECT_EQ(part.above.value, c.above);
        // Signed, and relative to the value asked for: from 15915.49 to 16000 it is +0.53 %, and
        // negative where the series value is the smaller. The tolerance is for a different order
        // of operations.
        EXPECT_NEAR(part.deviationPercent, (c.nearest - c.value) / c.value * 100, 1e-12);
    }
}

// Against every value of the series in the three decades around it, by |log(value/x)| with
// ties to the lower: values spread over many decades, the series values themselves and the
// points halfway between two of them.
TEST(NearestStandard, IsTheNearestOfEveryValueAround) {
    std::vector<double> values;
    // From 1E-30 to 1E30, spread by the golden ratio's fractional parts.
    for (int i = 0; i < 4000; ++i) {
        // The multiples' fractional parts fill 0 to 1 evenly without repeating, and every run gets
        // the same values. For i = 1 the part 0.618 gives the exponent -30 + 37.08 = 7.08.
        const double spread = i * 0.6180339887498949;
        values.push_back(std::pow(10, -30 + 60 * (spread - std::floor(spread))));
    }
    for (const Series series : {Series::E3, Series::E6, Series::E12, Series::E24, Series::E48,
                                Series::E96, Series::E192}) {
        // A fresh copy for each series, so that the points added below for one series don't pile
        // up in the next.
        std::vector<double> cases = values;
        const auto all = analysis::SeriesValuesBetween(1e-3, 1e3, series);
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            cases.push_back(all[i].value);
            // The square root of the product is the middle on the log scale, the hardest point to
            // decide: rounding can leave it on either side or exactly between the two.
            cases.push_back(std::sqrt(all[i].value * all[i + 1].value));
        }
        for (const double x : cases) {
            // A factor of 100 each way is ample: even in E3 neighbouring values are little more
            // than a factor of 2 apart, so the list is never empty and holds the nearest value.
            const auto around = analysis::SeriesValuesBetween(x / 100, x * 100, series);
            double best = around.front().value;
            // The strict comparison keeps the value found first when two are equally far, which is
            // the lower one as long as the list ascends. The logarithm of the ratio is the same
            // measure the search is held to.
            for (const auto& v : around)
                if (std::abs(std::log(v.value / x)) < std::abs(std::log(best / x)))
                    best = v.value;
            ASSERT_EQ(analysis::NearestStandard(x, series).nearest.value, best)
                << analysis::SeriesName(series) << " " << x;
        }
    }
}

// The mantissa is a whole number with the digits of its series, so the value is mantissa ·
// 10^exponent: 33 · 10^4 is 330000.
TEST(NearestStandard, WritesTheValueAsMantissaAndExponent) {
    const analysis::StandardPart part = analysis::NearestStandard(318309.886, Series::E24);
    EXPECT_EQ(part.nearest.mantissa, 33);
    EXPECT_EQ(part.nearest.exponent, 4);
    EXPECT_EQ(part.above.mantissa, 36);
    EXPECT_EQ(part.below.mantissa, 30);
    // 9.9e-9 lies nearer to 1e-8 than to 9.76e-9, so the nearest starts a new decade. It is
    // written 100 · 10^-10, not 1000 · 10^-11, while its lower neighbour, 976 · 10^-11, keeps the
    // old exponent.
    const analysis::StandardPart wrapped = analysis::NearestStandard(9.9e-9, Series::E96);
    EXPECT_EQ(wrapped.nearest.mantissa, 100);
    EXPECT_EQ(wrapped.nearest.exponent, -10);
    EXPECT_EQ(wrapped.below.mantissa, 976);
    EXPECT_EQ(wrapped.below.exponent, -11);
}

TEST(NearestStandard, HasNoValueForWhatIsNotAPart) {
    // Zero, a negative value, infinity and NaN have no place on a log scale. The answer is NaN in
    // the fields and no exception; since NaN is unequal even to itself, it has to be tested with
    // isnan.
    for (const double value : {0.0, -1000.0, HUGE_VAL, std::nan("")}) {
        const analysis::StandardPart part = analysis::NearestStandard(value, Series::E24);
        EXPECT_TRUE(std::isnan(part.nearest.value)) << value;
        EXPECT_TRUE(std::isnan(part.deviationPercent)) << value;
    }
}

}  // namespace
