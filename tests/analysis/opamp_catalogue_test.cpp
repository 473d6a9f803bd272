// The op-amp catalogue: one row a part with the more conservative figure where makers differ,
// and the fit of each part in the worked example's circuit on a dual and a single supply.
#include "analysis/opamp_catalogue.h"
#include "design/design.h"

#include <gtest/gtest.h>

#include "tests/analysis/catalogue_part.h"

#include <cmath>
#include <set>
#include <string>

namespace {

using analysis::FitOpAmps;
using analysis::Supply;
using analysis::Verdict;

const auto& Find = analysis_test::CataloguePart;

TEST(OpAmpCatalogue, HoldsOneRowAPartWithTheConservativeFigures) {
    std::set<std::string_view> parts;
    for (const auto& op : analysis::OpAmpCatalogue()) {
        EXPECT_TRUE(parts.insert(op.part).second) << op.part;
        EXPECT_FALSE(op.source.empty()) << op.part;
    }
    const struct {
        std::string_view part;
        double gbw, slew, supplyMin, supplyMax;
    } rows[] = {
        // Makers' figures 4 and 4 MHz; 13, 16 and 13 V/µs; no supply range stated.
        {"TL072", 4, 13, NAN, NAN},
        // 3 and 4 MHz; 13, 13, 16 V/µs.
        {"TL082", 3, 13, 10, 30},
        // 0.7, 1, 1.1, 1 MHz; 0.3, 0.6, 0.3 V/µs; up to 30, 32 and 32 V.
        {"LM358", 0.7, 0.3, 3, 30},
        {"LM324", 1, 0.4, 3, 30},
        {"OPA2340", NAN, NAN, 2.7, 5.5},
        {"MC33078", 15, 7, 5, NAN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        const auto& op = Find(row.part);
        const auto same = [](double a, double b) { return std::isnan(b) ? std::isnan(a) : a == b; };
        EXPECT_TRUE(same(op.gbwMHz, row.gbw)) << op.gbwMHz;
        EXPECT_TRUE(same(op.slewVPerUs, row.slew)) << op.slewVPerUs;
        EXPECT_TRUE(same(op.supplyMinV, row.supplyMin)) << op.supplyMinV;
        EXPECT_TRUE(same(op.supplyMaxV, row.supplyMax)) << op.supplyMaxV;
    }
    EXPECT_EQ(Find("MCP6002").railToRail, analysis::RailToRail::Yes);
    EXPECT_EQ(Find("TL072").railToRail, analysis::RailToRail::No);
}

// The worked example's circuit: 1.66 MHz of GBW keeps fo, B and A within 1 %.
constexpr analysis::Parts WorkedExample{15915.494309189535, 837.6575952205018,
                                        318309.8861837907, 1e-8, 1e-8};

Verdict VerdictOf(const std::vector<analysis::OpAmpFit>& fits, std::string_view part) {
    for (const auto& fit : fits)
        if (fit.opAmp->part == part)
            return fit.verdict;
    ADD_FAILURE() << "no " << part;
    return Verdict::NoGbw;
}

TEST(FitOpAmps, JudgesEachPartInTheCircuit) {
    const struct {
        const char* name;
        double amplitude;
        Supply supply;
        std::string_view part;
        Verdict verdict;
    } cases[] = {
        {"TL082 on ±12 V", 1, {Supply::Kind::Dual, 12}, "TL082", Verdict::Suitable},
        {"TL072 on ±12 V states no supply range", 1, {Supply::Kind::Dual, 12}, "TL072",
         Verdict::SupplyUnknown},
        {"LM358's 0.7 MHz", 1, {Supply::Kind::Dual, 12}, "LM358", Verdict::GbwTooLow},
        {"no GBW, no verdict", 1, {Supply::Kind::Dual, 12}, "OPA2340", Verdict::NoGbw},
        {"TL072H has no GBW", 1, {Supply::Kind::Dual, 12}, "TL072H", Verdict::NoGbw},
        {"TLV9062 at 24 V", 1, {Supply::Kind::Dual, 12}, "TLV9062", Verdict::SupplyOutOfRange},
        {"TLV9062 on 5 V", 1, {Supply::Kind::Single, 5}, "TLV9062", Verdict::Suitable},
        // 5/2 − 1.5 V leaves 1 V of peak around the output's 2.5 V.
        {"TLV9062 on 5 V, 1.2 V peak", 1.2, {Supply::Kind::Single, 5}, "TLV9062",
         Verdict::SwingTooSmall},
        {"NE5532 on 9 V: below its 10 V", 1, {Supply::Kind::Single, 9}, "NE5532",
         Verdict::SupplyOutOfRange},
        {"TL072 states no supply range", 1, {Supply::Kind::Single, 9}, "TL072",
         Verdict::SupplyUnknown},
        // Its 5 V minimum stated, its maximum not: ±18 V may be too much.
        {"MC33078 states no maximum", 1, {Supply::Kind::Dual, 18}, "MC33078",
         Verdict::SupplyUnknown},
        // 2π · 1 kHz · 10 V = 0.063 V/µs: every slew rate will do; ±12 V leaves 10.5 V.
        {"10 V peak on ±12 V", 10, {Supply::Kind::Dual, 12}, "TL082", Verdict::Suitable},
        {"11 V peak on ±12 V", 11, {Supply::Kind::Dual, 12}, "TL082", Verdict::SwingTooSmall},
        // At Q = 10 the LM741A's 1.5 MHz moves the figures by more than 1 %.
        {"LM741A at Q = 10", 1, {Supply::Kind::Dual, 12}, "LM741A", Verdict::GbwTooLow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VerdictOf(FitOpAmps(WorkedExample, c.amplitude, c.supply), c.part), c.verdict);
    }
}

TEST(FitOpAmps, TestsTheSlewRateBeforeTheSwing) {
    // Q = 2 at 1 kHz and 0 dB: a noise gain of 9, so that 1.5 MHz of GBW will do.
    const auto r = std::get<design::Resistors>(design::DimensionResistors(0, 500, 1000, 1e-8, 1e-8));
    const analysis::Parts p{r.r1, r.r2, r.r3, 1e-8, 1e-8};
    // 200 V peak asks 2π · 1 kHz · 200 V = 1.26 V/µs, more than the LM741A's 0.7.
    const auto fast = FitOpAmps(p, 200, {Supply::Kind::Dual, 15});
    EXPECT_EQ(VerdictOf(fast, "LM741A"), Verdict::SlewTooLow);
    for (const auto& fit : fast)
        EXPECT_NEAR(fit.slewNeeded, 2 * 3.141592653589793 * 1000 * 200, 1e-6 * fit.slewNeeded);
    // 50 V asks 0.31 V/µs: enough, but ±15 V leaves 13.5 V of swing.
    EXPECT_EQ(VerdictOf(FitOpAmps(p, 50, {Supply::Kind::Dual, 15}), "LM741A"),
              Verdict::SwingTooSmall);
    EXPECT_EQ(VerdictOf(FitOpAmps(p, 5, {Supply::Kind::Dual, 15}), "LM741A"), Verdict::Suitable);
}

TEST(FitOpAmps, ListsSuitablePartsFirstThenBySmallestShift) {
    const auto fits = FitOpAmps(WorkedExample, 1, {Supply::Kind::Dual, 12});
    ASSERT_EQ(fits.size(), analysis::OpAmpCatalogue().size());
    bool suitable = true;
    double previous = 0;
    for (const auto& fit : fits) {
        SCOPED_TRACE(fit.opAmp->part);
        if (fit.verdict != Verdict::Suitable) {
            if (suitable)
                previous = 0;
            suitable = false;
        } else {
            EXPECT_TRUE(suitable) << "a suitable part after an unsuitable one";
            EXPECT_LE(fit.largestShift, analysis::SuitableShift);
        }
        if (std::isnan(fit.largestShift)) {
            previous = INFINITY;
            continue;
        }
        EXPECT_GE(fit.largestShift, previous);
        previous = fit.largestShift;
        // A faster op-amp moves the figures less: the shifts fall with the GBW.
        EXPECT_LT(fit.foShift, 0);
    }
}

}  // namespace
