// Shows a frameless window of one colour at a given place: a target of known
// colour for the end-to-end picker flow. With "stripes" the columns alternate
// between the colour (even columns from the left edge) and white, one screen
// pixel each, whatever the scale factor. With two colours alone it covers
// the screen: the left half in the first, the right half in the second (the
// border at half the screen's width), for compositors that place windows
// themselves; it says "painted WxH" on standard output once drawn.
// Usage: solid_window #RRGGBB X Y W H [stripes]
//        solid_window #RRGGBB #RRGGBB
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace {

class Halves : public QWidget {
public:
    Halves(QColor left, QColor right) : left_(left), right_(right) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int half = width() / 2;
        p.fillRect(0, 0, half, height(), left_);
        p.fillRect(half, 0, width() - half, height(), right_);
        // Tells a waiting test when and at which size it is on the screen.
        if (!told_) std::printf("painted %dx%d\n", width(), height());
        std::fflush(stdout);
        told_ = true;
    }

private:
    QColor left_, right_;
    bool told_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6 && argc != 7) return 2;
    QApplication app(argc, argv);
    if (argc == 3) {
        Halves halves{QColor(QString::fromLatin1(argv[1])), QColor(QString::fromLatin1(argv[2]))};
        halves.setWindowTitle(QStringLiteral("halves"));
        halves.showFullScreen();
        return QApplication::exec();
    }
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
