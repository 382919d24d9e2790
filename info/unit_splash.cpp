/*
 * Builds a frameless splash dialog from the painted splash picture, a short version label in its
 * bottom right corner, a window mask cut from the picture's key colour, and a single-shot timer.
 * The timer starts in the constructor, so the lifetime counts from creation, not from showing. Its
 * timeout accepts the dialog. Because reject does nothing, Escape cannot close it.
 */
#include "info/unit_splash.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "gui/qt_font.h"
#include "info/info_art.h"
#include "pigmenta/version.h"

Tpmx_splash::Tpmx_splash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("pmx_splash"));
    setWindowTitle(QStringLiteral("Pigmenta"));
    setFixedSize(360, 202);
    setFont(pm::gui::ProgramFont());

    const QPixmap picture = QPixmap::fromImage(pm::gui::SplashPicture());
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 360, 202);
    Image1->setPixmap(picture);

    VerString = new QLabel(QStringLiteral("version: ") + QLatin1String(pm::kShortVersion), this);
    VerString->setObjectName(QStringLiteral("VerString"));
    VerString->setTextFormat(Qt::PlainText);
    // 284..353 by 184..197 sits inside the card's right edge at 356 and its bottom at 198.
    VerString->setGeometry(284, 184, 69, 13);
    VerString->setAutoFillBackground(false);
    QPalette pal = VerString->palette();
    pal.setColor(QPalette::WindowText, QColor(210, 210, 220));
    VerString->setPalette(pal);

    // The colour key as a window shape: works without a compositor.
    setMask(picture.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        // Centred on the whole screen geometry, not the available area as the other info windows
        // use.
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Lifetime is read here, so a change affects only splashes made afterwards.
    Timer1->setInterval(Lifetime);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Tpmx_splash::Timer1Timer);
    Timer1->start();
}

void Tpmx_splash::Timer1Timer() { accept(); }

void Tpmx_splash::reject() {}
