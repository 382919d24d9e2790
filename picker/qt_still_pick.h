// Picking from a still picture of the desktop: a frameless window over the
// whole screen shows the screenshot as it was, with a cross at the point
// being read, the loupe and the colour beside it. The mouse and the keys of
// the quick road move and take the point; the picker window does the rest.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

#include "colour/vision.h"

#include "picker/screen_sampler.h"

namespace pm::gui {

class TStillPick : public QWidget {
    Q_OBJECT
public:
    explicit TStillPick(QImage shot, QWidget* parent = nullptr);

    TStillSampler& Sampler() { return sampler_; }
    // The colour and the magnification the window shows beside the point.
    void ShowReading(std::uint32_t pixel, int zoom);
    // What its loupe shows (see TPickLoupe::SetVision).
    void SetVision(std::optional<pm::vision::Type> type);
    void Open();  // full screen, with pointer and keyboard
    void Close();

signals:
    void Moved();
    void Taken();
    void Cancelled();
    void Zoomed(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint ToDevice(QPointF logical) const;

    TStillSampler sampler_;
    std::uint32_t pixel_ = kUnreadablePixel;
    int zoom_ = 8;
    std::optional<pm::vision::Simulator> vision_;
};

}  // namespace pm::gui
