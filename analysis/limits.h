// The designs the panel analyses and what it says of the others: fo, Q and the parts within
// practical limits, R2 left open where it would conduct next to nothing, and a line of advice
// for each value outside the ranges usually chosen.
#pragma once

#include "analysis/circuit.h"

#include <optional>
#include <string>
#include <vector>

namespace analysis {

// The panel's domain: 1 mHz ≤ fo ≤ 1 GHz, Q ≤ 10⁶, every part from 1E-100 to 1E100 (so that
// the products of three parts stay finite), R2 aside when it is left open.
inline constexpr double MinFo = 1e-3, MaxFo = 1e9, MaxQ = 1e6;
inline constexpr double MinPart = 1e-100, MaxPart = 1e100;

// R2 conducts less than a millionth of R1: the circuit is analysed without it.
bool R2Negligible(const Parts& computed);

// The note for a design outside the domain, none for one inside: "Analisi non disponibile:
// i valori escono dai limiti pratici (fo 1,00 GHz, Q 10⁷)", and the first part out of its
// range if any (the capacitors, as typed, before the resistors).
std::optional<std::u16string> OutsideNote(double fo, double Q, const Parts& computed,
                                          char16_t separator);

// One line each, in this order: R2 left open, resistors below 1 kΩ, resistors above 1 MΩ, Q
// above 20, capacitors below 100 pF. R2 counts as a resistor only when it is not open.
std::vector<std::u16string> Advice(const Parts& computed, double Q);

// A value in few characters: 3 significant digits from 0,01 to below 10⁴, beyond that
// "1,23 × 10⁷" ("10⁷" for a mantissa of 1,00); "n.d." when it is not finite.
std::u16string ShortNumber(double value, char16_t separator);

}  // namespace analysis
