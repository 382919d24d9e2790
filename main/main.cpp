#include <QApplication>

#include "main/unit_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmenta"));
    Tpmx_main w;
    w.show();
    return QApplication::exec();
}
