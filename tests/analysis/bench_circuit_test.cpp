// The circuit as built: the op-amp's pins by its package for a single, a dual and a quad part
// and by function for none, the unused units as followers, the supply's parts and the
// decoupling on each supply, R2 left open, and the op-amp the circuit is built with.
#include "analysis/bench_circuit.h"

#include <gtest/gtest.h>

#include "tests/analysis/catalogue_part.h"

#include "analysis/opamp_table.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using analysis::PinFunction;
using analysis::Supply;

constexpr analysis::Parts WorkedExample{15915.494309189535, 837.6575952205018,
                                        318309.8861837907, 1e-8, 1e-8};

const auto& Find = analysis_test::CataloguePart;

analysis::BenchCircuit Built(const analysis::CatalogueOpAmp* part, bool single,
                             const analysis::Parts& parts = WorkedExample) {
    analysis::OpAmpPart u;
    u.part = part;
    const Supply supply = single ? Supply{Supply::Kind::Single, 9} : Supply{};
    return analysis::BuildCircuit(
        parts, u, supply,
        single ? std::optional(analysis::SingleSupplyPartsOf(parts, analysis::Series::E24, 10e3))
               : std::nullopt);
}

// "2 inv": each pin's number and node, in the order of the numbers.
std::vector<std::string> Pins(const analysis::BenchCircuit& c) {
    std::vector<std::string> pins;
    for (const auto& pin : c.opAmp.pins)
        pins.push_back(std::to_string(pin.number) + " " + std::string(pin.node));
    return pins;
}

TEST(BenchCircuit, NumbersTheOpAmpsPinsAsItsPackage) {
    using Pinout = std::vector<std::string>;
    const struct {
        const char* part;
        bool single;
        Pinout pins;
    } cases[] = {
        // A single op-amp: 2 −, 3 +, 4 V−, 6 out, 7 V+; 1, 5 and 8 are not wired.
        {"OP07", false, {"2 inv", "3 0", "4 vneg", "6 out", "7 vpos"}},
        {"OP07", true, {"2 inv", "3 ref", "4 0", "6 out", "7 vcc"}},
        // A dual: V− 4, V+ 8, the second unit 5 +, 6 −, 7 out as a follower.
        {"TL072", false,
         {"1 out", "2 inv", "3 0", "4 vneg", "5 0", "6 u1b", "7 u1b", "8 vpos"}},
        {"TL072", true, {"1 out", "2 inv", "3 ref", "4 0", "5 ref", "6 u1b", "7 u1b", "8 vcc"}},
        // A quad: V+ 4, V− 11, and three followers.
        {"TL074", false,
         {"1 out", "2 inv", "3 0", "4 vpos", "5 0", "6 u1b", "7 u1b", "8 u1c", "9 u1c", "10 0",
          "11 vneg", "12 0", "13 u1d", "14 u1d"}},
        {"TL074", true,
         {"1 out", "2 inv", "3 ref", "4 vcc", "5 ref", "6 u1b", "7 u1b", "8 u1c", "9 u1c",
          "10 ref", "11 0", "12 ref", "13 u1d", "14 u1d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + (c.single ? " single" : " dual"));
        const analysis::BenchCircuit circuit = Built(&Find(c.part), c.single);
        EXPECT_EQ(Pins(circuit), c.pins);
        EXPECT_EQ(circuit.opAmp.Units(), Find(c.part).package.units);
    }
    // No part named: the five pins by function, unnumbered.
    const analysis::BenchCircuit none = Built(nullptr, false);
    EXPECT_EQ(Pins(none), (Pinout{"0 out", "0 inv", "0 0", "0 vneg", "0 vpos"}));
    const PinFunction functions[] = {PinFunction::Output, PinFunction::Inverting,
                                     PinFunction::NonInverting, PinFunction::NegativeSupply,
                                     PinFunction::PositiveSupply};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(none.opAmp.pins[i].function, functions[i]);
}

// "Rb1 vcc ref": each element's reference and nodes, in the circuit's order.
std::vector<std::string> Elements(const analysis::BenchCircuit& c) {
    std::vector<std::string> elements;
    for (const auto& e : c.elements)
        elements.push_back(std::string(e.reference) + " " + std::string(e.a) + " " +
                           std::string(e.b));
    return elements;
}

TEST(BenchCircuit, HoldsTheSupplysPartsAndADecouplingCapacitorAtEachSupplyPin) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Elements(Built(&Find("TL072"), false)),
              (List{"R1 in mid", "R2 mid 0", "C1 mid out", "C2 mid inv", "R3 inv out",
                    "Cd1 vpos 0", "Cd2 vneg 0"}));
    const analysis::BenchCircuit single = Built(&Find("TL072"), true);
    EXPECT_EQ(Elements(single),
              (List{"R1 in mid", "R2 mid 0", "C1 mid out", "C2 mid inv", "R3 inv out",
                    "Rb1 vcc ref", "Rb2 ref 0", "Cb ref 0", "Co out load", "RL load 0",
                    "Cd1 vcc 0"}));
    EXPECT_EQ(single.elements.back().value, 100e-9);
    EXPECT_EQ(single.elements[5].value, single.single->Rb);
    EXPECT_EQ(single.elements[9].role, analysis::Role::Load);

    analysis::Parts open = WorkedExample;
    open.R2 = std::numeric_limits<double>::infinity();
    const analysis::BenchCircuit withoutR2 = Built(&Find("TL072"), false, open);
    EXPECT_TRUE(withoutR2.r2Open);
    EXPECT_EQ(Elements(withoutR2), (List{"R1 in mid", "C1 mid out", "C2 mid inv", "R3 inv out",
                                         "Cd1 vpos 0", "Cd2 vneg 0"}));
}

