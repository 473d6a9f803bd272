// The library's netlists run by ngspice: its .meas results against the library's fo, B and A
// for a grid of designs with the ideal and the single-pole op-amp, |H| and the phase along a
// sweep, the GBW needed at its edge, the worst-case corners, and every row of the best
// combinations the panel shows.
#include "analysis/analysis.h"
#include "tests/analysis/netlist_of.h"
#include "analysis/combination_panel.h"
#include "analysis/supply_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <ostream>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using analysis::OpAmp;
using analysis::Parts;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// ngspice in batch mode on several netlists at once: each deck is written beside its output,
// all are started, then all are waited for.
class Ngspice {
public:
    struct Run {
        std::string output;   // what ngspice printed
        std::string failure;  // empty when it ran and ended well
    };

    static std::vector<Run> RunAll(const std::vector<std::string>& decks, const std::string& name) {
        const fs::path folder = "analysis_runs";
        fs::create_directories(folder);
        std::vector<Run> runs(decks.size());
        std::vector<pid_t> pids(decks.size(), -1);
        std::string program = PASSABANDA_NGSPICE;
        for (std::size_t i = 0; i < decks.size(); ++i) {
            const std::string stem = name + "_" + std::to_string(i);
            const fs::path deck = folder / (stem + ".cir");
            std::ofstream(deck, std::ios::binary) << decks[i];
            if (program.empty()) {
                runs[i].failure = "ngspice not found";
                continue;
            }
            const fs::path out = folder / (stem + ".out");
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
            std::string batch = "-b", path = deck.string();
            char* argv[] = {program.data(), batch.data(), path.data(), nullptr};
            const int spawned = posix_spawn(&pids[i], program.c_str(), &actions, nullptr, argv,
                                            environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0) {
                pids[i] = -1;
                runs[i].failure = "cannot start " + program + ": " +
                                  std::generic_category().message(spawned);
            }
        }
        for (std::size_t i = 0; i < decks.size(); ++i) {
            if (pids[i] < 0)
                continue;
            int status = 0;
            while (waitpid(pids[i], &status, 0) < 0 && errno == EINTR) {
            }
            runs[i].output = ReadFile(folder / (name + "_" + std::to_string(i) + ".out"));
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                runs[i].failure = "ngspice failed on deck " + std::to_string(i) + ":\n" +
                                  decks[i] + runs[i].output;
        }
        return runs;
    }
};

// The name of the running test, fit for a file name.
std::string RunName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

double Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    double value = NAN;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "name = value" lines of the first block of measurements that ngspice prints.
std::map<std::string, double> Measurements(const std::string& output) {
    std::map<std::string, double> found;
    std::size_t at = output.find("Measurements for AC Analysis");
    while (at != std::string::npos && at < output.size()) {
        const std::size_t end = output.find('\n', at);
        const std::string line = output.substr(at, end == std::string::npos ? end : end - at);
        at = end == std::string::npos ? end : end + 1;
        const std::size_t equals = line.find('=');
        const std::size_t name = line.find_first_not_of(' ');
        if (equals == std::string::npos || name == std::string::npos)
            continue;
        const std::string key = line.substr(name, line.find(' ', name) - name);
        if (!found.contains(key))
            found[key] = Number(std::string_view(line).substr(equals + 1));
    }
    return found;
}

struct Measured {
    double gain, fLow, fHigh, B, fo;
    std::string failure;
};

Measured Measure(const Ngspice::Run& run) {
    if (!run.failure.empty())
        return {0, 0, 0, 0, 0, run.failure};
    const auto m = Measurements(run.output);
    for (const char* key : {"gain", "flow", "fhigh", "bw", "fo"}) {
        if (!m.contains(key))
            return {0, 0, 0, 0, 0, std::string("no measurement ") + key + " in:\n" + run.output};
    }
    return {m.at("gain"), m.at("flow"), m.at("fhigh"), m.at("bw"), m.at("fo"), {}};
}

