// Conversions per second for each input format, through the numeric engine
// (what pmx uses) and through the colour-list class (what the window uses).
// BM_Engine times the x87 long double engine beside the software extended one
// on the same CPU: the cost of the emulation alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "colour/TCoColor.h"
#include "colour/colour_input.h"
#include "colour/colour_math.h"

namespace {

template <typename Convert>
void run_conversions(benchmark::State& state, Convert convert) {
    const auto model = static_cast<pm::colour::Model>(state.range(0));
    // The ranges of the edit fields, from the table of formats.
    std::array<int, 4> maxima{};
    for (const pm::FormatInfo& f : pm::Formats())
        if (f.model == model) maxima = f.maxima;
    std::int64_t in[4] = {0, 0, 0, 0};
    std::uint32_t seed = 12345;
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            seed = seed * 1664525u + 1013904223u;
            in[i] = static_cast<std::int64_t>(seed >> 8) % (maxima[static_cast<std::size_t>(i)] + 1);
        }
        benchmark::DoNotOptimize(convert(model, in));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Convert(benchmark::State& state) { run_conversions(state, pm::colour::convert); }
BENCHMARK(BM_Convert)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->ArgName("model");

template <typename E>
void BM_Engine(benchmark::State& state) {
    run_conversions(state, pm::colour::Engine<E>::convert);
}
BENCHMARK_TEMPLATE(BM_Engine, pm::colour::SoftExtended)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->ArgName("model");
#ifdef PIGMENTA_HAVE_X87
BENCHMARK_TEMPLATE(BM_Engine, long double)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->ArgName("model");
#endif

void BM_TCoColorRgb(benchmark::State& state) {
    int r = 0;
    for (auto _ : state) {
        pm::TCoColor c;
        c.SetRgbList({std::to_string(r), "128", "7"});
        c.SetConvertType(1);
        c.ColorConvert();
        benchmark::DoNotOptimize(c.CmykList);
        r = (r + 1) & 255;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TCoColorRgb);

}  // namespace

BENCHMARK_MAIN();
