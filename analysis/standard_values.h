// The IEC 60063 series of preferred values, E6 to E192, E3 for the capacitors, and the
// series values around a part:
// a value in, the nearest series value on a log scale and its neighbours up and down out.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace analysis {

enum class Series { E3, E6, E12, E24, E48, E96, E192 };

// The resistors' series. E3 (1.0, 2.2, 4.7) is offered for the capacitors only, where it is
// how many ranges are stocked.
inline constexpr Series AllSeries[] = {Series::E6,  Series::E12, Series::E24,
                                       Series::E48, Series::E96, Series::E192};

// "E3" … "E192".
std::string_view SeriesName(Series series);

// One decade of the series as whole numbers: E3 to E24 in tenths (10, 15, 22 … for 1.0, 1.5,
// 2.2), E48 to E192 in hundredths (100, 105, 110 …), rising from 1.0 to below 10.
std::span<const std::uint16_t> SeriesDecade(Series series);

// A value of the series: a member of the decade table times a power of ten.
struct SeriesValue {
    std::uint16_t mantissa;  // as in SeriesDecade
    int exponent;            // value = mantissa · 10^exponent
    double value;
};

// The nearest series value to a positive finite value, by |log(series value / value)|; below
// and above are the series values next to it. A value halfway between two (on the log scale)
// takes the lower. A value that is not positive and finite has none: NaN values.
struct StandardPart {
    double value;
    SeriesValue nearest, below, above;
    double deviationPercent;  // (nearest − value)/value · 100
};

StandardPart NearestStandard(double value, Series series);

// Every value of the series from low to high, both included, rising; none unless
// 0 < low ≤ high and both are finite. At most a dozen decades are listed.
std::vector<SeriesValue> SeriesValuesBetween(double low, double high, Series series);

}  // namespace analysis
