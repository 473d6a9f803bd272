// The supply as the panel tells it: the parts a single supply adds, with their values, nodes and
// purpose, the rating of C1 and C2, the supply's rejection at fo, and the headroom in one line.
#pragma once

#include "analysis/analysis.h"
#include "analysis/text_table.h"

#include <string>

namespace analysis {

struct SupplyTexts {
    TextTable parts;       // "Alimentazione …": no rows on a dual supply
    std::u16string headroom;  // "Margine d'uscita: …"
};

SupplyTexts SupplyTextsOf(const Panel& panel, char16_t separator);

// A node by its name, ground as "massa".
std::u16string NodeText(std::string_view node);

// The two nodes a part joins: "vcc–ref", "ref–massa".
std::u16string NodesText(const Element& element);

// A part's value with its unit: "16 kΩ", "100 nF".
std::u16string ValueText(const Element& element, char16_t separator);

// The rejection the panel states, in dB rounded up to a tenth: 20·log10 of |v(out)| at fo for
// 1 V on the supply.
double StatedRejectionDb(const SingleSupplyParts& single);

}  // namespace analysis
