// The netlist of the worked example as it is written, for the ideal and the single-pole
// op-amp and both simulators; the sweep on the circuit's band, the ideal op-amp's gain against
// a nodal solution of the circuit, and the shortest texts of the part values.
#include "analysis/netlist.h"
#include "tests/analysis/netlist_of.h"

#include <gtest/gtest.h>

#include "analysis/opamp.h"
#include "design/design.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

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
    EXPECT_EQ(TenDigits(analysis_test::NetlistOf(workedExample)),
              TenDigits(
              "* Passa Banda: passa banda a reazione multipla, fo = 1000 Hz, B = 100 Hz, Q = 10, A = 20 dB\n"
              "* nodi: in sorgente; mid R1, R2, C1, C2; inv ingresso invertente; out uscita; vpos V+; vneg V-\n"
              "Vin in 0 AC 1\n"
              "R1 in mid 15915.494309189535\n"
              "R2 mid 0 837.6575952205018\n"
              "C1 mid out 1e-08\n"
              "C2 mid inv 1e-08\n"
              "R3 inv out 318309.8861837907\n"
              "* alimentazione duale +-12 V\n"
              "Vpos vpos 0 DC 12\n"
              "Vneg vneg 0 DC -12\n"
              "* disaccoppiamento: 100 nF da ciascun pin di alimentazione a massa\n"
              "Cd1 vpos 0 1e-07\n"
              "Cd2 vneg 0 1e-07\n"
              "* operazionale ideale: guadagno 1e+09, almeno 1e6 volte il guadagno di rumore a fo (201), ingresso non invertente a massa\n"
              "Eopamp out 0 0 inv 1e+09\n"
              "* analisi AC: 2001 punti lineari, fino a 5 B per lato del picco a 1000 Hz\n"
              ".ac lin 2001 500 1500\n"
              ".save v(out)\n"
              "* guadagno a centro banda, punti a -3 dB (guadagno/sqrt(2) = 7.071067812), B e fo\n"
              ".meas ac gain MAX vm(out)\n"
              ".meas ac flow WHEN vm(out)=7.071067812 RISE=1\n"
              ".meas ac fhigh WHEN vm(out)=7.071067812 FALL=1\n"
              ".meas ac bw PARAM='fhigh-flow'\n"
              ".meas ac fo PARAM='sqrt(flow*fhigh)'\n"
              ".end\n"));
}

TEST(Netlist, OfTheE24PartsWithASinglePoleOpAmpForLTspice) {
    EXPECT_EQ(TenDigits(analysis_test::NetlistOf(
                  {16000, 820, 330000, 1e-8, 1e-8}, analysis::SinglePole(1.64e6),
                  analysis::SpiceDialect::LTspice)),
              TenDigits(
              "* Passa Banda: passa banda a reazione multipla, fo = 985.88 Hz, B = 95.481 Hz, Q = 10.3254, A = 20.2482 dB\n"
              "* nodi: in sorgente; mid R1, R2, C1, C2; inv ingresso invertente; out uscita; vpos V+; vneg V-\n"
              "* dialetto LTspice non verificato: righe .ac, .save e .meas mai provate in LTspice\n"
              "Vin in 0 AC 1\n"
              "R1 in mid 16000\n"
              "R2 mid 0 820\n"
              "C1 mid out 1e-08\n"
              "C2 mid inv 1e-08\n"
              "R3 inv out 330000\n"
              "* alimentazione duale +-12 V\n"
              "Vpos vpos 0 DC 12\n"
              "Vneg vneg 0 DC -12\n"
              "* disaccoppiamento: 100 nF da ciascun pin di alimentazione a massa\n"
              "Cd1 vpos 0 1e-07\n"
              "Cd2 vneg 0 1e-07\n"
              "* operazionale a un polo: A0 = 100000, GBW = 1.64e+06 Hz, ingresso non invertente a massa\n"
              "Eamp amp 0 0 inv 1e+05\n"
              "Rpole amp pole 1\n"
              "Cpole pole 0 0.009704569700725325\n"
              "Eout out 0 pole 0 1\n"
              "* analisi AC: 2001 punti lineari, fino a 5 B per lato del picco a 985.88 Hz\n"
              ".ac lin 2001 508.4754 1463.285\n"
              ".save v(out)\n"
              "* guadagno a centro banda, punti a -3 dB (guadagno/sqrt(2) = 7.276017309), B e fo\n"
              ".meas AC gain MAX mag(V(out))\n"
              ".meas AC flow WHEN mag(V(out))=7.276017309 RISE=1\n"
              ".meas AC fhigh WHEN mag(V(out))=7.276017309 FALL=1\n"
              ".meas AC bw PARAM fhigh-flow\n"
              ".meas AC fo PARAM sqrt(flow*fhigh)\n"
              ".end\n"));
}