TEST(OpAmpPartOf, ThePartTakenElseTheFirstSuitableElseNone) {
    const analysis::OpAmp typed = analysis::SinglePole(3e6);
    const auto fits = analysis::FitOpAmps(WorkedExample, 1, {});
    ASSERT_TRUE(analysis::ChosenOpAmp(fits));

    // Taken: its own GBW and the model's A0, suitable or not; without a GBW, ideal.
    const analysis::OpAmpPart lm358 = analysis::OpAmpPartOf(&Find("LM358"), typed, fits);
    EXPECT_TRUE(lm358.taken);
    EXPECT_EQ(lm358.part, &Find("LM358"));
    EXPECT_EQ(lm358.model.gbw, 0.7e6);
    EXPECT_EQ(lm358.model.a0, analysis::ModelA0);
    EXPECT_TRUE(analysis::OpAmpPartOf(&Find("OP07"), typed, fits).model.Ideal());

    // None taken: the model chosen, the first suitable part named.
    const analysis::OpAmpPart first = analysis::OpAmpPartOf(nullptr, typed, fits);
    EXPECT_FALSE(first.taken);
    EXPECT_EQ(first.part, analysis::ChosenOpAmp(fits)->opAmp);
    EXPECT_EQ(first.model.gbw, 3e6);

    // 20 V of peak on ±12 V: nothing will do, nothing is named.
    const auto loud = analysis::FitOpAmps(WorkedExample, 20, {});
    const analysis::OpAmpPart none = analysis::OpAmpPartOf(nullptr, analysis::IdealOpAmp, loud);
    EXPECT_EQ(none.part, nullptr);
}

TEST(OpAmpCatalogue, GivesEachPartItsPackage) {
    const struct {
        const char* part;
        int units;
        bool dip, soic;
    } cases[] = {
        {"OP07", 1, true, true},     {"LM741", 1, true, false},  {"TL072", 2, true, true},
        {"OPA1678", 2, false, true}, {"TL074", 4, true, true},   {"LM324B", 4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const analysis::Package& k = Find(c.part).package;
        EXPECT_EQ(k.units, c.units);
        EXPECT_EQ(k.dip, c.dip);
        EXPECT_EQ(k.soic, c.soic);
        EXPECT_EQ(k.PinCount(), c.units == 4 ? 14 : 8);
    }
    for (const auto& op : analysis::OpAmpCatalogue()) {
        EXPECT_TRUE(op.package.units == 1 || op.package.units == 2 || op.package.units == 4)
            << op.part;
        EXPECT_TRUE(op.package.dip || op.package.soic) << op.part;
    }
}

}  // namespace
