#include "picker/picker_art.h"

#include <QPainter>
#include <QPainterPath>

namespace pm::gui {

QPixmap PickPicture(bool active) {
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Tile.
    p.setPen(QPen(active ? QColor(170, 20, 20) : QColor(120, 120, 120), 1.5));
    p.setBrush(active ? QColor(255, 224, 160) : QColor(236, 236, 236));
    p.drawRoundedRect(QRectF(2.5, 2.5, 43, 43), 7, 7);
    // Eyedropper from the upper right down to the lower left.
    p.translate(24, 24);
    p.rotate(45);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(-5, -19, 10, 9), 3, 3);  // bulb
    p.drawRect(QRectF(-7, -11, 14, 3));               // collar
    p.setBrush(QColor(250, 250, 250, 220));
    p.drawRect(QRectF(-3.5, -8, 7, 17));  // glass barrel
    QPainterPath tip;
    tip.moveTo(-3.5, 9);
    tip.lineTo(3.5, 9);
    tip.lineTo(0.8, 17);
    tip.lineTo(-0.8, 17);
    tip.closeSubpath();
    p.drawPath(tip);
    // The drawn colour inside the barrel, and a drop at the tip.
    const QColor ink = active ? QColor(220, 30, 30) : QColor(40, 110, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(-2.5, 1, 5, 7.5));
    p.drawEllipse(QPointF(0, 20.5), 2.2, 2.2);
    return pm;
}

}  // namespace pm::gui
