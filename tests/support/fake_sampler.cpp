#include "tests/support/fake_sampler.h"

#include <QColor>

#include <utility>

#include "picker/pick_text.h"

namespace pm::gui {

std::uint32_t TFakeSampler::SampleUnderPointer(QPoint* where) {
    ++samples;
    if (where) *where = pointer;
    if (desktop.isNull()) return pixel;
    // A pointer outside the desktop picture reads as kUnreadablePixel instead of a colour.
    if (!desktop.valid(pointer)) return kUnreadablePixel;
    const QRgb c = desktop.pixel(pointer);
    return PixelFromRgb(qRed(c), qGreen(c), qBlue(c));
}

QImage TFakeSampler::Around(QPoint devicePoint, int radius) {
    if (desktop.isNull()) {
        // Side is 2 * radius + 1 so the pointer sits in the centre, e.g. radius 3 gives 7x7.
        QImage out(2 * radius + 1, 2 * radius + 1, QImage::Format_RGB32);
        // The low byte is red, the next green and the third blue, e.g. 0x0080FF gives red 255,
        // green 128, blue 0.
        out.fill(QColor(static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                        static_cast<int>((pixel >> 16) & 0xFF)));
        return out;
    }
    // The desktop picture's top-left corner is passed as device point (0, 0).
    return CutAround(desktop, QPoint(0, 0), devicePoint, radius);
}

void TFakeSampler::PickAsync(QWidget* window, std::function<void(const PickAnswer&)> done) {
    if (!async) {
        ScreenSampler::PickAsync(window, std::move(done));
        return;
    }
    pending = std::move(done);
    if (!holdAsync) Answer();
}

bool TFakeSampler::MovePointer(QPoint delta) {
    if (!movable) return false;
    pointer += delta;
    return true;
}

void TFakeSampler::ScreenshotAsync(QWidget*, std::function<void(const ShotAnswer&)> done) {
    ++shots;
    done(shotAnswer);
}

void TFakeSampler::Answer() {
    // The callback is taken out and `pending` cleared before the call. A callback that starts a
    // new pick can then store its own callback, and a second Answer() does nothing.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(asyncAnswer);
}

}  // namespace pm::gui
