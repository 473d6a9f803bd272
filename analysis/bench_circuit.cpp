// The circuit's parts and nodes, and the op-amp's pins by its package's common pinout.
#include "analysis/bench_circuit.h"

#include "analysis/opamp_table.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// One unit's pins in the package: output, inverting and non-inverting input.
struct UnitPins {
    // The tables below fill these by position, so {7, 6, 5} means output 7, inverting 6,
    // non-inverting 5.
    int out, minus, plus;
};

// Single: 2 −, 3 +, 6 out; dual: 1, 2, 3 and 7, 6, 5; quad: 1, 2, 3; 7, 6, 5; 8, 9, 10;
// 14, 13, 12.
constexpr UnitPins singleUnit{6, 2, 3};
// The row index is the unit number, and row 0 is the unit the filter uses.
constexpr UnitPins dualUnits[] = {{1, 2, 3}, {7, 6, 5}};
constexpr UnitPins quadUnits[] = {{1, 2, 3}, {7, 6, 5}, {8, 9, 10}, {14, 13, 12}};

// The supply pins: V− and V+.
struct SupplyPins {
    int negative, positive;
};

}  // namespace

// The unit indexes the table unchecked and must lie in 0 to 3. The view returned is of a literal,
// so it stays valid for the whole run.
std::string_view UnusedNode(int unit) {
    constexpr std::string_view names[] = {"u1a", "u1b", "u1c", "u1d"};
    return names[unit];
}

// A NaN GBW marks a figure not given. The catalogue holds MHz and the model takes Hz, so 3 becomes
// 3e6.
OpAmp ModelOf(const CatalogueOpAmp& part) {
    return std::isnan(part.gbwMHz) ? IdealOpAmp : OpAmp{part.gbwMHz * 1e6, ModelA0};
}

OpAmpPart OpAmpPartOf(const CatalogueOpAmp* taken, const OpAmp& model,
                      const std::vector<OpAmpFit>& fits) {
    OpAmpPart u;
    if (taken) {
        u.part = taken;
        u.taken = true;
        u.model = ModelOf(*taken);
        return u;
    }
    // With no part taken the model stays the caller's, even when a part is named from the fits;
    // the name does not change the figures.
    u.model = model;
    if (const OpAmpFit* chosen = ChosenOpAmp(fits))
        u.part = chosen->opAmp;
    return u;
}

BenchCircuit BuildCircuit(const Parts& p, const OpAmpPart& opAmp, const Supply& supply,
                          const std::optional<SingleSupplyParts>& single) {
    using enum ElementKind;
    // r2Open is read from the parts themselves, so an infinite R2 is all a caller needs to set to
    // leave the element out.
    BenchCircuit c{p, std::isinf(p.R2), supply, single, {}, opAmp};
    auto& e = c.elements;
    e.push_back({"R1", Resistor, Role::Filter, p.R1, node::Input, node::Middle});
    if (!c.r2Open)
        e.push_back({"R2", Resistor, Role::Filter, p.R2, node::Middle, node::Ground});
    e.push_back({"C1", Capacitor, Role::Filter, p.C1, node::Middle, node::Output});
    e.push_back({"C2", Capacitor, Role::Filter, p.C2, node::Middle, node::Inverting});
    e.push_back({"R3", Resistor, Role::Filter, p.R3, node::Inverting, node::Output});
    // A dual supply is assumed until the single supply's parts are present; it is their presence,
    // not supply.kind, that decides the nodes here and in PlusNode.
    std::string_view positive = node::Positive, negative = node::Negative;
    if (single) {
        positive = node::Supply;
        negative = node::Ground;
        e.push_back({"Rb1", Resistor, Role::Bias, single->Rb, node::Supply, node::Reference});
        e.push_back({"Rb2", Resistor, Role::Bias, single->Rb, node::Reference, node::Ground});
        e.push_back({"Cb", Capacitor, Role::BiasBypass, single->Cb, node::Reference, node::Ground});
        e.push_back({"Co", Capacitor, Role::OutputCoupling, single->Co, node::Output, node::Load});
        e.push_back({"RL", Resistor, Role::Load, single->load, node::Load, node::Ground});
    }
    e.push_back({"Cd1", Capacitor, Role::Decoupling, DecouplingFarads, positive, node::Ground});
    // On a single supply the negative pin is ground itself, and Cd2 would join ground to ground.
    if (negative != node::Ground)
        e.push_back({"Cd2", Capacitor, Role::Decoupling, DecouplingFarads, negative, node::Ground});

    // The pins: the filter's unit, the unused ones as followers, the supply.
    auto& pins = c.opAmp.pins;
    // opAmp was copied in and may already carry pins; they are made anew for this supply.
    pins.clear();
    const std::string_view plus = c.PlusNode();
    const CatalogueOpAmp* part = c.opAmp.part;
    if (!part) {
        pins = {{0, PinFunction::Output, 0, node::Output},
                {0, PinFunction::Inverting, 0, node::Inverting},
                {0, PinFunction::NonInverting, 0, plus},
                {0, PinFunction::NegativeSupply, 0, negative},
                {0, PinFunction::PositiveSupply, 0, positive}};
        return c;
    }
    const int units = part->package.units;
    // Any count other than 1 or 2 takes the quad table, which has four rows, so units must not
    // exceed 4.
    const UnitPins* unitPins = units == 1 ? &singleUnit : units == 2 ? dualUnits : quadUnits;
    // V− comes first in each pair: the quad's {11, 4} puts V− on 11 and V+ on 4.
    const SupplyPins supplyPins = units == 1 ? SupplyPins{4, 7}
                                  : units == 2 ? SupplyPins{4, 8}
                                               : SupplyPins{11, 4};
    for (int unit = 0; unit < units; ++unit) {
        const UnitPins& u = unitPins[unit];
        // For an unused unit, output and inverting input get the same node, which closes the
        // follower's loop and keeps the unit's output defined.
        const std::string_view out = unit == 0 ? node::Output : UnusedNode(unit);
        const std::string_view minus = unit == 0 ? node::Inverting : UnusedNode(unit);
        pins.push_back({u.out, PinFunction::Output, unit, out});
        pins.push_back({u.minus, PinFunction::Inverting, unit, minus});
        pins.push_back({u.plus, PinFunction::NonInverting, unit, plus});
    }
    pins.push_back({supplyPins.negative, PinFunction::NegativeSupply, 0, negative});
    pins.push_back({supplyPins.positive, PinFunction::PositiveSupply, 0, positive});
    // The units are pushed output first and the supply last; a dual arrives as 1, 2, 3, 7, 6, 5,
    // 4, 8 and leaves as 1 to 8. The numbers are distinct, so the order is fully determined.
    std::sort(pins.begin(), pins.end(),
              [](const Pin& a, const Pin& b) { return a.number < b.number; });
    return c;
}

}  // namespace analysis
