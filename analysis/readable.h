// Figures written as people write them in a table: an SI prefix, the decimal separator they
// are given, a space and the unit ("15,9 kΩ", "10 nF", "1,00 kHz", "20,0 dB", "+0,53 %").
// Digits from std::to_chars, rounded to nearest from the double's exact value; negative
// numbers carry the minus sign U+2212; a value that is not finite is written "n.d.".
// Every figure is at most 12 characters: beyond the prefixes f to T, from 10⁶ on for a
// figure without prefix, or where the digits would be longer, it is m × 10ⁿ with superscript
// digits and as many of the usual digits as fit, at most four, trailing zeros dropped:
// "1,6 × 10¹⁵ Ω", "2 × 10⁶", and "10⁻³⁰⁰ F" alone for m = 1 or where no digit fits.
#pragma once

#include <string>

namespace analysis {

// A resistor as computed: at least three significant digits and at least one decimal in the
// prefix's unit: 15915.49 → "15,9 kΩ", 837.66 → "837,7 Ω", 318309.9 → "318,3 kΩ", 1591.5 →
// "1,59 kΩ". Rounding up to 1000 takes the next prefix: 999.97 → "1,00 kΩ".
std::u16string ResistanceText(double ohms, char16_t separator);

// A part's value as its label reads (series values, the capacitors as typed): at most four
// significant digits, trailing zeros dropped: 1E-8 F → "10 nF", 16000 Ω → "16 kΩ",
// 4700 Ω → "4,7 kΩ". The unit is "Ω", "F", "Hz", "V" or any other.
std::u16string PartText(double value, std::u16string_view unit, char16_t separator);

// A frequency: three significant digits, trailing zeros kept: 1000 → "1,00 kHz", 951.25 →
// "951 Hz", 1051.25 → "1,05 kHz", 96.46 → "96,5 Hz".
std::u16string FrequencyText(double hertz, char16_t separator);

// Decibels with one decimal: "20,0 dB", "−3,0 dB".
std::u16string DecibelText(double dB, char16_t separator);

// Degrees with the given decimals, no space: "−180,0°", "−90°".
std::u16string DegreeText(double degrees, int decimals, char16_t separator);

// A deviation in %, two decimals, its sign always written unless it rounds to zero:
// "+0,53 %", "−2,11 %", "0,00 %".
std::u16string DeviationText(double percent, char16_t separator);

// A plain number to `digits` significant digits, trailing zeros kept, no prefix: Q 10 → "10,0",
// a noise gain of 212.5 → "213"; whole numbers longer than `digits` keep all their digits up
// to 999999: 20001 → "20001", 2000001 → "2 × 10⁶".
std::u16string SignificantText(double value, int digits, char16_t separator);

// A number as typed back to the user: at most four significant digits, trailing zeros
// dropped, no prefix: 1 → "1", 0.5 → "0,5", 12.5 → "12,5".
std::u16string PlainText(double value, char16_t separator);

// A whole number as it is counted, digits only: a row 12 → "12", a pin 14 → "14".
std::u16string CountText(std::size_t count);

// A sensitivity: three decimals, signed like a deviation: "−0,025", "+1,000".
std::u16string SensitivityText(double value, char16_t separator);

// A change in decibels, two decimals, signed like a deviation: "+0,27 dB", "−1,50 dB".
std::u16string DecibelDeviationText(double dB, char16_t separator);

// A slew rate to three significant digits in the largest of V/µs, V/ms and V/s in which it
// reads at least 1: 6.28e6 V/s → "6,28 V/µs", 6233 V/s → "6,23 V/ms", 0.0609 V/s →
// "0,0609 V/s".
std::u16string SlewRateText(double voltsPerSecond, char16_t separator);

}  // namespace analysis
