// Timings of the X11 picker: one sample (pointer position plus one pixel) and
// one loupe update (the pixels around the pointer read, placed and painted).
// Needs an X server; bench_sampler.sh runs it on a 1920 by 1080 Xvfb screen
// with a coloured window in the middle, shown by another program as on a
// desktop: what the loupe uncovers is repainted there, not here.
#include <QApplication>
#include <QCursor>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <cstdio>
#include <memory>
#include <optional>

#include "picker/pick_options.h"
#include "picker/qt_loupe.h"
#include "picker/screen_sampler.h"
#include "picker/x11_sampler.h"

namespace {

void BM_X11Sample(benchmark::State& state) {
    auto sampler = pm::gui::TX11Sampler::Open();
    if (!sampler) {
        state.SkipWithError("no X server");
        return;
    }
    QPoint where;
    for (auto _ : state) benchmark::DoNotOptimize(sampler->SampleUnderPointer(&where));
}
BENCHMARK(BM_X11Sample)->Unit(benchmark::kMicrosecond);

// The floor the sampler is held to: the same two requests written directly
// against xcb (pointer query, then a one-pixel image), in the same run.
void BM_RawXcbSample(benchmark::State& state) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        state.SkipWithError("no X server");
        if (c) xcb_disconnect(c);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::uint32_t sink = 0;
    for (auto _ : state) {
        xcb_query_pointer_reply_t* p = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
        if (!p) break;
        xcb_get_image_reply_t* img = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, p->root_x, p->root_y, 1, 1, ~0u), nullptr);
        if (img) {
            std::memcpy(&sink, xcb_get_image_data(img), 4);
            std::free(img);
        }
        std::free(p);
        benchmark::DoNotOptimize(sink);
    }
    xcb_disconnect(c);
}
BENCHMARK(BM_RawXcbSample)->Unit(benchmark::kMicrosecond);

// The quick road's 5x5 average (pointer, pixel, square).
void BM_X11SampleAverage5(benchmark::State& state) {
    auto sampler = pm::gui::TX11Sampler::Open();
    if (!sampler) {
        state.SkipWithError("no X server");
        return;
    }
    QPoint where;
    for (auto _ : state) benchmark::DoNotOptimize(sampler->SampleSquare(&where, 5));
}
BENCHMARK(BM_X11SampleAverage5)->Unit(benchmark::kMicrosecond);

void BM_LoupeUpdate(benchmark::State& state) {
    auto sampler = pm::gui::TX11Sampler::Open();
    if (!sampler) {
        state.SkipWithError("no X server");
        return;
    }
    pm::gui::SetSampler(std::move(sampler));
    pm::gui::TPickLoupe loupe;
    // 0: the screen as it is; 1..4: as protans, deutans, tritans, achromats see it.
    loupe.SetVision(pm::LoupeVision(static_cast<int>(state.range(0))));
    const QPoint pointer(960, 540);
    QCursor::setPos(pointer);
    int step = 0;
    for (auto _ : state) {
        // A pointer that moves, as in a drag, so every update reads new pixels.
        const QPoint p = pointer + QPoint(step % 64, step % 32);
        ++step;
        loupe.UpdateNow(p, p);
        QApplication::processEvents();  // let the window system take the frame
    }
    loupe.Stop();
    pm::gui::SetSampler(nullptr);
}
BENCHMARK(BM_LoupeUpdate)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// The simulation's share of a loupe update at its worst: every pixel a colour
// not met before (the desktop has few, so the loupe mostly finds them known).
void BM_LoupeVisionUnseenColours(benchmark::State& state) {
    const int side = 2 * pm::gui::TPickLoupe::kRadius + 1;
    std::optional<pm::vision::Simulator> vision(pm::vision::Type::Deutan);
    std::uint32_t next = 0x123456;
    QImage pixels(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) pixels.setPixel(x, y, 0xFF000000u | (next = next * 1664525u + 1013904223u));
        state.ResumeTiming();
        pm::gui::SeeAs(pixels, vision);
        benchmark::DoNotOptimize(pixels.constBits());
    }
}
BENCHMARK(BM_LoupeVisionUnseenColours)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
