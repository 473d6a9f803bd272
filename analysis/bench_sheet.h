// The sheet for the bench, written from the circuit built: the title, its drawing, the parts to
// buy with their series, tolerance, kind (the capacitors' dielectric and rating) and nodes, the
// op-amp's pins, the figures with their worst-case bands, the op-amp
// and the supply, a short procedure; and the same parts as a bill of materials in CSV.
#pragma once

#include "analysis/analysis.h"
#include "analysis/combination_panel.h"
#include "analysis/text_table.h"

#include <string>
#include <vector>

namespace analysis {

// The labels of the panel's supply and sheet controls, and what they say when used.
struct BenchLabels {
    std::u16string supplyVolts;  // "Tensione (V)"
    std::u16string load;         // "Carico (kΩ)"
    std::u16string group;        // the heading of the sheet's controls
    std::u16string about;        // what Stampa gives
    std::u16string print, bom;   // the two buttons
    std::u16string bomFile;      // the CSV's file name
    std::u16string bomDone;      // the status once downloaded
    std::u16string opAmps;       // the name of the op-amps' scrolling box
    std::u16string sheet;        // the sheet's name
};
BenchLabels BenchLabelsOf();

struct BenchSheet {
    std::u16string title;
    std::u16string procedureTitle;  // "Prova al banco"
    TextTable parts;    // Componente, Valore, Serie, Tolleranza, Tipo o dielettrico, Nodi
    TextTable figures;  // Grandezza, Nominale, Caso peggiore
    // The circuit built, drawn (SVG), and what a screen reader says of the drawing.
    std::string drawing;
    std::u16string drawingName;
    // [The circuit,] the op-amp, its pins and its unused units, the supply, the headroom.
    std::vector<std::u16string> lines;
    std::vector<std::u16string> procedure;  // one step each
};

BenchSheet BenchSheetOf(const Panel& panel, char16_t separator);
// The sheet of the circuit the panel offers: its lines begin with what is analysed and the row
// taken.
BenchSheet BenchSheetOf(const Offered& offered, char16_t separator);

// The capacitor to buy for a value: C0G/NP0 ceramic up to 100 nF, film above.
std::u16string Dielectric(double farads);

// One line a part: designator, value, series, tolerance, kind or dielectric, nodes, quantity; a
// field with a comma or a quote is quoted. Lines end in CR LF.
std::u16string BillOfMaterials(const Panel& panel, char16_t separator);

}  // namespace analysis
