// The schematic of the circuit for the printed sheet, drawn from its value: the MFB band-pass
// around U1, the single supply's bias and output coupling, the decoupling, the unused units as
// followers, every part labelled with its value and every op-amp pin with its number.
#pragma once

#include "analysis/bench_circuit.h"

#include <string>

namespace analysis {

// The drawing of the circuit for the printed sheet: SVG (UTF-8), presentation attributes only,
// 170 mm wide, integer coordinates. What connects can be read back from the coordinates:
// <circle data-terminal="R1.a"> is an element's end on its node a (".b" on b), "U1.out",
// "U1.minus", "U1.plus", "U1.vpos", "U1.vneg", "U1B.out"… an op-amp pin's end; a wire is a
// <polyline data-wire=""> joining what lies at its two ends, and what lies on its middle only at a
// <circle data-junction="">; <circle data-node="0"> stands for its node (ground, a supply, ref,
// the input and output terminals): those of one name are one net. The text beside a pin is
// <text data-pin="U1.plus">, a part's label <text data-label="R1">.
std::string SheetDrawing(const BenchCircuit& circuit, char16_t separator);

}  // namespace analysis
