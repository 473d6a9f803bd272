// The circuit as it is analysed and built, once: every part with its reference, kind, value as
// analysed and what it is for, the nodes it joins by name, the op-amp as a part with its
// package's pins, the supply and its decoupling. The netlist, the parts list, the sheet and its
// drawing are each written from this one value.
#pragma once

#include "analysis/circuit.h"
#include "analysis/opamp_catalogue.h"
#include "analysis/supply.h"

#include <optional>
#include <string_view>
#include <vector>

namespace analysis {

// The nodes by name, as the netlist writes them.
namespace node {
inline constexpr std::string_view Ground = "0";
inline constexpr std::string_view Input = "in";       // the source
inline constexpr std::string_view Middle = "mid";     // R1, R2, C1, C2
inline constexpr std::string_view Inverting = "inv";  // C2, R3, the inverting input
inline constexpr std::string_view Output = "out";     // the op-amp's output, C1, R3
inline constexpr std::string_view Positive = "vpos";  // V+ of a dual supply
inline constexpr std::string_view Negative = "vneg";  // V− of a dual supply
inline constexpr std::string_view Supply = "vcc";     // V+ of a single supply
inline constexpr std::string_view Reference = "ref";  // V/2 on a single supply
inline constexpr std::string_view Load = "load";      // the load's end of Co
}  // namespace node

// What a two-terminal part is for.
enum class Role {
    Filter,          // R1, R2, R3, C1, C2
    Bias,            // Rb1, Rb2: V/2 for the non-inverting input
    BiasBypass,      // Cb: the divider's noise to ground
    OutputCoupling,  // Co: the output's DC kept from the load
    Load,            // the load stated, not a part to buy
    Decoupling,      // Cd1, Cd2: 100 nF from a supply pin to ground
};

enum class ElementKind { Resistor, Capacitor };

// A resistor or a capacitor between two nodes.
struct Element {
    std::string_view reference;  // "R1", "Rb1", "Cd1", "RL"
    ElementKind kind;
    Role role;
    double value;  // Ω or F
    std::string_view a, b;
};

enum class PinFunction { Output, Inverting, NonInverting, NegativeSupply, PositiveSupply };

// One pin of the op-amp's case: its number in the package (0 when no part is named and the
// pins go by function only), the unit it belongs to (0 the filter's, 1… the unused ones; the
// supply pins are unit 0's), and the node it joins.
struct Pin {
    int number;
    PinFunction function;
    int unit;
    std::string_view node;
};

// U1: the part named, or none when no part of the catalogue will do; the model the analysis takes for it; its pins in the order of
// their numbers (by function for none). An unused unit is a follower with its + at ground, or
// at ref on a single supply, and its − joined to its output at the node UnusedNode(unit).
struct OpAmpPart {
    const CatalogueOpAmp* part = nullptr;
    bool taken = false;  // taken by the user, else the first suitable of the catalogue
    OpAmp model = IdealOpAmp;
    std::vector<Pin> pins;
    int Units() const { return part ? part->package.units : 1; }
};

// "u1b", "u1c", "u1d": the node of unused unit 1, 2, 3.
std::string_view UnusedNode(int unit);

inline constexpr double DecouplingFarads = 100e-9;

struct BenchCircuit {
    Parts parts;   // the filter's five values as analysed; R2 infinite when it is left open
    bool r2Open;   // then no element R2
    Supply supply;
    std::optional<SingleSupplyParts> single;
    // The filter's parts in the schematic's order R1, R2, C1, C2, R3, then Rb1, Rb2, Cb, Co,
    // RL on a single supply, then Cd1 (V+) and Cd2 (V− of a dual supply).
    std::vector<Element> elements;
    OpAmpPart opAmp;
    // The node the non-inverting inputs join: ground, or ref on a single supply.
    std::string_view PlusNode() const { return single ? node::Reference : node::Ground; }
};

// The op-amp the circuit is built with: a part of the catalogue the user took (its model its
// GBW, or the ideal op-amp where none is given), or else `model` with the part named the first
// suitable of `fits`; none when no part is suitable.
OpAmpPart OpAmpPartOf(const CatalogueOpAmp* taken, const OpAmp& model,
                      const std::vector<OpAmpFit>& fits);

// The circuit of `parts` (R2 infinite: open) around `opAmp` on `supply`, with the single
// supply's parts when it is one.
BenchCircuit BuildCircuit(const Parts& parts, const OpAmpPart& opAmp, const Supply& supply,
                          const std::optional<SingleSupplyParts>& single);

// The op-amp's model for a part of the catalogue: single-pole at its GBW and the model's A0,
// the ideal op-amp where its GBW is not given.
OpAmp ModelOf(const CatalogueOpAmp& part);

}  // namespace analysis
