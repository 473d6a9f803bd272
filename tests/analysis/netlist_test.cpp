// The netlist of the worked example as it is written, for the ideal and the single-pole
// op-amp and both simulators, and the shortest texts of the numbers in it.
#include "analysis/netlist.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

using analysis::Parts;

const Parts workedExample{15915.494309189535, 837.6575952205018, 318309.8861837907, 1e-8, 1e-8};

// Every number of a text to ten significant digits: the figures that come from exp, log and
// log10 may differ in their last bits from one C library to another.
std::string TenDigits(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool starts = (text[i] >= '0' && text[i] <= '9') &&
                            (i == 0 || text[i - 1] == ' ' || text[i - 1] == '=');
        double value = 0;
        const auto [end, error] =
            starts ? std::from_chars(text.data() + i, text.data() + text.size(), value)
                   : std::from_chars_result{text.data() + i, std::errc::invalid_argument};
        if (error != std::errc() || end == text.data() + i) {
            out += text[i++];
            continue;
        }
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, 10).ptr);
        i = static_cast<std::size_t>(end - text.data());
    }
    return out;
}

TEST(Netlist, OfTheWorkedExampleWithTheIdealOpAmp) {
    EXPECT_EQ(TenDigits(analysis::Netlist(workedExample)),
              TenDigits(
              "* Passa Banda: multiple-feedback band-pass, fo = 999.9999999999999 Hz, B = 99.99999999999999 Hz, A = 20 dB\n"
              "* in: source; mid: R1, R2, C1, C2; inv: inverting input; out: output\n"
              "Vin in 0 AC 1\n"
              "R1 in mid 15915.494309189535\n"
              "R2 mid 0 837.6575952205018\n"
              "C1 mid out 1e-08\n"
              "C2 mid inv 1e-08\n"
              "R3 inv out 318309.8861837907\n"
              "* ideal op-amp: gain 1e9, non-inverting input grounded\n"
              "Eopamp out 0 0 inv 1e9\n"
              ".ac dec 5000 9.999999999999998 99999.99999999999\n"
              ".save v(out)\n"
              "* centre gain, the -3 dB points at gain/sqrt(2) = 7.071067811865475, B and fo\n"
              ".meas ac gain MAX vm(out)\n"
              ".meas ac flow WHEN vm(out)=7.071067811865475 RISE=1\n"
              ".meas ac fhigh WHEN vm(out)=7.071067811865475 FALL=1\n"
              ".meas ac bw PARAM='fhigh-flow'\n"
              ".meas ac fo PARAM='sqrt(flow*fhigh)'\n"
              ".end\n"));
}

TEST(Netlist, OfTheE24PartsWithASinglePoleOpAmpForLTspice) {
    EXPECT_EQ(TenDigits(analysis::Netlist(
                  {16000, 820, 330000, 1e-8, 1e-8},
                  {analysis::SinglePole(1.64e6), analysis::SpiceDialect::LTspice})),
              TenDigits(
              "* Passa Banda: multiple-feedback band-pass, fo = 985.8803153226285 Hz, B = 95.48099122408507 Hz, A = 20.248174427634382 dB\n"
              "* in: source; mid: R1, R2, C1, C2; inv: inverting input; out: output\n"
              "Vin in 0 AC 1\n"
              "R1 in mid 16000\n"
              "R2 mid 0 820\n"
              "C1 mid out 1e-08\n"
              "C2 mid inv 1e-08\n"
              "R3 inv out 330000\n"
              "* single-pole op-amp: A0 = 1e+05, GBW = 1640000 Hz, non-inverting input grounded\n"
              "Eamp amp 0 0 inv 1e+05\n"
              "Rpole amp pole 1\n"
              "Cpole pole 0 0.009704569700725325\n"
              "Eout out 0 pole 0 1\n"
              ".ac dec 5163 9.858803153226285 98588.03153226284\n"
              ".save v(out)\n"
              "* centre gain, the -3 dB points at gain/sqrt(2) = 7.276017309150629, B and fo\n"
              ".meas AC gain MAX mag(V(out))\n"
              ".meas AC flow WHEN mag(V(out))=7.276017309150629 RISE=1\n"
              ".meas AC fhigh WHEN mag(V(out))=7.276017309150629 FALL=1\n"
              ".meas AC bw PARAM fhigh-flow\n"
              ".meas AC fo PARAM sqrt(flow*fhigh)\n"
              ".end\n"));
}

TEST(Netlist, TakesTheSweepItIsGiven) {
    const std::string text =
        analysis::Netlist(workedExample, {analysis::IdealOpAmp, analysis::SpiceDialect::Ngspice,
                                          13, 10, 1e5});
    EXPECT_NE(text.find("\n.ac dec 13 10 1e+05\n"), std::string::npos) << text;
}

TEST(Netlist, ChoosesMorePointsForANarrowerBand) {
    // 500 points a decade per unit of Q, at least 250.
    const struct {
        Parts parts;
        std::string sweep;
    } cases[] = {
        {workedExample, ".ac dec 5000 "},
        {{1591.5494309189535, 83.7657595220502, 3183098.861837907, 1e-8, 1e-8}, ".ac dec 50000 "},
    };
    for (const auto& c : cases) {
        const std::string text = analysis::Netlist(c.parts);
        EXPECT_NE(text.find("\n" + c.sweep), std::string::npos) << text;
    }
}

TEST(SpiceNumber, IsTheShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e-8, "1e-08"},
        {15915.494309189535, "15915.494309189535"},
        {330000, "330000"},
        {1e9, "1e+09"},
        {100000, "1e+05"},
        {1.2e-11, "1.2e-11"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        const std::string text = analysis::SpiceNumber(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value);
    }
}

}  // namespace
