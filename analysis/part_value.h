// A part's value as a user writes it on a circuit already built: "4k7", "4,7 kΩ", "4.7E3",
// "R47", "10n", "6.8 nF". Digits with the point or the page's decimal separator (never a
// thousands separator), an optional exponent, an optional prefix p, n, µ or u, m, k, M, G
// (m milli, M mega), or the IEC 60062 letter in place of the point ("4k7", "2M2", "4R7", "R47",
// "4n7"), then optionally the unit: Ω or ohm for a resistor, F for a capacitor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace analysis {

enum class PartKind { Resistor, Capacitor };

// The value in Ω or F, or nothing when the text is not such a value or its value is not finite
// and above zero. Blanks around the text and before the prefix or unit are allowed.
std::optional<double> ReadPartValue(std::u16string_view text, PartKind kind,
                                    char16_t decimalSeparator);

// The hint shown at a box whose text ReadPartValue refused, naming the part ("R1", "C2") and
// giving examples with the page's decimal separator.
std::u16string PartValueHint(std::u16string_view part, PartKind kind, char16_t decimalSeparator);

}  // namespace analysis
