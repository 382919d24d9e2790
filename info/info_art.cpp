/*
 * Paints the about and splash pictures in code with QPainter onto new images. Both use one helper
 * that fills a circle with a conical hue gradient, then lays a radial white wash over it, so the
 * hues fade to white toward the centre. The about picture keeps alpha and comes back as a pixmap.
 * The splash picture has no alpha, so its background is a key colour that the splash window turns
 * into its shape mask.
 */
#include "info/info_art.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pm::gui {

namespace {

void HueWheel(QPainter& p, QPointF centre, qreal radius) {
    // The gradient starts at 90 degrees, so red is at the top; the seven stops at 0, 1/6 … 1 give
    // hues 0, 60 … 300 and then 360 % 360 = 0 again, so the ring closes without a seam.
    QConicalGradient hues(centre, 90);
    for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(hues);
    p.drawEllipse(centre, radius, radius);
    // Opaque white at the centre, alpha 40 at 0.55 of the radius and clear at the rim, drawn over
    // the hues in the same circle.
    QRadialGradient heart(centre, radius);
    heart.setColorAt(0, QColor(255, 255, 255, 255));
    heart.setColorAt(0.55, QColor(255, 255, 255, 40));
    heart.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(heart);
    p.drawEllipse(centre, radius, radius);
}

}  // namespace

QPixmap AboutPicture() {
    QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared to transparent before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(Qt::NoBrush);
    // A 3 px pen at radius 58 covers 56.5 to 59.5, a dark ring just outside the 56 px wheel drawn
    // next.
    p.drawEllipse(QPointF(64, 64), 58, 58);
    HueWheel(p, QPointF(64, 64), 56);
    // A drop of the picked colour in the middle.
    QPainterPath drop;
    // Four cubic segments run from the tip at (64, 38) down both sides to a round bottom at y 92,
    // 36 px wide between x 46 and 82.
    drop.moveTo(64, 38);
    drop.cubicTo(76, 56, 82, 64, 82, 74);
    drop.cubicTo(82, 86, 72, 92, 64, 92);
    drop.cubicTo(56, 92, 46, 86, 46, 74);
    drop.cubicTo(46, 64, 52, 56, 64, 38);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(200, 24, 24));
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(57, 72), 4, 7);
    p.end();
    return QPixmap::fromImage(img);
}

QImage SplashPicture() {
    QImage img(360, 202, QImage::Format_RGB32);
    // Every pixel the card does not cover stays exactly (255, 0, 255), the colour the splash
    // window masks out.
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    // The outline is drawn without smoothing: a blended edge pixel would be
    // neither the key colour nor the card's, and would show as a pink seam.
    // Wide rounded corners on the left, small ones on the right, where the
    // version text sits near the bottom edge.
    QPainterPath card;
    // The card spans 4..356 by 4..198, which leaves a 4 px key-colour margin inside the 360 by 202
    // image.
    const qreal big = 28, small = 6, l = 4, t = 4, r = 356, b = 198;
    card.moveTo(l + big, t);
    card.lineTo(r - small, t);
    card.quadTo(r, t, r, t + small);
    card.lineTo(r, b - small);
    card.quadTo(r, b, r - small, b);
    card.lineTo(l + big, b);
    card.quadTo(l, b, l, b - big);
    card.lineTo(l, t + big);
    card.quadTo(l, t, l + big, t);
    card.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient back(0, 0, 0, 202);
    back.setColorAt(0, QColor(44, 48, 62));
    back.setColorAt(1, QColor(18, 20, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawPath(card);
    // Clipping to the card keeps the antialiased wheel, swatches and text from blending into the
    // key colour past the card's edge.
    p.setClipPath(card);
    p.setRenderHint(QPainter::Antialiasing, true);
    HueWheel(p, QPointF(92, 96), 62);
    // A row of swatches under the name.
    const QColor swatches[] = {QColor(220, 40, 40), QColor(240, 160, 30), QColor(240, 220, 50),
                               QColor(60, 180, 80), QColor(40, 120, 220), QColor(140, 70, 200)};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(swatches[i]);
        // Six 20 px squares at a 26 px pitch from x 176, so the last ends at 176 + 5 * 26 + 20 =
        // 326.
        p.drawRoundedRect(QRectF(176 + i * 26, 110, 20, 20), 4, 4);
    }
    QFont title(QStringLiteral("Verdana"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(235, 60, 60));
    p.drawText(QRectF(170, 52, 180, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PIGMENTA"));
    QFont line(QStringLiteral("Verdana"));
    line.setPixelSize(11);
    p.setFont(line);
    p.setPen(QColor(210, 210, 220));
    p.drawText(QRectF(172, 88, 180, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("colours for code"));
    p.end();
    return img;
}

}  // namespace pm::gui
