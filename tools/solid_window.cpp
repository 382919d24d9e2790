// Shows a frameless window of one colour at a given place: a target of known
// colour for the end-to-end picker flow.  Usage: solid_window #RRGGBB X Y W H
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("solid"));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[1])));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    window.show();
    return QApplication::exec();
}