// The five rows' relative agreement of what ngspice measured with the library's response.
void ExpectAgreement(const Measured& m, const analysis::Response& r, double relative) {
    ASSERT_TRUE(m.failure.empty()) << m.failure;
    EXPECT_NEAR(m.gain / r.gain, 1, relative) << "gain";
    EXPECT_NEAR(m.fLow / r.fLow, 1, relative) << "fLow";
    EXPECT_NEAR(m.fHigh / r.fHigh, 1, relative) << "fHigh";
    EXPECT_NEAR(m.B / r.B, 1, relative) << "B";
    EXPECT_NEAR(m.fo / r.fo, 1, relative) << "fo";
}

// The deck with its .meas lines taken out and a control block that prints |H| and the phase
// of each point of the sweep to 17 digits.
std::string PrintingDeck(const std::string& netlist) {
    std::string deck;
    std::size_t at = 0;
    while (at < netlist.size()) {
        const std::size_t end = netlist.find('\n', at) + 1;
        const std::string_view line(netlist.data() + at, end - at);
        if (line == ".end\n")
            deck += ".control\nset numdgt=17\nrun\nprint vm(out) vp(out)\nquit 0\n.endc\n";
        if (!line.starts_with(".meas"))
            deck += line;
        at = end;
    }
    return deck;
}

struct Point {
    double f, magnitude, phase;  // Hz, |H|, radians
};

std::vector<Point> PrintedPoints(const std::string& output) {
    std::vector<Point> points;
    std::size_t at = 0;
    while (at < output.size()) {
        std::size_t end = output.find('\n', at);
        if (end == std::string::npos)
            end = output.size();
        const std::string_view line(output.data() + at, end - at);
        at = end + 1;
        if (line.empty() || line[0] < '0' || line[0] > '9')
            continue;
        double values[4];
        const char* p = line.data();
        const char* last = line.data() + line.size();
        bool complete = true;
        for (double& v : values) {
            while (p < last && (*p == ' ' || *p == '\t'))
                ++p;
            const auto [next, error] = std::from_chars(p, last, v);
            if (error != std::errc()) {
                complete = false;
                break;
            }
            p = next;
        }
        if (complete)
            points.push_back({values[1], values[2], values[3]});
    }
    return points;
}

void ExpectCurve(const Ngspice::Run& run, const Parts& parts, const OpAmp& op) {
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    const std::vector<Point> points = PrintedPoints(run.output);
    ASSERT_GE(points.size(), 1000u) << run.output;
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << "f " << p.f);
        EXPECT_NEAR(p.magnitude / analysis::Magnitude(parts, p.f, op), 1, 2e-5);
        double difference = p.phase * (180 / std::numbers::pi) -
                            analysis::PhaseDegrees(parts, p.f, op);
        difference = std::remainder(difference, 360.0);
        EXPECT_NEAR(difference, 0, 2e-3);
    }
}

// A design of the grid: A [dB], Q, fo [Hz], C2/C1, with C1 chosen by decade of fo.
struct Design {
    double A, Q, fo, ratio;
};

std::string Name(double value) {
    char buffer[32];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    std::replace(text.begin(), text.end(), '.', 'p');
    std::replace(text.begin(), text.end(), '+', '_');
    std::replace(text.begin(), text.end(), '-', 'm');
    return text;
}

std::string DesignName(const Design& d) {
    return "A" + Name(d.A) + "_Q" + Name(d.Q) + "_fo" + Name(d.fo) +
           (d.ratio == 1 ? "_C2isC1" : "_C2is1p2C1");
}

void PrintTo(const Design& d, std::ostream* os) { *os << DesignName(d); }

