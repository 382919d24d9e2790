/*
 * Shows a captured desktop image in a frameless, full-screen, stay-on-top window and lets the
 * mouse, the wheel and the keys move, take or cancel a point on it. The window owns a
 * TStillSampler that holds the image and the current point in image pixels. Its event handlers
 * update that point and emit Moved, Taken, Cancelled or Zoomed, and they leave the colour reading
 * to the listener. The listener hands the reading back through ShowReading, and the next paint
 * draws the image, a loupe cut from the sampler around the point, the colour's hex text and a
 * cross. Close releases only the grabs that Open made for this window, then hides it.
 */
#include "picker/qt_still_pick.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "picker/qt_loupe.h"
#include "picker/qt_pick_keys.h"

namespace pm::gui {

TStillPick::TStillPick(QImage shot, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), sampler_(std::move(shot)) {
    setObjectName(QStringLiteral("PI_Still"));
    // Closing does not destroy the widget, so hiding it in Close leaves the object for its owner
    // to delete.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Tracking delivers moves with no button held, so the point follows the pointer all the time.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TStillPick::Open() {
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
    // Both grabs send every key and click to this window while it is open, even where another
    // window would get them.
    grabKeyboard();
    grabMouse(Qt::CrossCursor);
}

void TStillPick::Close() {
    // The grab is released only when this window holds it, so a grab that another widget took
    // stays in place.
    if (QWidget::mouseGrabber() == this) releaseMouse();
    if (QWidget::keyboardGrabber() == this) releaseKeyboard();
    hide();
}

void TStillPick::ShowReading(std::uint32_t pixel, int zoom) {
    // Only stored here; the next paintEvent reads pixel_ and zoom_ for the loupe and its text.
    pixel_ = pixel;
    zoom_ = zoom;
    update();
}

void TStillPick::SetVision(std::optional<pm::vision::Type> type) {
    if (type)
        vision_.emplace(*type);
    else
        vision_.reset();
    update();
}

QPoint TStillPick::ToDevice(QPointF logical) const {
    // The picture has the screen's device pixels; the window may be smaller
    // in logical pixels (scaling) or differ where the shot covers several
    // screens.
    const QImage& img = sampler_.image;
    // A window not sized yet would divide by zero; the origin is returned instead.
    if (width() <= 0 || height() <= 0) return {};
    // Scales each axis and truncates toward zero. For example, a 3840-pixel-wide shot in a
    // 1920-wide window maps logical x 100.5 to 100.5 * 3840 / 1920 = 201.
    return QPoint(static_cast<int>(logical.x() * img.width() / width()),
                  static_cast<int>(logical.y() * img.height() / height()));
}

void TStillPick::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& img = sampler_.image;
    // The image is stretched over the whole window. The null check comes after this, so the window
    // is still painted, and before the scale factors, which would divide by a zero width.
    p.drawImage(rect(), img);
    if (img.isNull()) return;
    const qreal sx = qreal(width()) / img.width(), sy = qreal(height()) / img.height();
    // The centre of the point's device pixel in window coordinates. With sx 0.5, device x 201
    // lands at 201.5 * 0.5 = 100.75.
    const QPointF at((sampler_.point.x() + 0.5) * sx, (sampler_.point.y() + 0.5) * sy);

    // The loupe, drawn here: a window of its own cannot be placed on Wayland.
    const int radius = TPickLoupe::RadiusFor(zoom_);
    QImage square = sampler_.Around(sampler_.point, radius);
    SeeAs(square, vision_);
    // The lens edge in window pixels: each of the 2*radius+1 sampled pixels becomes zoom_ pixels
    // wide. Radius 7 at zoom 8 gives 15 * 8 = 120.
    const int side = (2 * radius + 1) * zoom_;
    // The box to place is the lens plus a one-pixel frame on each side, with 20 more pixels below
    // it for the hex text.
    const QPoint place = TPickLoupe::Place(at.toPoint(), QSize(side + 2, side + 2 + 20), rect(), TPickLoupe::kGap);
    const QRect lens(place + QPoint(1, 1), QSize(side, side));
    // A black backing behind the frame and the 20-pixel text strip under the lens.
    p.fillRect(lens.adjusted(-1, -1, 1, 21), Qt::black);
    p.drawImage(lens, square);
    // The zoomed cell of the middle pixel, radius*zoom_ from the lens corner. Radius 7 at zoom 8
    // puts it 56 pixels in, 8 pixels square.
    const QRect centre(lens.topLeft() + QPoint(radius * zoom_, radius * zoom_), QSize(zoom_, zoom_));
    p.setPen(Qt::black);
    // A black rectangle with a white one inside it keeps the marker visible on any colour.
    p.drawRect(centre.adjusted(-2, -2, 1, 1));
    p.setPen(Qt::white);
    p.drawRect(centre.adjusted(-1, -1, 0, 0));
    const PickTexts t = PixelTexts(pixel_);
    p.drawText(QRect(lens.left(), lens.bottom() + 1, side, 20), Qt::AlignCenter,
               QStringLiteral("#%1%2%3").arg(QString::fromStdString(t.red), QString::fromStdString(t.green),
                                             QString::fromStdString(t.blue)));
    // A cross at the point, open in the middle so the pixel stays visible.
    p.setPen(QPen(Qt::white, 1));
    const QPointF c = at;
    p.drawLine(c + QPointF(-12, 0), c + QPointF(-3, 0));
    p.drawLine(c + QPointF(3, 0), c + QPointF(12, 0));
    p.drawLine(c + QPointF(0, -12), c + QPointF(0, -3));
    p.drawLine(c + QPointF(0, 3), c + QPointF(0, 12));
}

void TStillPick::mouseMoveEvent(QMouseEvent* event) {
    sampler_.point = ToDevice(event->position());
    emit Moved();
}

void TStillPick::mousePressEvent(QMouseEvent* event) {
    // A right click cancels only when the key table maps RightClick to Stop; otherwise it takes
    // the point, like any other button.
    if (event->button() == Qt::RightButton &&
        PickerCommand(PickInput::RightClick, false, true).action == PickAction::Stop) {
        emit Cancelled();
        return;
    }
    // The point moves to the click before Taken, so the listener reads the clicked pixel.
    sampler_.point = ToDevice(event->position());
    emit Taken();
}

void TStillPick::keyPressEvent(QKeyEvent* event) {
    const PickCommand c = PickerCommandOf(*event, true);
    switch (c.action) {
        case PickAction::Move:
            // The sampler clamps the moved point to the image, so arrow keys stop at its edges.
            sampler_.MovePointer({c.dx, c.dy});
            emit Moved();
            break;
        case PickAction::Take: emit Taken(); break;
        case PickAction::Stop: emit Cancelled(); break;
        default: break;
    }
    // Accepted whatever the command, so no key reaches a parent while picking.
    event->accept();
}

void TStillPick::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units, so 240 gives 2 steps. A smaller delta from a fine-grained
    // wheel gives 0 and is dropped, because each event is divided on its own.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) emit Zoomed(steps);
    event->accept();
}

}  // namespace pm::gui
