// Conversions per second for each input format, through the numeric engine
// (what pmx uses) and through the colour-list class (what the window uses).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colour/TCoColor.h"
#include "colour/colour_input.h"

namespace {

void BM_Convert(benchmark::State& state) {
    const auto model = static_cast<pm::colour::Model>(state.range(0));
    const std::int64_t maxima[5][4] = {{}, {255, 255, 255}, {360, 100, 255}, {100, 100, 100}, {100, 100, 100, 100}};
    std::int64_t in[4] = {0, 0, 0, 0};
    std::uint32_t seed = 12345;
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            seed = seed * 1664525u + 1013904223u;
            in[i] = static_cast<std::int64_t>(seed >> 8) % (maxima[state.range(0)][i] + 1);
        }
        benchmark::DoNotOptimize(pm::colour::convert(model, in));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Convert)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->ArgName("model");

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
