// The plot of the worked example: the frequency axis from fo/100 to fo·100 with its decades,
// the gain and phase axes, the marks of fo and the −3 dB points at their places, the curves
// inside their frames; and the data table for screen readers.
#include "analysis/plot.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

const analysis::Request worked{u"20", u"100", u"1000", u"1E-8", u"1E-8"};
const analysis::Panel panel = std::get<analysis::Panel>(analysis::Analyse(worked));

// The x and y pairs of a path of M and L commands.
std::vector<std::pair<double, double>> Points(const std::string& d) {
    std::vector<std::pair<double, double>> points;
    const char* p = d.data();
    const char* end = p + d.size();
    while (p < end) {
        EXPECT_TRUE(*p == 'M' || *p == 'L') << *p;
        double x = 0, y = 0;
        p = std::from_chars(p + 1, end, x).ptr;
        EXPECT_EQ(*p, ' ');
        p = std::from_chars(p + 1, end, y).ptr;
        points.emplace_back(x, y);
    }
    return points;
}

TEST(PlotOf, TheFrequencyAxisHasTheDecadesAndTheMinorTicks) {
    const analysis::Plot plot = analysis::PlotOf(panel, {480}, u',');
    EXPECT_EQ(plot.width, 480);
    EXPECT_NEAR(plot.fStart / 10, 1, 1e-9);
    EXPECT_NEAR(plot.fStop / 100000, 1, 1e-9);
    std::vector<std::u16string> labels;
    std::vector<double> places;
    for (const auto& tick : plot.frequencyTicks)
        if (!tick.label.empty()) {
            labels.push_back(tick.label);
            places.push_back(tick.at);
        }
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"10 Hz", u"100 Hz", u"1 kHz", u"10 kHz",
                                                   u"100 kHz"}));
    // Four decades over the frame's width 480 − 48 − 24, a quarter each.
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_NEAR(places[i], 48 + 102 * i, 1e-6);
    EXPECT_EQ(plot.frequencyTicks.size(), 37u);  // 4 decades of 9, and 100 kHz
    // 2 × 10 Hz lies log10(2) of a decade along.
    EXPECT_NEAR(plot.frequencyTicks[1].at, 48 + 102 * std::log10(2.0), 1e-6);
}

TEST(PlotOf, AxesMarksAndCurves) {
    const analysis::Plot plot = analysis::PlotOf(panel, {480}, u',');
    EXPECT_EQ(plot.gain.min, -60);
    EXPECT_EQ(plot.gain.max, 40);
    std::vector<std::u16string> gainLabels, phaseLabels;
    for (const auto& tick : plot.gain.ticks)
        gainLabels.push_back(tick.label);
    for (const auto& tick : plot.phase.ticks)
        phaseLabels.push_back(tick.label);
    EXPECT_EQ(gainLabels, (std::vector<std::u16string>{u"\u221260", u"\u221240", u"\u221220",
                                                       u"0", u"20", u"40"}));
    EXPECT_EQ(phaseLabels,
              (std::vector<std::u16string>{u"\u2212270", u"\u2212180", u"\u221290"}));
    EXPECT_EQ(plot.phase.ticks.front().at, plot.phase.top + plot.phase.height);

    // fo in the middle of the four decades; the −3 dB points at log10(951.25/10) and
    // log10(1051.25/10) decades; the level 3.01 dB under 20 dB on a 100 dB frame.
    EXPECT_NEAR(plot.foX, 48 + 204, 1e-6);
    EXPECT_NEAR(plot.lowX, 48 + 102 * std::log10(95.1249), 1e-3);
    EXPECT_NEAR(plot.highX, 48 + 102 * std::log10(105.1249), 1e-3);
    EXPECT_NEAR(plot.levelY, 20 + 160 * (40 - 16.9897) / 100, 1e-3);
    EXPECT_EQ(plot.foLabel, u"fo = 1,00 kHz");
    EXPECT_EQ(plot.lowLabel, u"\u22123 dB a 951 Hz");
    EXPECT_EQ(plot.highLabel, u"\u22123 dB a 1,05 kHz");

    const auto gain = Points(plot.ideal.gain);
    ASSERT_GT(gain.size(), 600u);
    EXPECT_EQ(gain.front().first, 48);
    EXPECT_EQ(gain.back().first, 456);
    double highest = 1e9;
    for (const auto& [x, y] : gain) {
        EXPECT_GE(y, plot.gain.top);
        EXPECT_LE(y, plot.gain.top + plot.gain.height);
        highest = std::min(highest, y);
    }
    // The peak, 20 dB, is a point of the curve.
    EXPECT_NEAR(highest, 20 + 160 * 20.0 / 100, 0.01);
    for (const auto& [x, y] : Points(plot.ideal.phase)) {
        EXPECT_GE(y, plot.phase.top);
        EXPECT_LE(y, plot.phase.top + plot.phase.height);
    }
    EXPECT_FALSE(plot.series.gain.empty());
    EXPECT_TRUE(plot.opAmp.gain.empty());
}

