// The netlist of five parts alone: their circuit on the default dual supply, around the model
// given, with no part of the catalogue named.
#pragma once

#include "analysis/netlist.h"

#include <optional>
#include <string>

namespace analysis_test {

inline std::string NetlistOf(const analysis::Parts& parts,
                             const analysis::OpAmp& opAmp = analysis::IdealOpAmp,
                             analysis::SpiceDialect dialect = analysis::SpiceDialect::Ngspice) {
    analysis::OpAmpPart u;
    u.model = opAmp;
    return analysis::Netlist(analysis::BuildCircuit(parts, u, {}, std::nullopt), dialect);
}

}  // namespace analysis_test
