// The IEC 60063 tables written out, and the search for the nearest series value: every value
// of the decades around a part is weighed by its distance on a log scale.
#include "analysis/standard_values.h"

#include "design/powers_of_ten.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace analysis {
namespace {

// One decade each. E3, E6, E12 and E24 in tenths, with the values of the standard that a rounded
// 10^(i/n) would not give (2.7, 3.3, 4.7, 8.2 …); E48, E96 and E192 in hundredths, E192 with
// its 9.20.
constexpr std::uint16_t e3[] = {
    10, 22, 47,
};
constexpr std::uint16_t e6[] = {
    10, 15, 22, 33, 47, 68,
};
constexpr std::uint16_t e12[] = {
    10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82,
};
constexpr std::uint16_t e24[] = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr std::uint16_t e48[] = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::uint16_t e96[] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
constexpr std::uint16_t e192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114,
    115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132,
    133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271,
    274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642,
    649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741,
    750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

struct Table {
    std::string_view name;
    std::span<const std::uint16_t> decade;
    int digits;  // 2 for tenths, 3 for hundredths
};

Table TableOf(Series series) {
    switch (series) {
    case Series::E3: return {"E3", e3, 2};
    case Series::E6: return {"E6", e6, 2};
    case Series::E12: return {"E12", e12, 2};
    case Series::E24: return {"E24", e24, 2};
    case Series::E48: return {"E48", e48, 3};
    case Series::E96: return {"E96", e96, 3};
    case Series::E192: return {"E192", e192, 3};
    }
    return {"E24", e24, 2};
}

// mantissa · 10^exponent, rounded once where the power of ten is exact.
double ValueOf(std::uint16_t mantissa, int exponent) {
    constexpr int largest = design::LargestExactPowerOfTen;
    if (exponent >= 0 && exponent <= largest)
        return mantissa * design::ExactPowersOfTen[static_cast<std::size_t>(exponent)];
    if (exponent < 0 && -exponent <= largest)
        return mantissa / design::ExactPowersOfTen[static_cast<std::size_t>(-exponent)];
    return mantissa * std::pow(10.0, exponent);
}

SeriesValue Make(std::uint16_t mantissa, int exponent) {
    return {mantissa, exponent, ValueOf(mantissa, exponent)};
}

}  // namespace

std::string_view SeriesName(Series series) { return TableOf(series).name; }

std::span<const std::uint16_t> SeriesDecade(Series series) { return TableOf(series).decade; }

StandardPart NearestStandard(double value, Series series) {
    const Table table = TableOf(series);
    if (!(value > 0) || !std::isfinite(value)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const SeriesValue none{0, 0, nan};
        return {value, none, none, none, nan};
    }
    const int size = static_cast<int>(table.decade.size());
    // The decade of the value, give or take one for the rounding of log10.
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    int bestExponent = 0, bestIndex = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int d = decade - 1; d <= decade + 1; ++d) {
        const int exponent = d - (table.digits - 1);
        // The nearest is one of the two values around the value in its decade: a few each
        // side of where the value falls in this decade's table, ascending, so that a tie
        // still takes the lower.
        const double scaled = value / ValueOf(1, exponent);
        const int at = static_cast<int>(
            std::lower_bound(table.decade.begin(), table.decade.end(), scaled) -
            table.decade.begin());
        for (int i = std::max(at - 2, 0); i < std::min(at + 2, size); ++i) {
            const double distance = std::abs(std::log(ValueOf(table.decade[i], exponent) / value));
            if (distance < bestDistance) {
                bestDistance = distance;
                bestExponent = exponent;
                bestIndex = i;
            }
        }
    }
    const SeriesValue nearest = Make(table.decade[bestIndex], bestExponent);
    const SeriesValue below = bestIndex > 0
                                  ? Make(table.decade[bestIndex - 1], bestExponent)
                                  : Make(table.decade[size - 1], bestExponent - 1);
    const SeriesValue above = bestIndex + 1 < size
                                  ? Make(table.decade[bestIndex + 1], bestExponent)
                                  : Make(table.decade[0], bestExponent + 1);
    return {value, nearest, below, above, (nearest.value - value) / value * 100};
}

std::vector<SeriesValue> SeriesValuesBetween(double low, double high, Series series) {
    std::vector<SeriesValue> values;
    if (!(low > 0) || !(low <= high) || !std::isfinite(high))
        return values;
    const Table table = TableOf(series);
    const int first = static_cast<int>(std::floor(std::log10(low))) - 1;
    const int last = std::min(static_cast<int>(std::floor(std::log10(high))) + 1, first + 12);
    for (int d = first; d <= last; ++d) {
        const int exponent = d - (table.digits - 1);
        for (const std::uint16_t mantissa : table.decade) {
            const double value = ValueOf(mantissa, exponent);
            if (value >= low && value <= high)
                values.push_back({mantissa, exponent, value});
        }
    }
    return values;
}

}  // namespace analysis
