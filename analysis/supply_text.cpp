// The supply's table and its headroom line.
#include "analysis/supply_text.h"

#include "analysis/opamp_table.h"
#include "analysis/readable.h"

#include <cmath>

namespace analysis {
namespace {

// Widens one char to one char16_t, which is right for ASCII alone: a multi-byte UTF-8 character
// would come out as several wrong ones.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

std::u16string NodeText(std::string_view node) {
    return node == node::Ground ? u"massa" : Widen(node);
}

std::u16string NodesText(const Element& e) { return NodeText(e.a) + u"\u2013" + NodeText(e.b); }

// Every kind other than Resistor is given farads, so a new kind of element needs its own unit
// here.
std::u16string ValueText(const Element& e, char16_t s) {
    return PartText(e.value, e.kind == ElementKind::Resistor ? u"\u03a9" : u"F", s);
}

double StatedRejectionDb(const SingleSupplyParts& single) {
    // Rounding is toward plus infinity, so a negative figure never claims more rejection than was
    // computed: 0.01234 gives −38.17 dB, scaled to −381.7, raised to −381 and stated as −38.1.
    return std::ceil(20 * std::log10(single.rejection) * 10) / 10;
}

SupplyTexts SupplyTextsOf(const Panel& p, char16_t s) {
    SupplyTexts t;
    const Supply& supply = p.options.supply;
    // Chosen against the whole supply and quoted in both notes: a single 9 V asks for 16 V parts,
    // though C1 and C2 hold only 4.5 V there.
    const std::u16string rating = PartText(CapacitorRatingFor(supply), u"V", s);
    t.parts.caption = u"Alimentazione " + SupplyText(supply, s);
    t.parts.head = {u"Componente", u"Valore", u"Nodi", u"Scopo"};
    if (!p.circuit.single) {
        t.parts.note = u"Nessun componente aggiunto: l\u2019ingresso non invertente va a massa. "
                       u"C1 e C2: tensione nominale almeno " + rating + u".";
    } else {
        const SingleSupplyParts& a = *p.circuit.single;
        const std::u16string divider = u"porta l\u2019ingresso non invertente a V/2; circa 2\u00b7R3, "
                                       u"equilibra le correnti d\u2019ingresso";
        // Rows keep the order of the circuit's elements, and each divider resistor gets its own
        // row with the same purpose.
        for (const Element& e : p.circuit.elements) {
            std::u16string purpose;
            switch (e.role) {
            case Role::Bias: purpose = divider; break;
            case Role::BiasBypass:
                purpose = u"filtra l\u2019alimentazione: polo a " + FrequencyText(a.biasCorner, s) +
                          u", al pi\u00f9 " + FrequencyText(a.biasCornerMax, s) +
                          u" (fo / (10 \u00b7 guadagno di rumore))";
                break;
            case Role::OutputCoupling:
                purpose = u"blocca la continua dell\u2019uscita: polo a " +
                          FrequencyText(a.outputCorner, s) + u" sul carico, al pi\u00f9 fo/100";
                break;
            case Role::Load: purpose = u"il carico indicato"; break;
            // These roles are not additions of the single supply; continue leaves the switch and
            // also skips the push_back below, so they get no row.
            case Role::Filter:
            case Role::Decoupling: continue;
            }
            t.parts.rows.push_back({Widen(e.reference), ValueText(e, s), NodesText(e), purpose});
        }
        t.parts.note = u"L\u2019uscita sta a V/2 = " + PartText(supply.volts / 2, u"V", s) +
                       u"; R2 resta a massa e C1, C2 bloccano la continua del nodo centrale: "
                       u"nessun condensatore d\u2019ingresso. C1 e C2 reggono V/2: tensione "
                       u"nominale almeno " + rating + u". Reiezione dell\u2019alimentazione a fo: " +
                       DecibelText(StatedRejectionDb(a), s) + u".";
    }

    // Null when no op-amp suits the design; the headroom line then uses a generic wording in place
    // of the part's name.
    const CatalogueOpAmp* named = p.circuit.opAmp.part;
    const std::u16string part = named ? Widen(named->part)
                                      : u"l\u2019operazionale (nessuno adatto)";
    // Half the total less 1.5 V: 10.5 V on ±12 V, 3 V on a single 9 V. It falls to zero or below
    // once the total is 3 V or less, so the text shows 0 V then, while the verdict compares the
    // amplitude with the unclamped figure. An amplitude equal to the headroom still fits.
    const double headroom = supply.Headroom();
    const double amplitude = p.options.amplitude;
    t.headroom = u"Margine d\u2019uscita: " + PartText(amplitude, u"V", s) + u" di picco contro " +
                 (headroom > 0 ? PartText(headroom, u"V", s) : u"0 V") + u" possibili con " +
                 part + u" su " + SupplyText(supply, s) + u" (fino a " +
                 PartText(ModelSwingFromRailV, u"V", s) + u" da ciascuna alimentazione)" +
                 (amplitude <= headroom ? u": entra." : u": l\u2019uscita si taglia.");
    return t;
}

}  // namespace analysis
