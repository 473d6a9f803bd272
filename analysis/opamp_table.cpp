// The catalogue's table, row by row from the fits.
#include "analysis/opamp_table.h"

#include "analysis/readable.h"

#include <cmath>

namespace analysis {
namespace {

// Copies char by char, which is right only for ASCII: a byte of a longer UTF-8 sequence would
// become a character of its own.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

constexpr char16_t NotStated[] = u"non indicato";

// NaN marks a part without a GBW; otherwise the fraction becomes a percentage, so 0.01 is passed
// on as 1.
std::u16string ShiftText(double fraction, char16_t s) {
    return std::isnan(fraction) ? NotStated : DeviationText(fraction * 100, s);
}

}  // namespace

std::u16string SupplyText(const Supply& supply, char16_t s) {
    return supply.kind == Supply::Kind::Dual ? u"duale \u00b1" + PartText(supply.volts, u"V", s)
                                             : u"singola " + PartText(supply.volts, u"V", s);
}

TextTable OpAmpTable(const std::vector<OpAmpFit>& fits, double amplitude, const Supply& supply,
                     char16_t s) {
    TextTable t;
    // FitOpAmps derives slewNeeded from fo and the amplitude alone, so it is equal in all fits and
    // the first one serves for the note and the head.
    const double slew = fits.empty() ? 0 : fits.front().slewNeeded;
    t.caption = u"Operazionali in commercio (dove i fogli tecnici non li indicano, il modello: "
                u"A0 = 10\u2075 e uscita fino a " + PartText(ModelSwingFromRailV, u"V", s) +
                u" da ciascuna alimentazione)";
    t.note = u"Alimentazione " + SupplyText(supply, s) + u", " + PartText(amplitude, u"V", s) +
             u" di picco in uscita: slew rate richiesto " + SlewRateText(slew, s) +
             u". fo, B e A: spostamenti dal circuito con l\u2019operazionale ideale, nel modello "
             u"a polo singolo al GBW di ciascuno. Adatto: fo, B e A entro l\u20191 %, slew rate "
             u"sufficiente, alimentazione nei suoi limiti, picco entro l\u2019escursione.";
    t.head = {u"Operazionale", u"GBW", u"fo", u"B", u"A",
              u"Slew rate (ne serve " + SlewRateText(slew, s) + u")", u"Picco nell\u2019escursione",
              u"Giudizio"};
    // Depends on no single part, so the column reads the same in each row. A verdict names the
    // swing only when the earlier tests pass, so "no" here can stand beside another reason.
    const bool swingFits = amplitude <= supply.Headroom();
    for (const OpAmpFit& fit : fits) {
        const CatalogueOpAmp& op = *fit.opAmp;
        t.rows.push_back({
            Widen(op.part),
            std::isnan(op.gbwMHz) ? NotStated : FrequencyText(op.gbwMHz * 1e6, s),
            ShiftText(fit.foShift, s),
            ShiftText(fit.bShift, s),
            ShiftText(fit.gainShift, s),
            std::isnan(op.slewVPerUs) ? NotStated : SlewRateText(op.slewVPerUs * 1e6, s),
            swingFits ? u"s\u00ec" : u"no",
            std::u16string(VerdictText(fit.verdict)),
        });
    }
    return t;
}

OpAmpUse OpAmpUseOf(const std::vector<OpAmpFit>& fits) {
    OpAmpUse use{u"Scelta", u"Usa", {}};
    // Buttons follow the order of the fits, as the rows do, but carry the catalogue index, which
    // stays the same when another circuit sorts the fits differently.
    for (const OpAmpFit& fit : fits)
        use.buttons.push_back({CatalogueIndex(*fit.opAmp), u"Usa " + Widen(fit.opAmp->part)});
    return use;
}

// Pointer subtraction: the argument must be an element of the catalogue array itself, as
// OpAmpFit::opAmp is, not a copy.
std::size_t CatalogueIndex(const CatalogueOpAmp& part) {
    return static_cast<std::size_t>(&part - OpAmpCatalogue().data());
}

// Relies on FitOpAmps' order: if the first is not suitable, none is. The pointer refers into the
// caller's vector and lasts only as long as its elements stay in place.
const OpAmpFit* ChosenOpAmp(const std::vector<OpAmpFit>& fits) {
    return !fits.empty() && fits.front().verdict == Verdict::Suitable ? &fits.front() : nullptr;
}

}  // namespace analysis