// The parts Calcola gives, or false when it asks for a negative R2.
bool PartsOf(const Design& d, Parts& parts) {
    const double C1 = d.fo <= 1 ? 1e-6 : d.fo <= 1000 ? 1e-8 : 1e-10;
    const auto r = design::DimensionResistors(d.A, d.fo / d.Q, d.fo, C1, C1 * d.ratio);
    if (!std::holds_alternative<design::Resistors>(r))
        return false;
    const auto& values = std::get<design::Resistors>(r);
    parts = {values.r1, values.r2, values.r3, C1, C1 * d.ratio};
    return true;
}

// The designs of the grid that can be built: those for which Calcola gives a positive R2.
std::vector<Design> Grid() {
    std::vector<Design> grid;
    Parts parts;
    for (const double A : {0.0, 6.0, 20.0, 40.0})
        for (const double Q : {0.5, 0.8, 2.0, 10.0, 50.0})
            for (const double fo : {1.0, 1e3, 1e5})
                for (const double ratio : {1.0, 1.2})
                    if (const Design d{A, Q, fo, ratio}; PartsOf(d, parts))
                        grid.push_back(d);
    return grid;
}

enum class Model { Ideal, SinglePole };

void PrintTo(Model model, std::ostream* os) {
    *os << (model == Model::Ideal ? "ideal" : "single-pole");
}

// The single-pole op-amp of the grid: a GBW of 20 times the noise gain at fo times fo, which
// moves the band by a few per cent.
OpAmp OpAmpOf(Model model, const Parts& parts) {
    if (model == Model::Ideal)
        return analysis::IdealOpAmp;
    return analysis::SinglePole(20 * analysis::NoiseGainAtFo(parts) *
                                analysis::IdealResponse(parts).fo);
}

class SpiceGrid : public testing::TestWithParam<std::tuple<Design, Model>> {};

TEST_P(SpiceGrid, MeasuresTheLibrarysResponseAndCurve) {
    const auto [d, model] = GetParam();
    Parts parts;
    ASSERT_TRUE(PartsOf(d, parts));
    const OpAmp op = OpAmpOf(model, parts);
    const analysis::Response r = analysis::ResponseOf(parts, op);
    const std::string netlist = analysis_test::NetlistOf(parts, op);
    const auto runs = Ngspice::RunAll({netlist, PrintingDeck(netlist)}, RunName());
    ExpectAgreement(Measure(runs[0]), r, 1e-4);
    ExpectCurve(runs[1], parts, op);
    if (model == Model::SinglePole) {
        // The model moves the band: the agreement is not the ideal response's by chance.
        const analysis::Response ideal = analysis::IdealResponse(parts);
        EXPECT_GT(std::abs(r.fo / ideal.fo - 1) + std::abs(r.gain / ideal.gain - 1), 1e-3);
    }
}

std::string GridName(const testing::TestParamInfo<std::tuple<Design, Model>>& info) {
    return DesignName(std::get<0>(info.param)) +
           (std::get<1>(info.param) == Model::Ideal ? "_ideal" : "_single_pole");
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceGrid,
                         testing::Combine(testing::ValuesIn(Grid()),
                                          testing::Values(Model::Ideal, Model::SinglePole)),
                         GridName);

// The designs whose combinations ngspice measures: every row shown, the nearest values too.
std::vector<Design> CombinationGrid() {
    std::vector<Design> grid;
    Parts parts;
    for (const double A : {0.0, 20.0, 40.0})
        for (const double Q : {0.8, 10.0, 50.0})
            for (const double fo : {1.0, 1e3, 1e5})
                if (const Design d{A, Q, fo, 1.0}; PartsOf(d, parts))
                    grid.push_back(d);
    return grid;
}

class SpiceCombinations : public testing::TestWithParam<Design> {};

