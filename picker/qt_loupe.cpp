/*
 * Shows the pixels around the pointer magnified, in the sampler's own window when it offers one
 * and in this widget otherwise. Follow only records the place and queues one Refresh, which calls
 * UpdateNow. UpdateNow reads pixels from the sampler, applies the vision simulation, then renders
 * and places the picture. Render draws picture_ from pixels_ by hand for both paintEvent and the
 * native window, and Hide and Stop take down whichever window is showing.
 */
#include "picker/qt_loupe.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <vector>

#include "picker/screen_sampler.h"

namespace pm::gui {

// The window flags keep the loupe out of focus and mouse input, so clicks meant for the screen
// pass through it.
TPickLoupe::TPickLoupe(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                          Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("PI_Loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kSide, kSide);
}

QPoint TPickLoupe::Place(QPoint pointer, QSize size, QRect screen, int gap) {
    int x = pointer.x() + gap;
    int y = pointer.y() + gap;
    // Flips to the pointer's other side when the box would pass the screen's right edge: pointer x
    // 1900, width 106 and gap 24 on a screen 1920 wide give x = 1900 - 24 - 106 = 1770.
    if (x + size.width() > screen.right() + 1) x = pointer.x() - gap - size.width();
    if (y + size.height() > screen.bottom() + 1) y = pointer.y() - gap - size.height();
    // A screen too small for either side: keep the loupe on it, still off the
    // pointer's row or column where possible.
    if (x < screen.left()) x = screen.left();
    if (y < screen.top()) y = screen.top();
    return {x, y};
}

int TPickLoupe::RadiusFor(int zoom) {
    // Keeps the loupe near kSide: zoom 16 gives across 104 / 16 = 6 and radius 2; zoom 4 gives
    // across 26 and radius 12; the radius is never below 2.
    const int across = (2 * kRadius + 1) * kZoom / std::max(1, zoom);
    return std::max(2, (across - 1) / 2);
}

void TPickLoupe::SetZoom(int zoom) {
    zoom_ = std::max(1, zoom);
    // Adds one pixel of border on each side: zoom 16 with radius 2 gives 5 * 16 + 2 = 82.
    const int side = (2 * Radius() + 1) * zoom_ + 2;
    setFixedSize(side, side);
    if (active_ && Showing()) UpdateNow(device_, logical_);
}

void TPickLoupe::SetVision(std::optional<pm::vision::Type> type) {
    if (type)
        vision_.emplace(*type);
    else
        vision_.reset();
    if (active_ && Showing()) UpdateNow(device_, logical_);
}

void SeeAs(QImage& pixels, std::optional<pm::vision::Simulator>& vision) {
    if (!vision || pixels.isNull()) return;
    // qRgb writes opaque pixels, so any alpha in the image is lost.
    if (pixels.format() != QImage::Format_RGB32) pixels = pixels.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const pm::css::Rgb8 c =
                (*vision)({static_cast<std::uint8_t>(qRed(line[x])), static_cast<std::uint8_t>(qGreen(line[x])),
                           static_cast<std::uint8_t>(qBlue(line[x]))});
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
}

void TPickLoupe::Follow(QPoint devicePoint, QPoint logicalPointer) {
    device_ = devicePoint;
    logical_ = logicalPointer;
    active_ = true;
    // A refresh is already queued and will read device_ and logical_ when it runs, so only the
    // place needs updating.
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &TPickLoupe::Refresh, Qt::QueuedConnection);
}

void TPickLoupe::Refresh() {
    queued_ = false;
    // After Stop, active_ is false and the queued refresh does nothing.
    if (active_) UpdateNow(device_, logical_);
}

void TPickLoupe::UpdateNow(QPoint devicePoint, QPoint logicalPointer) {
    device_ = devicePoint;
    logical_ = logicalPointer;
    ScreenSampler& source = source_ ? *source_ : sampler();
    pixels_ = source.Around(devicePoint, Radius());
    // An empty read takes the loupe off the screen instead of leaving old pixels shown.
    if (pixels_.isNull()) {
        Hide();
        return;
    }
    SeeAs(pixels_, vision_);
    // The platform's own window where it has one: a toolkit window costs
    // several round trips to the window system on every move.
    if (const QRect bounds = source.DeviceBounds(); !bounds.isEmpty()) {
        Render();
        const QPoint place = Place(devicePoint, picture_.size(), bounds);
        if (source.ShowLoupe(picture_, place)) {
            native_ = true;
            nativePlace_ = QRect(place, picture_.size());
            // The widget is hidden so the two loupes never show at once.
            if (isVisible()) hide();
            return;
        }
    }
    QScreen* screen = QGuiApplication::screenAt(logicalPointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen known, a 32768-pixel square is used, so Place in practice never flips the
    // loupe.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
    move(Place(logicalPointer, size(), area));
    if (!isVisible()) show();
    // repaint paints synchronously, so the widget shows the new pixels before UpdateNow returns.
    repaint();
}

void TPickLoupe::Stop() {
    active_ = false;
    Hide();
}

void TPickLoupe::Hide() {
    hide();
    if (native_) {
        (source_ ? *source_ : sampler()).HideLoupe();
        native_ = false;
    }
}

void TPickLoupe::paintEvent(QPaintEvent*) {
    Render();
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

namespace {

// The outline QPainter's drawRect draws with a one-pixel pen: from left to
// left + width, from top to top + height.
void Outline(QImage& img, QRect r, QRgb colour) {
    const QRect box = img.rect();
    const int x0 = r.x(), y0 = r.y(), x1 = r.x() + r.width(), y1 = r.y() + r.height();
    // Points off the image are skipped, so a frame near the edge is clipped.
    for (int x = x0; x <= x1; ++x) {
        if (box.contains(x, y0)) img.setPixel(x, y0, colour);
        if (box.contains(x, y1)) img.setPixel(x, y1, colour);
    }
    for (int y = y0; y <= y1; ++y) {
        if (box.contains(x0, y)) img.setPixel(x0, y, colour);
        if (box.contains(x1, y)) img.setPixel(x1, y, colour);
    }
}

}  // namespace

void TPickLoupe::Render() {
    // Drawn by hand: a painter on the picture costs more than the rest of
    // an update together.
    if (picture_.size() != size()) picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::black);
    // A one-pixel black border stays around the magnified pixels; w and h are the inner size.
    const int w = picture_.width() - 2, h = picture_.height() - 2;
    if (!pixels_.isNull() && w > 0 && h > 0) {
        // Nearest neighbour, as the painter scales.
        const QImage src =
            pixels_.format() == QImage::Format_RGB32 ? pixels_ : pixels_.convertToFormat(QImage::Format_RGB32);
        const int sw = src.width(), sh = src.height();
        std::vector<int> column(static_cast<std::size_t>(w));
        // Each output column is mapped to a source column once: with 13 source columns over 104,
        // output columns 0..7 all read source column 0.
        for (int x = 0; x < w; ++x) column[static_cast<std::size_t>(x)] = x * sw / w;
        int last = -1;
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<QRgb*>(picture_.scanLine(1 + y)) + 1;
            const int sy = y * sh / h;
            // last starts at -1, so this never runs for the first row, and the row above,
            // scanLine(y), is always already drawn.
            if (sy == last) {  // the same source line: the line above again
                std::memcpy(out, reinterpret_cast<const QRgb*>(picture_.constScanLine(y)) + 1,
                            static_cast<std::size_t>(w) * sizeof(QRgb));
                continue;
            }
            last = sy;
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
            for (int x = 0; x < w; ++x) out[x] = in[column[static_cast<std::size_t>(x)]];
        }
    }
    // Frame the sampled pixel in black and white so it shows on any colour.
    const int r = pixels_.isNull() ? Radius() : pixels_.width() / 2;
    const QRect centre(1 + r * zoom_, 1 + r * zoom_, zoom_, zoom_);
    Outline(picture_, centre.adjusted(-2, -2, 1, 1), qRgb(0, 0, 0));
    Outline(picture_, centre.adjusted(-1, -1, 0, 0), qRgb(255, 255, 255));
}

}  // namespace pm::gui