// The design of Calcola for fo = 1 kHz, C1 = 10 nF and the given A [dB], Q and C2.
Parts DesignOf(double A, double Q, double C2) {
    const auto r = design::DimensionResistors(A, 1000 / Q, 1000, 1e-8, C2);
    const auto& v = std::get<design::Resistors>(r);
    return {v.r1, v.r2, v.r3, 1e-8, C2};
}

// The numbers after a line's first word, from the netlist's only line that starts with it.
std::vector<std::string> Fields(const std::string& netlist, const std::string& head) {
    std::vector<std::string> fields;
    int lines = 0;
    for (std::size_t at = 0; at < netlist.size();) {
        const std::size_t end = netlist.find('\n', at);
        const std::string line = netlist.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(head + " "))
            continue;
        ++lines;
        for (std::size_t i = head.size(); i < line.size();) {
            const std::size_t next = std::min(line.find(' ', i + 1), line.size());
            if (next > i + 1)
                fields.push_back(line.substr(i + 1, next - i - 1));
            i = next;
        }
    }
    EXPECT_EQ(lines, 1) << head << " in:\n" << netlist;
    return fields;
}

double Read(const std::string& text) {
    double value = NAN;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(Netlist, SweepsTheBandOfItsOwnCircuitOnce) {
    // Linear for Q ≥ 5, at most 2001 points, 5 B each side unless fo/100 comes first, the
    // peak a point of the sweep; below Q = 5, 500 points a decade over two decades each side.
    const struct {
        double A, Q, C2;
        analysis::OpAmp opAmp;
    } cases[] = {
        {0, 0.8, 1e-8, analysis::IdealOpAmp},   {6, 2, 1.2e-8, analysis::IdealOpAmp},
        {20, 4.9, 1e-8, analysis::IdealOpAmp},  {20, 5, 1e-8, analysis::IdealOpAmp},
        {20, 5.03, 1e-8, analysis::IdealOpAmp}, {20, 10, 1.2e-8, analysis::IdealOpAmp},
        {20, 1e3, 1e-8, analysis::IdealOpAmp},  {20, 1e6, 1e-8, analysis::IdealOpAmp},
        {6, 2, 1e-8, analysis::SinglePole(2e5)}, {20, 10, 1e-8, analysis::SinglePole(2e6)},
    };
    for (const auto& c : cases) {
        const Parts parts = DesignOf(c.A, c.Q, c.C2);
        const analysis::Response r = analysis::ResponseOf(parts, c.opAmp);
        const std::string netlist = analysis_test::NetlistOf(parts, c.opAmp);
        SCOPED_TRACE(netlist);
        const std::vector<std::string> ac = Fields(netlist, ".ac");
        ASSERT_EQ(ac.size(), 4u);
        const double points = Read(ac[1]), fStart = Read(ac[2]), fStop = Read(ac[3]);
        if (r.Q < 5) {
            EXPECT_EQ(ac[0], "dec");
            EXPECT_EQ(points, 500);
            EXPECT_NEAR(fStart / (r.fPeak / 100), 1, 5e-6);
            EXPECT_NEAR(fStop / (r.fPeak * 100), 1, 5e-6);
            continue;
        }
        EXPECT_EQ(ac[0], "lin");
        EXPECT_LE(points, 2001);
        const double step = (fStop - fStart) / (points - 1);
        EXPECT_NEAR(fStop, r.fPeak + 5 * r.B, step);
        EXPECT_NEAR(fStart, std::max(r.fPeak - 5 * r.B, r.fPeak / 100), step);
        EXPECT_GE(fStart, r.fPeak / 100 * (1 - 1e-9));
        const double steps = (r.fPeak - fStart) / step;
        EXPECT_NEAR(steps, std::round(steps), 0.02) << "the peak off the grid";
        EXPECT_LE(step, r.B / 150);
    }
}

TEST(Netlist, SweepsAnyCircuitFromLowToHigh) {
    // Parts far from the usual, a band too narrow for a double and an op-amp too slow for a
    // peak: still one sweep, rising between finite bounds wherever fo itself is finite.
    const struct {
        Parts parts;
        analysis::OpAmp opAmp;
    } cases[] = {
        {{1e-300, 1e-300, 1e300, 1e-300, 1e300}, analysis::IdealOpAmp},
        {{1e300, 1e-300, 1e300, 1e-300, 1e-300}, analysis::IdealOpAmp},
        {{1e3, 1e-200, 1e200, 1e-8, 1e-8}, analysis::IdealOpAmp},
        {DesignOf(20, 10, 1e-8), analysis::SinglePole(1)},
        {DesignOf(20, 1e12, 1e-8), analysis::IdealOpAmp},
    };
    for (const auto& c : cases) {
        const std::string netlist = analysis_test::NetlistOf(c.parts, c.opAmp);
        SCOPED_TRACE(netlist);
        const std::vector<std::string> ac = Fields(netlist, ".ac");
        ASSERT_EQ(ac.size(), 4u);
        const double points = Read(ac[1]), fStart = Read(ac[2]), fStop = Read(ac[3]);
        EXPECT_TRUE(points >= 500 && points <= 2001) << ac[1];
        if (std::isfinite(analysis::IdealResponse(c.parts).fo)) {
            EXPECT_TRUE(std::isfinite(fStop) && fStart > 0 && fStart <= fStop)
                << ac[2] << " " << ac[3];
        }
        EXPECT_TRUE(netlist.ends_with("\n.end\n"));
    }
}

// H(j·2π·f) of the circuit around a VCVS of gain a, from the nodes' currents: at mid
// (vin − vm)G1 = vm·G2 + (vm − vo)·sC1 + (vm − vn)·sC2, at inv (vm − vn)·sC2 = (vn − vo)G3,
// and vo = −a·vn.
std::complex<double> FiniteGain(const Parts& p, double f, double a) {
    const std::complex<double> s(0, 2 * std::numbers::pi * f);
    const double G1 = 1 / p.R1, G2 = 1 / p.R2, G3 = 1 / p.R3;
    // Unknowns vm and vn with vin = 1: two equations a·x = b.
    const std::complex<double> a11 = G1 + G2 + s * p.C1 + s * p.C2, a12 = s * p.C1 * a - s * p.C2;
    const std::complex<double> a21 = s * p.C2, a22 = -(s * p.C2 + G3 + G3 * a);
    const std::complex<double> vn = -a21 * G1 / (a11 * a22 - a21 * a12);
    return -a * vn;
}

TEST(Netlist, IdealOpAmpsGainMovesTheFiguresByLessThanAMillionth) {
    const struct {
        double A, Q, C2;
    } cases[] = {{0, 0.8, 1e-8},  {20, 10, 1e-8},   {20, 10, 1e-7},
                 {40, 1e3, 1e-8}, {20, 1e4, 2.2e-8}, {20, 1e6, 1e-8}};
    for (const auto& c : cases) {
        const Parts parts = DesignOf(c.A, c.Q, c.C2);
        const std::string netlist = analysis_test::NetlistOf(parts);
        const std::vector<std::string> e = Fields(netlist, "Eopamp");
        ASSERT_EQ(e.size(), 5u) << netlist;
        const double gain = Read(e[4]);
        const analysis::Response r = analysis::IdealResponse(parts);
        for (const double f : {r.fLow, r.fo, r.fHigh}) {
            const double ratio =
                std::abs(FiniteGain(parts, f, gain)) / analysis::Magnitude(parts, f);
            EXPECT_NEAR(ratio, 1, 1e-6) << "Q " << c.Q << " f " << f << " gain " << gain;
        }
        // The gain is a power of ten, no larger than the bound asks.
        EXPECT_LT(gain, 1e7 * analysis::NoiseGainAtFo(parts)) << "Q " << c.Q;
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
