// The panel of a circuit with the best standard combinations beside it: for the design of the
// window's five texts or for parts the user already has, the combinations that meet it, the
// nearest rounding of each part as a row to compare, and the analysis of the row taken.
#pragma once

#include "analysis/analysis.h"
#include "analysis/combination.h"
#include "analysis/part_value.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analysis {

// What the panel analyses: the design of the window, or parts given in the panel.
enum class Subject { Design, GivenParts };

// The rows the panel offers: the best combinations, best first, and the nearest series value of
// each part scored in the same way. Row 0 is the nearest rounding, row n the n-th best.
struct Offered {
    Subject subject;
    CombinationSearch search;
    Combination nearest;
    std::size_t taken;  // the row whose circuit `panel` analyses
    Panel panel;
};

// The five texts of the boxes R1, R2, R3, C1, C2.
using PartTexts = std::array<std::u16string_view, 5>;

struct PartRefusal {
    std::size_t part;    // 0 for R1 … 4 for C2
    std::u16string hint;  // PartValueHint
};

// The given parts, or every box refused, in order: each text read by ReadPartValue.
std::variant<Parts, std::vector<PartRefusal>> ReadGivenParts(const PartTexts& texts,
                                                              char16_t separator);

// The design that given parts stand for: their own fo, B and centre gain (ideal op-amp), A in
// dB, Q = fo/B, and their capacitors.
Asked AskedOf(const Parts& parts);

// The target of the combinations for a design asked.
CombinationTarget TargetOf(const Asked& asked);

// The combinations of `asked` around `computed` in the series of `options` (capacitors as
// written are searched in E6), and the panel of row `taken`; a row beyond those found takes
// row 0. For the best rows the options' circuitName names the row.
Offered Offer(Subject subject, const Asked& asked, const Parts& computed, const Options& options,
              std::size_t taken);

// The combinations alone of the window's design as Offer searches them; none for texts that
// Calcola answers with a message or a design outside the panel's domain.
std::optional<CombinationSearch> DesignCombinations(const Request& request);

// The window's design as Analyse reads it, with its combinations.
std::variant<Offered, Unavailable, design::Message> AnalyseDesign(const Request& request,
                                                                  std::size_t taken);

// Given parts against their own figures, with the combinations that come nearest them; the
// note instead for parts outside the panel's domain.
std::variant<Offered, Unavailable> AnalyseGivenParts(const Parts& parts, const Options& options,
                                                     std::size_t taken);

}  // namespace analysis
