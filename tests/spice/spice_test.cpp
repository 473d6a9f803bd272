// The designs put into a circuit simulator: ngspice runs an AC analysis of the multiple-feedback
// band-pass at fo and at its two −3 dB frequencies, once with the resistors as computed and
// once with the five-digit texts that Calcola shows, read back.
#include "design/design.h"
#include "tests/window/messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The five entry texts of a design, as a user would type them.
struct Entries {
    std::string name;
    std::u16string a, b, fo, c1, c2;
};

// Test names say which design ran; the texts are in the netlist.
void PrintTo(const Entries& e, std::ostream* os) { *os << e.name; }

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// The shortest text that reads back as the value, without exponent: "+" is no entry character.
std::string Shortest(double value) {
    char buffer[400];
    return {buffer,
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr};
}

// 17 significant digits: the double itself, whatever the locale.
std::string Exact(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value,
                                  std::chars_format::general, 17)
                        .ptr};
}

// A test name from a number: "-" and "." are not allowed in it.
std::string NamePart(double value) {
    std::string text = Shortest(value);
    for (char& c : text) {
        if (c == '-')
            c = 'm';
        else if (c == '.')
            c = 'p';
    }
    return text;
}

// A from −6 to 50 dB, Q from 0.7 to 30, fo from 10 Hz to 200 kHz with a C1 that keeps the
// resistors between about 100 Ω and 1 MΩ, C2 = C1 and C2 = 1.2·C1.
std::vector<Entries> Grid() {
    struct Capacitors {
        double fo;
        std::u16string_view c1, c2larger;
    };
    const Capacitors bands[] = {
        {10, u"1E-6", u"1.2E-6"},
        {1000, u"1E-8", u"1.2E-8"},
        {200000, u"5E-11", u"6E-11"},
    };
    std::vector<Entries> grid;
    for (const double A : {-6.0, 0.0, 6.0, 20.0, 40.0, 50.0}) {
        for (const double Q : {0.7, 2.0, 10.0, 30.0}) {
            for (const Capacitors& band : bands) {
                for (const bool larger : {false, true}) {
                    grid.push_back({"A" + NamePart(A) + "_Q" + NamePart(Q) + "_fo" +
                                        NamePart(band.fo) + (larger ? "_C2is1p2C1" : "_C2isC1"),
                                    Widen(Shortest(A)), Widen(Shortest(band.fo / Q)),
                                    Widen(Shortest(band.fo)), std::u16string(band.c1),
                                    std::u16string(larger ? band.c2larger : band.c1)});
                }
            }
        }
    }
    return grid;
}

const Entries workedExamples[] = {
    {"A20_B100_fo1000_C2isC1", u"20", u"100", u"1000", u"1E-8", u"1E-8"},
    {"A20_B100_fo1000_C2is1p2C1", u"20", u"100", u"1000", u"1E-8", u"1.2E-8"},
    {"A0_B100_fo1000_C2isC1", u"0", u"100", u"1000", u"1E-8", u"1E-8"},
    {"A60_B10_fo1000_C2isC1", u"60", u"10", u"1000", u"1E-8", u"1E-8"},
};

// What a design asks for, read as the design commands read it.
struct Asked {
    double A, Av, Q, fo, B, C1, C2;
};

Asked Ask(const Entries& e) {
    const double A = design::ReadNumber(e.a);
    const double fo = design::ReadNumber(e.fo);
    const double B = design::ReadNumber(e.b);
    return {A, std::pow(10.0, A / 20), fo / B, fo, B, design::ReadNumber(e.c1),
            design::ReadNumber(e.c2)};
}

struct Circuit {
    double R1, R2, R3, C1, C2;
};

// Centre gain, centre frequency and −3 dB bandwidth of H(s) for the parts as they are.
struct Response {
    double gain, centre, bandwidth;
};

Response ClosedForms(const Circuit& c) {
    const double twoPi = 2 * std::numbers::pi;
    return {c.R3 * c.C2 / (c.R1 * (c.C1 + c.C2)),
            std::sqrt((1 / c.R1 + 1 / c.R2) / (c.R3 * c.C1 * c.C2)) / twoPi,
            (c.C1 + c.C2) / (c.R3 * c.C1 * c.C2) / twoPi};
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs "ngspice -b netlist" with its output into files beside the netlist; empty when it ran
// and ended well, else why not, in ngspice's own words where it had any.
std::string RunNgspice(const fs::path& netlist, const fs::path& output, const fs::path& errors) {
    std::string program = PASSABANDA_NGSPICE;
    if (program.empty())
        return "ngspice not found";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::string batch = "-b";
    std::string path = netlist.string();
    char* argv[] = {program.data(), batch.data(), path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return "ngspice not found: " + program + ": " + std::generic_category().message(spawned);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return "waiting for ngspice: " + std::generic_category().message(errno);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = WIFEXITED(status)
                                    ? "exit status " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status));
        return "ngspice failed (" + how + ") on " + path + ":\n" + ReadFile(errors) +
               ReadFile(output);
    }
    return {};
}

struct Measurement {
    std::vector<double> magnitudes;  // |v(out)| for the 1 V source: |H| at each frequency
    std::string failure;
};