// Each row states fo and B in % and A in dB from what was asked: ngspice measures those figures
// on the row's own netlist.
TEST_P(SpiceCombinations, MeasureWhatEachRowStates) {
    const Design d = GetParam();
    Parts computed;
    ASSERT_TRUE(PartsOf(d, computed));
    const double gain = std::pow(10, d.A / 20);
    const analysis::Asked asked{d.A, d.fo / d.Q, d.fo, d.Q, gain, computed.C1, computed.C2};
    const analysis::Offered o =
        analysis::Offer(analysis::Subject::Design, asked, computed, {}, 0);
    std::vector<analysis::Combination> rows = o.search.best;
    ASSERT_EQ(rows.size(), 5u);
    rows.push_back(o.nearest);
    std::vector<std::string> decks;
    for (const auto& row : rows)
        decks.push_back(analysis_test::NetlistOf(row.parts));
    const auto runs = Ngspice::RunAll(decks, RunName());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(decks[i]);
        const Measured m = Measure(runs[i]);
        ASSERT_TRUE(m.failure.empty()) << m.failure;
        const analysis::Combination& row = rows[i];
        EXPECT_NEAR(m.fo / (d.fo * (1 + row.foPercent / 100)), 1, 1e-4) << "fo";
        EXPECT_NEAR(m.B / (asked.B * (1 + row.bPercent / 100)), 1, 1e-4) << "B";
        EXPECT_NEAR(m.gain / (gain * std::pow(10, row.gainDb / 20)), 1, 1e-4) << "A";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceCombinations, testing::ValuesIn(CombinationGrid()),
                         [](const testing::TestParamInfo<Design>& info) {
                             return DesignName(info.param);
                         });

// Parts given as a user writes them down: the panel's netlist of them, measured by ngspice, is
// what the panel says those parts give.
TEST(SpiceGivenParts, MeasuresWhatThePanelSaysOfThem) {
    const Parts given[] = {{16e3, 1e3, 390e3, 10e-9, 6.8e-9},
                           {4.7e3, 470, 100e3, 100e-9, 47e-9},
                           {1e6, 2.2e3, 10e6, 1e-9, 2.2e-9},
                           {100, 100e3, 220, 1e-6, 1e-6}};
    std::vector<std::string> decks;
    std::vector<analysis::Response> responses;
    for (const Parts& p : given) {
        const auto answer = analysis::AnalyseGivenParts(p, {}, 0);
        ASSERT_TRUE(std::holds_alternative<analysis::Offered>(answer));
        const analysis::Panel& panel = std::get<analysis::Offered>(answer).panel;
        decks.push_back(panel.netlist);
        // Asked what they give: the ideal response of the parts themselves.
        EXPECT_NEAR(panel.asked.fo / panel.ideal.fo, 1, 1e-12);
        responses.push_back(panel.ideal);
    }
    const auto runs = Ngspice::RunAll(decks, RunName());
    for (std::size_t i = 0; i < decks.size(); ++i) {
        SCOPED_TRACE(decks[i]);
        ExpectAgreement(Measure(runs[i]), responses[i], 1e-4);
    }
}

class SpiceHighQ : public testing::TestWithParam<double> {};

// At a high Q the nearest E24 parts move fo by more than B: the sweep follows the parts
// written, and the ideal op-amp's gain follows the noise gain, so ngspice measures the
// series circuit's fo, B and gain as the panel states them.
TEST_P(SpiceHighQ, MeasuresTheSeriesCircuitOfThePanel) {
    const double Q = GetParam();
    Parts computed;
    ASSERT_TRUE(PartsOf({20, Q, 1e3, 1}, computed));
    const double values[] = {computed.R1, computed.R2, computed.R3, computed.C1, computed.C2};
    double series[5];
    for (int i = 0; i < 5; ++i)
        series[i] = analysis::NearestStandard(values[i], analysis::Series::E24).nearest.value;
    const Parts parts{series[0], series[1], series[2], series[3], series[4]};
    const analysis::Response r = analysis::IdealResponse(parts);
    ASSERT_GT(std::abs(r.fo / analysis::IdealResponse(computed).fo - 1), 1 / Q);
    const std::string netlist = analysis_test::NetlistOf(parts);
    const auto runs = Ngspice::RunAll({netlist}, RunName());
    SCOPED_TRACE(netlist);
    ExpectAgreement(Measure(runs[0]), r, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceHighQ, testing::Values(1e3, 1e4, 1e6),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Q" + Name(info.param);
                         });

