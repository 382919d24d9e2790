#include "picker/qt_loupe.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "picker/screen_sampler.h"

namespace pm::gui {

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
    if (x + size.width() > screen.right() + 1) x = pointer.x() - gap - size.width();
    if (y + size.height() > screen.bottom() + 1) y = pointer.y() - gap - size.height();
    // A screen too small for either side: keep the loupe on it, still off the
    // pointer's row or column where possible.
    if (x < screen.left()) x = screen.left();
    if (y < screen.top()) y = screen.top();
    return {x, y};
}

int TPickLoupe::RadiusFor(int zoom) {
    const int across = (2 * kRadius + 1) * kZoom / std::max(1, zoom);
    return std::max(2, (across - 1) / 2);
}

void TPickLoupe::SetZoom(int zoom) {
    zoom_ = std::max(1, zoom);
    const int side = (2 * Radius() + 1) * zoom_ + 2;
    setFixedSize(side, side);
    if (active_ && isVisible()) UpdateNow(device_, logical_);
}

void TPickLoupe::Follow(QPoint devicePoint, QPoint logicalPointer) {
    device_ = devicePoint;
    logical_ = logicalPointer;
    active_ = true;
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &TPickLoupe::Refresh, Qt::QueuedConnection);
}

void TPickLoupe::Refresh() {
    queued_ = false;
    if (active_) UpdateNow(device_, logical_);
}

void TPickLoupe::UpdateNow(QPoint devicePoint, QPoint logicalPointer) {
    device_ = devicePoint;
    logical_ = logicalPointer;
    pixels_ = (source_ ? *source_ : sampler()).Around(devicePoint, Radius());
    if (pixels_.isNull()) {
        hide();
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(logicalPointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
    move(Place(logicalPointer, size(), area));
    if (!isVisible()) show();
    repaint();
}

void TPickLoupe::Stop() {
    active_ = false;
    hide();
}

void TPickLoupe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!pixels_.isNull()) p.drawImage(QRect(1, 1, width() - 2, height() - 2), pixels_);  // nearest neighbour
    // Frame the sampled pixel in black and white so it shows on any colour.
    const int r = pixels_.isNull() ? Radius() : pixels_.width() / 2;
    const QRect centre(1 + r * zoom_, 1 + r * zoom_, zoom_, zoom_);
    p.setPen(Qt::black);
    p.drawRect(centre.adjusted(-2, -2, 1, 1));
    p.setPen(Qt::white);
    p.drawRect(centre.adjusted(-1, -1, 0, 0));
}

}  // namespace pm::gui