// One AC analysis per frequency of the circuit: Vi – R1 – node; R2 node–ground; C1 node–out;
// C2 node–inverting input; R3 inverting input–out; an op-amp of gain 1e9 with its
// non-inverting input grounded.
Measurement Simulate(const Circuit& c, const std::vector<double>& frequencies,
                     const std::string& run) {
    std::string netlist = "multiple-feedback band-pass " + run + "\n" +
                          "Vi in 0 DC 0 AC 1\n"
                          "R1 in node " + Exact(c.R1) + "\n" +
                          "R2 node 0 " + Exact(c.R2) + "\n" +
                          "C1 node out " + Exact(c.C1) + "\n" +
                          "C2 node inv " + Exact(c.C2) + "\n" +
                          "R3 inv out " + Exact(c.R3) + "\n" +
                          "E1 out 0 0 inv 1e9\n"
                          ".control\n"
                          "set numdgt=17\n";
    for (const double f : frequencies)
        netlist += "ac lin 1 " + Exact(f) + " " + Exact(f) + "\nprint vm(out)\n";
    netlist += "quit 0\n.endc\n.end\n";

    const fs::path folder = "ngspice_runs";
    fs::create_directories(folder);
    const fs::path circuit = folder / (run + ".cir");
    std::ofstream(circuit, std::ios::binary) << netlist;

    Measurement m;
    const fs::path output = folder / (run + ".out");
    m.failure = RunNgspice(circuit, output, folder / (run + ".err"));
    if (!m.failure.empty())
        return m;
    const std::string printed = ReadFile(output);
    constexpr std::string_view key = "vm(out) = ";
    for (std::size_t at = printed.find(key); at != std::string::npos;
         at = printed.find(key, at + key.size())) {
        const char* first = printed.data() + at + key.size();
        double value = 0;
        if (std::from_chars(first, printed.data() + printed.size(), value).ec == std::errc())
            m.magnitudes.push_back(value);
    }
    if (m.magnitudes.size() != frequencies.size())
        m.failure = "ngspice printed " + std::to_string(m.magnitudes.size()) + " values for " +
                    std::to_string(frequencies.size()) + " frequencies:\n" + printed +
                    ReadFile(folder / (run + ".err"));
    return m;
}

// |H| is Av at fo and Av/√2 at the exact −3 dB frequencies fo·(√(1 + 1/(4Q²)) ± 1/(2Q)).
void ExpectBandPass(const Circuit& c, double Av, double fo, double Q, const std::string& run) {
    const double half = 1 / (2 * Q);
    const double root = std::sqrt(1 + half * half);
    const std::vector<double> frequencies = {fo, fo * (root - half), fo * (root + half)};
    const Measurement m = Simulate(c, frequencies, run);
    ASSERT_TRUE(m.failure.empty()) << m.failure;
    EXPECT_NEAR(m.magnitudes[0] / Av, 1.0, 1e-4) << "|H| at fo " << frequencies[0];
    EXPECT_NEAR(m.magnitudes[1] * std::numbers::sqrt2 / Av, 1.0, 1e-4)
        << "|H|·√2 at f- " << frequencies[1];
    EXPECT_NEAR(m.magnitudes[2] * std::numbers::sqrt2 / Av, 1.0, 1e-4)
        << "|H|·√2 at f+ " << frequencies[2];
}

const std::u16string negativeR2 = cases::Utf16(expected::MessageOf("R2 negative"));

// A design is refused exactly when it needs a negative R2: Q²·(C1 + C2) ≤ Av·C1.
template <typename Result>
bool Refused(const Asked& d, const Result& result) {
    const bool needsNegativeR2 = d.Q * d.Q * (d.C1 + d.C2) <= d.Av * d.C1;
    if (const auto* message = std::get_if<design::Message>(&result)) {
        EXPECT_TRUE(needsNegativeR2) << testing::PrintToString(message->text);
        EXPECT_EQ(message->text, negativeR2);
        return true;
    }
    EXPECT_FALSE(needsNegativeR2) << "a design that needs a negative R2 was accepted";
    return false;
}

// The name of the running test, fit for a file name.
std::string RunName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return name;
}

// "159.15E+02" back to a double: ReadNumber takes no "+", so the exponent's "+" goes.
double ReadResult(std::u16string text) {
    if (const std::size_t plus = text.find(u'+'); plus != std::u16string::npos)
        text.erase(plus, 1);
    return design::ReadNumber(text);
}

class SpiceDesign : public testing::TestWithParam<Entries> {};

TEST_P(SpiceDesign, ComputedResistorsGiveGainAndBand) {
    const Asked d = Ask(GetParam());
    const auto result = design::DimensionResistors(d.A, d.B, d.fo, d.C1, d.C2);
    if (Refused(d, result))
        return;
    const auto [R1, R2, R3] = std::get<design::Resistors>(result);
    ExpectBandPass({R1, R2, R3, d.C1, d.C2}, d.Av, d.fo, d.Q, RunName());
}

// The closed forms of the rounded circuit are proven by the simulator before they are trusted
// to stay within 0.05 % of the design.
TEST_P(SpiceDesign, ShownResistorsStayWithinTolerance) {
    const Entries& e = GetParam();
    const Asked d = Ask(e);
    const auto result = design::ResistorDesign(e.a, e.b, e.fo, e.c1, e.c2, u'.');
    if (Refused(d, result))
        return;
    const auto& texts = std::get<design::ResistorTexts>(result);
    const Circuit shown{ReadResult(texts.r1), ReadResult(texts.r2), ReadResult(texts.r3), d.C1,
                        d.C2};
    const Response r = ClosedForms(shown);
    EXPECT_NEAR(r.gain / d.Av, 1.0, 5e-4);
    EXPECT_NEAR(r.centre / d.fo, 1.0, 5e-4);
    EXPECT_NEAR(r.bandwidth / d.B, 1.0, 5e-4);
    ExpectBandPass(shown, r.gain, r.centre, r.centre / r.bandwidth, RunName());
}

std::string Named(const testing::TestParamInfo<Entries>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Grid, SpiceDesign, testing::ValuesIn(Grid()), Named);
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SpiceDesign, testing::ValuesIn(workedExamples), Named);

}  // namespace