struct GbwCase {
    Design design;
    double fraction;
};

void PrintTo(const GbwCase& c, std::ostream* os) { *os << DesignName(c.design); }

class SpiceGbw : public testing::TestWithParam<GbwCase> {};

// At the GBW needed ngspice finds fo, B and A within the fraction (give or take the 2e-5 to
// which it measures them); at 0.8 times that GBW at least one of them further out.
TEST_P(SpiceGbw, KeepsTheBandWithinTheFractionAndNotBelowIt) {
    const GbwCase c = GetParam();
    Parts parts;
    ASSERT_TRUE(PartsOf(c.design, parts));
    const double gbw = analysis::GbwNeeded(parts, c.fraction);
    ASSERT_TRUE(std::isfinite(gbw));
    const analysis::Response ideal = analysis::IdealResponse(parts);
    const auto runs = Ngspice::RunAll({analysis_test::NetlistOf(parts, analysis::SinglePole(gbw)),
                                       analysis_test::NetlistOf(parts, analysis::SinglePole(0.8 * gbw))},
                                      RunName());
    double deviations[2];
    for (int i = 0; i < 2; ++i) {
        const Measured m = Measure(runs[i]);
        ASSERT_TRUE(m.failure.empty()) << m.failure;
        deviations[i] = std::max({std::abs(m.fo / ideal.fo - 1), std::abs(m.B / ideal.B - 1),
                                  std::abs(m.gain / ideal.gain - 1)});
    }
    EXPECT_LE(deviations[0], c.fraction + 2e-5) << "GBW " << gbw;
    EXPECT_GT(deviations[1], c.fraction + 2e-5) << "GBW " << 0.8 * gbw;
}

const GbwCase gbwCases[] = {
    {{20, 10, 1e3, 1}, 0.01},   {{20, 10, 1e3, 1}, 0.05},  {{20, 10, 1e3, 1.2}, 0.01},
    {{0, 0.8, 1e3, 1}, 0.01},   {{6, 2, 1e5, 1.2}, 0.05},  {{40, 10, 1e5, 1}, 0.01},
    {{0, 2, 1, 1}, 0.05},
};

std::string GbwName(const testing::TestParamInfo<GbwCase>& info) {
    return DesignName(info.param.design) + "_within" + Name(info.param.fraction * 100) + "pc";
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceGbw, testing::ValuesIn(gbwCases), GbwName);

class SpiceCorners : public testing::TestWithParam<Design> {};

// ngspice on the 32 corners: its extremes are the library's worst case, and the Monte Carlo
// spread lies within them.
TEST_P(SpiceCorners, AreTheWorstCaseAndHoldTheMonteCarloSpread) {
    Parts parts;
    ASSERT_TRUE(PartsOf(GetParam(), parts));
    const analysis::Tolerances tolerances{0.01, 0.05};
    std::vector<std::string> decks;
    for (unsigned mask = 0; mask < 32; ++mask)
        decks.push_back(analysis_test::NetlistOf(analysis::Corner(parts, tolerances, mask)));
    const auto runs = Ngspice::RunAll(decks, RunName());
    analysis::Spread simulated{{INFINITY, -INFINITY}, {INFINITY, -INFINITY},
                               {INFINITY, -INFINITY}, {}};
    const auto widen = [](analysis::Range& range, double value) {
        range = {std::min(range.min, value), std::max(range.max, value)};
    };
    for (unsigned mask = 0; mask < 32; ++mask) {
        const Measured m = Measure(runs[mask]);
        ASSERT_TRUE(m.failure.empty()) << m.failure;
        widen(simulated.fo, m.fo);
        widen(simulated.B, m.B);
        widen(simulated.gain, m.gain);
    }
    const analysis::Spread w = analysis::WorstCase(parts, tolerances);
    const analysis::MonteCarloSpread mc = analysis::MonteCarlo(parts, tolerances);
    const struct {
        const char* name;
        analysis::Range simulated, worst, monteCarlo;
    } rows[] = {{"fo", simulated.fo, w.fo, mc.all.fo},
                {"B", simulated.B, w.B, mc.all.B},
                {"gain", simulated.gain, w.gain, mc.all.gain}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.simulated.min / row.worst.min, 1, 1e-4);
        EXPECT_NEAR(row.simulated.max / row.worst.max, 1, 1e-4);
        EXPECT_GE(row.monteCarlo.min, row.simulated.min * (1 - 1e-4));
        EXPECT_LE(row.monteCarlo.max, row.simulated.max * (1 + 1e-4));
    }
}

