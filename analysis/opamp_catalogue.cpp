// The catalogue's rows, generated from opamp_catalogue.tsv, and the fit of each part: the
// single-pole model at its GBW and the model's open-loop gain, then the slew rate, the supply
// range and the swing, tested in that order.
#include "analysis/opamp_catalogue.h"

#include "analysis/opamp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace analysis {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

constexpr CatalogueOpAmp catalogue[] = {
#include "analysis/opamp_catalogue.inc"
};

Verdict Judge(const CatalogueOpAmp& op, const OpAmpFit& fit, double amplitude,
              const Supply& supply) {
    if (std::isnan(op.gbwMHz))
        return Verdict::NoGbw;
    if (!(fit.largestShift <= SuitableShift))
        return Verdict::GbwTooLow;
    if (std::isnan(op.slewVPerUs))
        return Verdict::SlewUnknown;
    if (op.slewVPerUs * 1e6 < fit.slewNeeded)
        return Verdict::SlewTooLow;
    // A range with either end not stated cannot hold the supply for sure.
    if (std::isnan(op.supplyMinV) || std::isnan(op.supplyMaxV))
        return Verdict::SupplyUnknown;
    if (supply.Total() < op.supplyMinV || supply.Total() > op.supplyMaxV)
        return Verdict::SupplyOutOfRange;
    if (amplitude > supply.Headroom())
        return Verdict::SwingTooSmall;
    return Verdict::Suitable;
}

}  // namespace

std::span<const CatalogueOpAmp> OpAmpCatalogue() { return catalogue; }

std::vector<OpAmpFit> FitOpAmps(const Parts& parts, double amplitude, const Supply& supply) {
    const Response ideal = IdealResponse(parts);
    std::vector<OpAmpFit> fits;
    for (const CatalogueOpAmp& op : catalogue) {
        OpAmpFit fit{&op, nan, nan, nan, nan, SlewRate(ideal.fo, amplitude), Verdict::NoGbw};
        if (!std::isnan(op.gbwMHz)) {
            const Response r = ResponseOf(parts, OpAmp{op.gbwMHz * 1e6, ModelA0});
            fit.foShift = r.fo / ideal.fo - 1;
            fit.bShift = r.B / ideal.B - 1;
            fit.gainShift = r.gain / ideal.gain - 1;
            fit.largestShift = std::max({std::abs(fit.foShift), std::abs(fit.bShift),
                                         std::abs(fit.gainShift)});
            if (std::isnan(fit.largestShift))
                fit.largestShift = std::numeric_limits<double>::infinity();
        }
        fit.verdict = Judge(op, fit, amplitude, supply);
        fits.push_back(fit);
    }
    // Suitable first, then by the largest shift; NaN (no GBW) after every number.
    const auto order = [](const OpAmpFit& f) {
        const bool noGbw = std::isnan(f.largestShift);
        return std::tuple(f.verdict != Verdict::Suitable, noGbw, noGbw ? 0 : f.largestShift);
    };
    std::stable_sort(fits.begin(), fits.end(),
                     [&](const OpAmpFit& a, const OpAmpFit& b) { return order(a) < order(b); });
    return fits;
}

std::u16string_view VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Suitable: return u"adatto";
    case Verdict::NoGbw: return u"nessun giudizio: GBW non indicato";
    case Verdict::GbwTooLow: return u"GBW troppo basso: sposta fo, B o A oltre l'1 %";
    case Verdict::SlewUnknown: return u"da verificare: slew rate non indicato";
    case Verdict::SlewTooLow: return u"slew rate insufficiente";
    case Verdict::SupplyUnknown: return u"da verificare: limiti di alimentazione non indicati";
    case Verdict::SupplyOutOfRange: return u"alimentazione fuori dai suoi limiti";
    case Verdict::SwingTooSmall: return u"uscita oltre la sua escursione";
    }
    __builtin_trap();
}

}  // namespace analysis
