// Shows a frameless window of one colour at a given place: a target of known
// colour for the end-to-end picker flow. With "stripes" the columns alternate
// between the colour (even columns from the left edge) and white, one screen
// pixel each, whatever the scale factor.
// Usage: solid_window #RRGGBB X Y W H [stripes]
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) return 2;
    QApplication app(argc, argv);
    const QColor colour(QString::fromLatin1(argv[1]));
    QLabel window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("solid"));
    if (argc == 7) {
        const qreal dpr = window.devicePixelRatioF();
        QImage stripes(qRound(atoi(argv[4]) * dpr), qRound(atoi(argv[5]) * dpr), QImage::Format_RGB32);
        for (int x = 0; x < stripes.width(); ++x)
            for (int y = 0; y < stripes.height(); ++y) stripes.setPixelColor(x, y, x % 2 ? QColor(Qt::white) : colour);
        QPixmap picture = QPixmap::fromImage(stripes);
        picture.setDevicePixelRatio(dpr);
        window.setPixmap(picture);
    }
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    window.show();
    return QApplication::exec();
}
