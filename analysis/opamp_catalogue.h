// The op-amps people buy for this filter, from the data file opamp_catalogue.tsv, and how each
// one does in a given circuit: the shifts its GBW and open-loop gain give, the slew rate, the
// supply range and the output swing, and the verdict that follows.
#pragma once

#include "analysis/circuit.h"
#include "analysis/supply.h"

#include <span>
#include <string_view>
#include <vector>

namespace analysis {

enum class RailToRail { No, Yes, NotStated };

// The op-amps in one case and the cases it is sold in, of DIP and SOIC. Every case has the
// common pinout of its count: 8 pins for one or two op-amps, 14 for four.
struct Package {
    int units;  // 1, 2 or 4
    bool dip, soic;
    int PinCount() const { return units == 4 ? 14 : 8; }
    // "DIP-8", "SOIC-14": the case the pins are numbered for, DIP where it is sold in one.
    std::string_view CaseName() const {
        return PinCount() == 14 ? (dip ? "DIP-14" : "SOIC-14") : (dip ? "DIP-8" : "SOIC-8");
    }
};

// One part of the catalogue; a figure that no datasheet gives is NaN.
struct CatalogueOpAmp {
    std::string_view part;
    double gbwMHz, slewVPerUs;
    double supplyMinV, supplyMaxV;  // between the two supply pins
    RailToRail railToRail;
    std::string_view input;   // "JFET", "bipolar", "CMOS", or empty
    Package package;
    std::string_view source;  // the datasheets the figures come from (UTF-8)
};

std::span<const CatalogueOpAmp> OpAmpCatalogue();

// Where the datasheets give no figure the model takes circuit.h's ModelA0 and supply.h's
// ModelSwingFromRailV.

// The first reason a part will not do, in the order tested; Suitable when none.
enum class Verdict {
    Suitable,
    NoGbw,           // no verdict: its GBW is not given
    GbwTooLow,       // fo, B or the centre gain moves by more than 1 %
    SlewUnknown,
    SlewTooLow,
    SupplyUnknown,
    SupplyOutOfRange,
    SwingTooSmall,
};

// The largest move of fo, B and the centre gain that a part may give and still do.
inline constexpr double SuitableShift = 0.01;

struct OpAmpFit {
    const CatalogueOpAmp* opAmp;
    double foShift, bShift, gainShift;  // relative moves from the ideal op-amp; NaN without GBW
    double largestShift;                // the largest of the three magnitudes; NaN without GBW
    double slewNeeded;                  // V/s for the amplitude at fo
    Verdict verdict;
};

// Every part of the catalogue in the circuit of `parts` for an output peak of `amplitude` [V]
// on `supply`: suitable parts first, then by the largest shift, parts without a GBW last.
std::vector<OpAmpFit> FitOpAmps(const Parts& parts, double amplitude, const Supply& supply);

// The verdict in a few Italian words: "adatto", or the reason.
std::u16string_view VerdictText(Verdict verdict);

}  // namespace analysis
