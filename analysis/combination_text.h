// The texts of the panel's combinations: the subject's heading, the line naming the circuit
// analysed, the table "Combinazioni migliori" with a button "Usa" at each row, and the panel's
// tables with their captions naming the row taken.
#pragma once

#include "analysis/combination_panel.h"
#include "analysis/panel_text.h"
#include "analysis/text_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace analysis {

// "Combinazione 1" for the first best row.
std::u16string CombinationName(std::size_t row);

// "Componenti dati": the circuit of parts given, analysed as given.
std::u16string GivenPartsName();

// The button at one row of the table: the row it takes (0 the nearest rounding) and what a
// screen reader says of it ("Usa la combinazione 1").
struct UseButton {
    std::size_t row;
    std::u16string label;
};

struct CombinationTexts {
    std::u16string subject;  // "Analisi del progetto della finestra", "Analisi di componenti dati"
    std::u16string circuit;  // "Circuito analizzato: combinazione 1 (16 kΩ, 1 kΩ, …)"
    // The best rows, then the nearest rounding (the parts themselves when given); the caption
    // says the series, and when no row keeps the resistors within 100 Ω–10 MΩ.
    TextTable table;
    std::u16string useHead;          // the head of the buttons' column
    std::u16string use;              // the buttons' text, "Usa"
    std::vector<UseButton> buttons;  // one for each row of the table, in its order
};

CombinationTexts CombinationTextsOf(const Offered& offered, char16_t separator);

// PanelTexts of the row taken: for a best row the parts' and the performance's tables name it
// and give its values against the computed parts.
PanelText OfferedPanelTexts(const Offered& offered, char16_t separator);

}  // namespace analysis
