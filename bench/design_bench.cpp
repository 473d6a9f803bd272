// Cost of one press of Calcola, of one result text, of judging and reading a 1 MiB text, and of
// a press with a text of 1 to 10 Mi characters.
#include "design/design.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ResistorDesignWorkedExample(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            design::ResistorDesign(u"20", u"100", u"1000", u"1E-8", u"1E-8", u'.'));
}
BENCHMARK(ResistorDesignWorkedExample);

void FormatScientificResistor(benchmark::State& state) {
    double value = 15915.4943;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(
            design::FormatScientific(value, design::DisplayPattern::Resistor, u','));
    }
}
BENCHMARK(FormatScientificResistor);

void CheckAndReadOneMebibyte(benchmark::State& state) {
    const std::u16string text = u"1." + std::u16string((1 << 20) - 2, u'3');
    for (auto _ : state) {
        benchmark::DoNotOptimize(design::NumberCheck(text, true));
        benchmark::DoNotOptimize(design::ReadNumber(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}
BENCHMARK(CheckAndReadOneMebibyte)->Unit(benchmark::kMillisecond);

// A pasted A of N characters, "20.000…0001", with the other fields of the worked example: the
// press costs time linear in N.
void ResistorDesignLongGain(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u16string a = u"20." + std::u16string(length - 4, u'0') + u"1";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            design::ResistorDesign(a, u"100", u"1000", u"1E-8", u"1E-8", u'.'));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ResistorDesignLongGain)
    ->Range(1 << 20, 10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
