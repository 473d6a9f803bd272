// The panel's tables as texts: what a front-end places, cell by cell, with every figure written
// by readable.h in the user's decimal separator. Also the reading of the panel's own inputs
// (tolerances, amplitude, GBW), which take the point or the user's separator.
#pragma once

#include "analysis/analysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// A table: its caption, its column heads, and rows whose first cell heads the row.
struct TextTable {
    std::u16string caption;
    std::vector<std::u16string> head;
    std::vector<std::vector<std::u16string>> rows;
};

struct PanelText {
    TextTable parts;          // "Valori normalizzati"
    TextTable performance;    // "Prestazioni"
    TextTable opAmp;          // "Amplificatore operazionale"
    TextTable tolerances;     // "Tolleranze"
    TextTable sensitivities;  // "Sensibilità"
    std::u16string idealSummary, seriesSummary;
};

// The tables of one analysis; request gives the series, tolerances and amplitude it used.
PanelText PanelTexts(const Panel& panel, const Request& request, char16_t separator);

// "guadagno massimo 20,0 dB a 1,00 kHz; banda a −3 dB da 951 Hz a 1,05 kHz".
std::u16string Summary(const Response& response, char16_t separator);

// A number typed in the panel: digits with at most one decimal point or separator, nothing
// else (no sign, no exponent, no blanks); none for any other text.
std::optional<double> ReadPanelNumber(std::u16string_view text, char16_t separator);

// What a panel input says when its text is no number it can take, for the user's separator.
std::u16string ToleranceHint(char16_t separator);  // from 0 to below 100 (%)
std::u16string PositiveHint(char16_t separator);   // above 0

}  // namespace analysis
