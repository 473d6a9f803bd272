// Filter design for the multiple-feedback band-pass: entry texts in, result texts or one
// message out. Texts are UTF-16, one code unit per character; nothing here reads a locale,
// the window passes in the decimal separator that result texts carry.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace design {

// What NumberCheck makes of one entry text, tested in this order.
enum class CheckOutcome { Missing, Zero, BadCharacter, Valid };

// Empty → Missing; exactly "0" with zeroTest → Zero; any character other than the digits,
// ".", "e", "E" and "-" → BadCharacter; otherwise Valid. Only the set of characters is tested.
CheckOutcome NumberCheck(std::u16string_view text, bool zeroTest);

// The nearest double of the longest leading decimal number ("1-2" reads 1, "1e-" reads 1);
// 0 when that number has no digit before its exponent ("." , "-", "e5"). Beyond the double
// range it reads ±infinity, below it ±0.
double ReadNumber(std::u16string_view text);

// Whether the leading number of a text has no nonzero digit, so that it reads zero by what it
// says ("0.0", ".", "-", "e5"), not because it lies below the smallest double ("1E-400").
bool WrittenAsZero(std::u16string_view text);

// "000.00E+00" for resistors, "000E+00" for capacitors.
enum class DisplayPattern { Resistor, Capacitor };

// Three digits before the point, the mantissa rounded from the exact value of the double,
// exponent signed and of at least two digits. A value that is not finite has no such text
// and gives an empty one; the design commands never pass one.
std::u16string FormatScientific(double value, DisplayPattern pattern, char16_t decimalSeparator);

struct ResistorTexts {
    std::u16string r1, r2, r3;
};

struct Message {
    std::u16string text;
};

// R1, R2, R3 [Ω] as computed, before they are rounded into texts.
struct Resistors {
    double r1, r2, r3;
};

// The arithmetic of Calcola on values already read: A [dB], B [Hz], fo [Hz], C1 [F], C2 [F].
// Gives the message of the first of B, fo, C1, C2 below zero, of a negative R2, or of
// arithmetic that cannot give a resistor. A is free: below 0 dB the filter attenuates.
std::variant<Resistors, Message> DimensionResistors(double A, double B, double fo, double C1,
                                                    double C2);

// What Calcola read from the five entry texts and computed from them: A [dB], B [Hz], fo [Hz],
// C1 [F], C2 [F], Q = fo/B, the linear centre gain Av = 10^(A/20), and R1, R2, R3 [Ω].
struct DesignValues {
    double A, B, fo, C1, C2;
    double Q, Av;
    Resistors resistors;
};

// The checks and the arithmetic of Calcola on the five entry texts: the values read and the
// resistors computed, or the one message of the first field that fails, of the first
// negative frequency or capacitor, of a negative R2, or of arithmetic that cannot give a
// resistor.
std::variant<DesignValues, Message> ResistorValues(std::u16string_view a, std::u16string_view b,
                                                std::u16string_view fo, std::u16string_view c1,
                                                std::u16string_view c2);

// Calcola: the answer of ResistorValues, each resistor written as a "000.00E+00" text.
std::variant<ResistorTexts, Message> ResistorDesign(std::u16string_view a, std::u16string_view b,
                                                    std::u16string_view fo, std::u16string_view c1,
                                                    std::u16string_view c2,
                                                    char16_t decimalSeparator);

// One frequency band of the capacitor suggestion: lower bound < fo ≤ upper bound, in Hz.
struct CapacitorBand {
    double lower;
    double upper;  // infinity for the last band
    double c1;     // F
};

// Seven bands, a decade of C1 each, tested in this order on every press.
extern const std::array<CapacitorBand, 7> CapacitorBands;

struct CapacitorTexts {
    std::u16string c1, c2;
};

// Dimensiona C1 e C2: C1 from the band of fo and C2 = 1.2·C1 as "000E+00" texts, or the one
// message of a missing, zero or badly written fo. An fo in no band (at or below 0.5 Hz)
// gives no message but texts that say so.
std::variant<CapacitorTexts, Message> CapacitorSuggestion(std::u16string_view fo);

}  // namespace design