TEST(PlotOf, TheSinglePoleCurveAndTheWidth) {
    const analysis::Plot plot = analysis::PlotOf(panel, {300, analysis::SinglePole(1e5)}, u',');
    EXPECT_EQ(plot.width, 300);
    ASSERT_FALSE(plot.opAmp.phase.empty());
    // Past its GBW the op-amp turns the phase further than −270°: the axis takes it in.
    EXPECT_LE(plot.phase.min, -360);
    EXPECT_EQ(Points(plot.opAmp.gain).back().first, 300 - 24);
    EXPECT_EQ(analysis::PlotOf(panel, {100}, u',').width, 280);
    // Each curve named as the legend names it; the axis and the level mark titled.
    EXPECT_EQ(plot.ideal.name, u"Valori calcolati");
    EXPECT_EQ(plot.series.name, u"Serie E24");
    EXPECT_EQ(plot.opAmp.name, u"Serie E24 con l\u2019operazionale a polo singolo, GBW 100 kHz");
    EXPECT_EQ(plot.frequencyTitle, u"Frequenza");
    EXPECT_EQ(plot.levelLabel, u"\u22123 dB");
}

TEST(PlotTable, HalfDecadesAndTheBandEdges) {
    const analysis::TextTable table = analysis::PlotTable(panel, analysis::IdealOpAmp, u',');
    EXPECT_EQ(table.caption, u"Dati del grafico");
    ASSERT_EQ(table.head.size(), 5u);
    ASSERT_EQ(table.rows.size(), 11u);
    std::vector<std::u16string> frequencies;
    for (const auto& row : table.rows)
        frequencies.push_back(row[0]);
    EXPECT_EQ(frequencies,
              (std::vector<std::u16string>{u"10,0 Hz", u"31,6 Hz", u"100 Hz", u"316 Hz",
                                           u"951 Hz", u"1,00 kHz", u"1,05 kHz", u"3,16 kHz",
                                           u"10,0 kHz", u"31,6 kHz", u"100 kHz"}));
    EXPECT_EQ(table.rows[5], (std::vector<std::u16string>{u"1,00 kHz", u"20,0 dB", u"20,2 dB",
                                                          u"\u2212180,0\u00b0",
                                                          u"\u2212189,4\u00b0"}));
    EXPECT_EQ(table.rows[4][1], u"17,0 dB");
    EXPECT_EQ(analysis::PlotTable(panel, analysis::SinglePole(1e6), u',').head.size(), 7u);
}

TEST(SvgNumber, TwoDecimalsAtMost) {
    EXPECT_EQ(analysis::SvgNumber(52), "52");
    EXPECT_EQ(analysis::SvgNumber(120.349), "120.35");
    EXPECT_EQ(analysis::SvgNumber(0.1), "0.1");
    EXPECT_EQ(analysis::SvgNumber(-0.001), "0");
}

}  // namespace
