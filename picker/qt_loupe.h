// The loupe: a small frameless window beside the pointer (never under it, so
// it never hides the pixel being read) that shows the pixels around the
// pointer magnified, with the sampled pixel framed. Where the sampler has a
// window of its own for it (X11) that one is used: it moves and fills without
// waiting for the server. Updates are queued and merged, so the sampling that
// feeds the picker's labels never waits for it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

#include "colour/vision.h"

namespace pm::gui {

class ScreenSampler;

class TPickLoupe : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 6;  // pixels on each side of the sampled one, at kZoom
    static constexpr int kZoom = 8;
    static constexpr int kGap = 24;  // between the pointer and the loupe
    static constexpr int kSide = (2 * kRadius + 1) * kZoom + 2;

    // The wheel changes the magnification; the loupe keeps about its size,
    // showing fewer pixels the larger they are.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    int Radius() const { return RadiusFor(zoom_); }
    static int RadiusFor(int zoom);
    // What the loupe shows: the screen as it is (nothing), or as people with
    // a colour-vision deficiency see it.
    void SetVision(std::optional<pm::vision::Type> type);
    // Where the pixels come from (null: the process-wide sampler).
    void SetSource(ScreenSampler* source) { source_ = source; }

    explicit TPickLoupe(QWidget* parent = nullptr);

    // Asks for an update at the next turn of the event loop; several calls in
    // the meantime make one update, at the latest place.
    void Follow(QPoint devicePoint, QPoint logicalPointer);
    // Reads the pixels and repaints now (also what the queued update runs).
    void UpdateNow(QPoint devicePoint, QPoint logicalPointer);
    void Stop();

    // The loupe's top-left for a pointer: below right of it, flipped to the
    // other side of the pointer where it would leave the screen.
    static QPoint Place(QPoint pointer, QSize size, QRect screen, int gap = kGap);

    const QImage& Pixels() const { return pixels_; }
    // What the loupe shows: the pixels magnified in a black border, the
    // sampled one framed.
    const QImage& Picture() const { return picture_; }
    // Whether the loupe is on the screen, as this window or as the
    // platform's own (ScreenSampler::ShowLoupe), and where.
    bool Showing() const { return isVisible() || native_; }
    QRect Frame() const { return native_ ? nativePlace_ : geometry(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();
    void Hide();
    void Render();

    QImage pixels_;
    QPoint device_;
    QPoint logical_;
    bool queued_ = false;
    bool active_ = false;
    int zoom_ = kZoom;
    ScreenSampler* source_ = nullptr;
    bool native_ = false;
    QRect nativePlace_;
    QImage picture_;  // what the loupe shows, drawn by Render()
    std::optional<pm::vision::Simulator> vision_;
};

// Turns `pixels` into what people with `type` see; nothing changes for no type.
void SeeAs(QImage& pixels, std::optional<pm::vision::Simulator>& vision);

}  // namespace pm::gui
