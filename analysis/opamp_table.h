// The table "Operazionali in commercio": each part of the catalogue in the circuit the panel
// describes, with the shifts its GBW gives, its slew rate against the one needed, whether the
// output peak fits its swing on the supply, and its verdict.
#pragma once

#include "analysis/opamp_catalogue.h"
#include "analysis/text_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace analysis {

// "duale ±12 V", "singola 9 V".
std::u16string SupplyText(const Supply& supply, char16_t separator);

// The fits in their order, one row each; a figure no datasheet gives reads "non indicato".
TextTable OpAmpTable(const std::vector<OpAmpFit>& fits, double amplitude, const Supply& supply,
                     char16_t separator);

// The part the sheet names when none is taken: the first of the fits that will do, else none.
const OpAmpFit* ChosenOpAmp(const std::vector<OpAmpFit>& fits);

// The button "Usa" at each row of the table, in its order: the part it takes (its index in
// OpAmpCatalogue()) and what a screen reader says of it ("Usa TL072").
struct OpAmpButton {
    std::size_t part;
    std::u16string label;
};
struct OpAmpUse {
    std::u16string head;  // the buttons' column, "Scelta"
    std::u16string text;  // "Usa"
    std::vector<OpAmpButton> buttons;
};
OpAmpUse OpAmpUseOf(const std::vector<OpAmpFit>& fits);

// A part's index in OpAmpCatalogue().
std::size_t CatalogueIndex(const CatalogueOpAmp& part);

}  // namespace analysis
