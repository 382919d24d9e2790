// Programmable screen sampler for the tests: a pointer position and a pixel
// value, or a whole picture standing for the desktop.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

#include "picker/screen_sampler.h"

namespace pm::gui {

class TFakeSampler : public ScreenSampler {
public:
    QPoint pointer{10, 10};
    std::uint32_t pixel = 0;
    QImage desktop;  // when set, the pixel is read from it at `pointer`
    int samples = 0;
    bool async = false;
    PickAnswer asyncAnswer;
    bool holdAsync = false;  // keep the answer until Answer() is called
    std::function<void(const PickAnswer&)> pending;

    ShotAnswer shotAnswer;
    int shots = 0;
    bool movable = true;  // MovePointer moves `pointer`

    QString Name() const override { return QStringLiteral("fake"); }
    bool IsAsync() const override { return async; }
    std::uint32_t SampleUnderPointer(QPoint* where) override;
    QImage Around(QPoint devicePoint, int radius) override;
    QRect DeviceBounds() const override { return desktop.rect(); }
    bool MovePointer(QPoint delta) override;
    void PickAsync(QWidget* window, std::function<void(const PickAnswer&)> done) override;
    void ScreenshotAsync(QWidget* window, std::function<void(const ShotAnswer&)> done) override;
    void Answer();
};

}  // namespace pm::gui