const Design cornerDesigns[] = {{20, 10, 1e3, 1}, {0, 2, 1e5, 1.2}, {40, 50, 1, 1}};

std::string CornerName(const testing::TestParamInfo<Design>& info) {
    return DesignName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceCorners, testing::ValuesIn(cornerDesigns), CornerName);

}  // namespace

namespace {

// The panel of a design typed as in Calcola: A [dB], B, fo [Hz], C1 = C2 = 10 nF.
analysis::Panel PanelOf(std::u16string_view a, std::u16string_view b, std::u16string_view fo,
                        const analysis::Options& options = {}) {
    const auto answer = analysis::Analyse({a, b, fo, u"1E-8", u"1E-8", options});
    EXPECT_TRUE(std::holds_alternative<analysis::Panel>(answer));
    return std::get<analysis::Panel>(answer);
}

struct TypedDesign {
    const char* name;
    std::u16string_view a, b, fo;
};

const TypedDesign catalogueDesigns[] = {
    {"Q2", u"6", u"500", u"1000"},
    {"Q10", u"20", u"100", u"1000"},
    {"Q48", u"40", u"21", u"1000"},
};

class SpiceCatalogue : public testing::TestWithParam<TypedDesign> {};

// Each part of the catalogue with a GBW: ngspice's single-pole op-amp at its GBW and A0 moves
// fo, B and A from the ideal op-amp's as the panel's table says, to 1e-4.
TEST_P(SpiceCatalogue, MovesTheBandAsTheTableSays) {
    const analysis::Panel panel = PanelOf(GetParam().a, GetParam().b, GetParam().fo);
    std::vector<std::string> decks{analysis_test::NetlistOf(panel.series)};
    std::vector<const analysis::OpAmpFit*> fits;
    for (const auto& fit : panel.opAmps) {
        if (std::isnan(fit.opAmp->gbwMHz))
            continue;
        fits.push_back(&fit);
        decks.push_back(analysis_test::NetlistOf(
            panel.series, OpAmp{fit.opAmp->gbwMHz * 1e6, analysis::ModelA0}));
    }
    ASSERT_GE(fits.size(), 15u);
    const auto runs = Ngspice::RunAll(decks, RunName());
    const Measured ideal = Measure(runs[0]);
    ASSERT_TRUE(ideal.failure.empty()) << ideal.failure;
    for (std::size_t i = 0; i < fits.size(); ++i) {
        const analysis::OpAmpFit& fit = *fits[i];
        SCOPED_TRACE(fit.opAmp->part);
        const Measured m = Measure(runs[i + 1]);
        ASSERT_TRUE(m.failure.empty()) << m.failure;
        ASSERT_TRUE(std::isfinite(fit.largestShift));
        EXPECT_NEAR((m.fo / ideal.fo) / (1 + fit.foShift), 1, 1e-4) << "fo";
        EXPECT_NEAR((m.B / ideal.B) / (1 + fit.bShift), 1, 1e-4) << "B";
        EXPECT_NEAR((m.gain / ideal.gain) / (1 + fit.gainShift), 1, 1e-4) << "A";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceCatalogue, testing::ValuesIn(catalogueDesigns),
                         [](const testing::TestParamInfo<TypedDesign>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The lines of a deck without its sweep, measurements and end, then `tail`.
std::string DeckWith(const std::string& netlist, const std::string& tail) {
    std::string deck;
    std::size_t at = 0;
    while (at < netlist.size()) {
        const std::size_t end = netlist.find('\n', at) + 1;
        const std::string_view line(netlist.data() + at, end - at);
        if (!line.starts_with(".ac") && !line.starts_with(".meas") && !line.starts_with(".save") &&
            !line.starts_with(".end"))
            deck += line;
        at = end;
    }
    return deck + tail + ".end\n";
}

// The line of a deck that starts with `start`, replaced.
std::string Replaced(std::string deck, const std::string& start, const std::string& line) {
    const std::size_t at = deck.find("\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    if (at == std::string::npos)
        return deck;
    deck.replace(at + 1, deck.find('\n', at + 1) - at - 1, line);
    return deck;
}

// "key = value" as ngspice prints a measurement or a printed value; NaN when absent.
double Printed(const std::string& output, const std::string& key) {
    std::size_t at = 0;
    while ((at = output.find(key, at)) != std::string::npos) {
        const bool start = at == 0 || output[at - 1] == '\n' || output[at - 1] == ' ';
        std::size_t p = at + key.size();
        while (p < output.size() && output[p] == ' ')
            ++p;
        if (start && p < output.size() && output[p] == '=')
            return Number(std::string_view(output).substr(p + 1, 30));
        at += key.size();
    }
    return NAN;
}

analysis::Options OnSingleSupply(double volts) {
    analysis::Options options;
    options.supply = {analysis::Supply::Kind::Single, volts};
    return options;
}

class SpiceSingleSupply : public testing::TestWithParam<TypedDesign> {};

// The circuit on 9 V: the output biased at V/2 even with 10 nA into each input, the response
// into the load that of the dual supply's from fo/10 to 10·fo, the supply's ripple at fo no
// more than the panel states, and a sine at fo giving the output peak asked.
TEST_P(SpiceSingleSupply, BiasesResponseRejectionAndPeak) {
    const double volts = 9;
    const analysis::Panel single = PanelOf(GetParam().a, GetParam().b, GetParam().fo,
                                           OnSingleSupply(volts));
    const analysis::Panel dual = PanelOf(GetParam().a, GetParam().b, GetParam().fo);
    ASSERT_TRUE(single.circuit.single);
    const analysis::SingleSupplyParts& added = *single.circuit.single;
    const analysis::Response r = single.withSeries;
    const std::string fo = analysis::SpiceNumber(r.fo);
    const std::string sweep = ".ac dec 100 " + analysis::SpiceNumber(r.fo / 10) + " " +
                              analysis::SpiceNumber(10 * r.fo) + "\n";
    const auto printing = [](const std::string& node) {
        return ".control\nset numdgt=17\nrun\nprint vm(" + node + ") vp(" + node +
               ")\nquit 0\n.endc\n";
    };
    // A whole number of periods from 5·Q/(π·fo) on, then one more to measure.
    const double periods = std::ceil(5 * r.Q / std::numbers::pi);
    const double last = periods / r.fo, end = (periods + 1) / r.fo;
    const double amplitude = single.options.amplitude;
    std::string tran = Replaced(single.netlist, "Vin ",
                                "Vin in 0 SIN(0 " + analysis::SpiceNumber(amplitude / r.gain) +
                                    " " + fo + ")");
    const std::vector<std::string> decks{
        DeckWith(single.netlist,
                 "Ibp ref 0 DC 1e-8\nIbn inv 0 DC 1e-8\n.control\nop\nprint v(out)\nquit 0\n.endc\n"),
        DeckWith(single.netlist, sweep + printing("load")),
        DeckWith(dual.netlist, sweep + printing("out")),
        DeckWith(Replaced(Replaced(single.netlist, "Vin ", "Vin in 0 AC 0"), "Vcc ",
                          "Vcc vcc 0 DC 9 AC 1"),
                 ".ac lin 1 " + fo + " " + fo + "\n.control\nset numdgt=17\nrun\nprint vm(out)\n"
                 "quit 0\n.endc\n"),
        DeckWith(tran, ".tran " + analysis::SpiceNumber(1 / (400 * r.fo)) + " " +
                           analysis::SpiceNumber(end) + " 0 " +
                           analysis::SpiceNumber(1 / (200 * r.fo)) +
                           "\n.meas tran top MAX v(load) FROM=" + analysis::SpiceNumber(last) +
                           " TO=" + analysis::SpiceNumber(end) +
                           "\n.meas tran bottom MIN v(load) FROM=" + analysis::SpiceNumber(last) +
                           " TO=" + analysis::SpiceNumber(end) + "\n"),
    };
    const auto runs = Ngspice::RunAll(decks, RunName());
    for (const auto& run : runs)
        ASSERT_TRUE(run.failure.empty()) << run.failure;

    EXPECT_NEAR(Printed(runs[0].output, "v(out)") / (volts / 2), 1, 0.01) << runs[0].output;

    const auto load = PrintedPoints(runs[1].output), out = PrintedPoints(runs[2].output);
    ASSERT_EQ(load.size(), out.size());
    ASSERT_GE(load.size(), 200u);
    for (std::size_t i = 0; i < load.size(); ++i)
        EXPECT_NEAR(20 * std::log10(load[i].magnitude / out[i].magnitude), 0, 0.05)
            << "f " << load[i].f;

    const double ripple = Printed(runs[3].output, "vm(out)");
    EXPECT_LE(20 * std::log10(ripple), analysis::StatedRejectionDb(added)) << runs[3].output;
    EXPECT_NEAR(ripple / added.rejection, 1, 1e-3);

    const double top = Printed(runs[4].output, "top"), bottom = Printed(runs[4].output, "bottom");
    EXPECT_NEAR((top - bottom) / 2 / amplitude, 1, 0.01) << runs[4].output;
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceSingleSupply, testing::ValuesIn(catalogueDesigns),
                         [](const testing::TestParamInfo<TypedDesign>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The circuit as built runs as analysed: parts given as typed (R1 = 5.23k, not 5,1 kΩ), and a
// quad op-amp taken, on one supply, with its three unused units as followers.
TEST(SpiceBenchCircuit, MeasuresThePartsGivenAndThePartTaken) {
    const auto read = analysis::ReadGivenParts({u"5.23k", u"820", u"330k", u"10n", u"10n"}, u'.');
    ASSERT_TRUE(std::holds_alternative<Parts>(read));
    const auto given = analysis::AnalyseGivenParts(std::get<Parts>(read), {}, 0);
    ASSERT_TRUE(std::holds_alternative<analysis::Offered>(given));
    const analysis::Panel& typed = std::get<analysis::Offered>(given).panel;
    ASSERT_NE(typed.netlist.find("\nR1 in mid 5230\n"), std::string::npos) << typed.netlist;

    analysis::Options options = OnSingleSupply(9);
    for (const auto& op : analysis::OpAmpCatalogue())
        if (op.part == "TL074")
            options.opAmpPart = &op;
    ASSERT_TRUE(options.opAmpPart);
    const analysis::Panel quad = PanelOf(u"20", u"100", u"1000", options);
    ASSERT_NE(quad.netlist.find("\nEu1d u1d 0 ref u1d"), std::string::npos) << quad.netlist;

    const auto runs = Ngspice::RunAll({typed.netlist, quad.netlist}, RunName());
    ExpectAgreement(Measure(runs[0]), typed.withSeries, 1e-4);
    ExpectAgreement(Measure(runs[1]), quad.withOpAmp, 1e-4);
}

}  // namespace
