// The panel's tables as texts: what a front-end places, cell by cell, with every figure written
// by readable.h in the user's decimal separator; the names of the plot's curves and the
// summary of each.
#pragma once

#include "analysis/analysis.h"
#include "analysis/text_table.h"

#include <string>
#include <vector>

namespace analysis {

struct PanelText {
    TextTable parts;          // "Valori normalizzati"
    TextTable performance;    // "Prestazioni"
    TextTable opAmp;          // "Amplificatore operazionale"
    TextTable opAmps;         // "Operazionali in commercio"
    TextTable tolerances;     // "Tolleranze"
    TextTable sensitivities;  // "Sensibilità"
    // One line for each curve of the plot, named as its legend names it: "Valori calcolati:
    // guadagno massimo …"; and for a part taken without a GBW, that it is drawn as ideal.
    std::vector<std::u16string> summary;
};

// The tables of one analysis, with the options it was made with.
PanelText PanelTexts(const Panel& panel, char16_t separator);

// The plot's curves as the legend names them: the computed parts ("Valori calcolati"), the
// series parts ("Serie E24", "Serie E24, condensatori E6", or options.circuitName when it is
// set), and the series parts around the single-pole op-amp of options.opAmp, named by the
// part of the catalogue taken where there is one.
std::u16string IdealCurveName();
std::u16string SeriesCurveName(const Options& options);
std::u16string OpAmpCurveName(const Options& options, char16_t separator);

// "guadagno massimo 20,0 dB a 1,00 kHz; banda a −3 dB da 951 Hz a 1,05 kHz".
std::u16string Summary(const Response& response, char16_t separator);

}  // namespace analysis
