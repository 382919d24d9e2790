// Timings of the X11 picker: one sample (pointer position plus one pixel) and
// one loupe update (the pixels around the pointer read, placed and painted).
// Needs an X server; bench_sampler.sh runs it on a 1920 by 1080 Xvfb screen.
#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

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

void BM_LoupeUpdate(benchmark::State& state) {
    auto sampler = pm::gui::TX11Sampler::Open();
    if (!sampler) {
        state.SkipWithError("no X server");
        return;
    }
    pm::gui::SetSampler(std::move(sampler));
    pm::gui::TPickLoupe loupe;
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
BENCHMARK(BM_LoupeUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Something to read: a coloured window in the middle of the screen.
    QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(0x80, 0x40, 0xC0));
    backdrop.setPalette(pal);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(760, 440, 400, 200);
    backdrop.show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
