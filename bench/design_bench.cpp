// Cost of one press of Calcola, of one result text, and of judging and reading a 1 MiB text.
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

}  // namespace

BENCHMARK_MAIN();
