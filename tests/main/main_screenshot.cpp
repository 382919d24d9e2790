// Writes the main window as a PNG: pm_main_screenshot out.png [hex|hsv|cmyk]
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QToolButton>

#include "main/qt_font.h"
#include "main/unit_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The font is set before the window is built so its widgets use it.
    QApplication::setFont(pm::gui::ProgramFont());
    Tpmx_main w;
    if (argc > 2) {
        const QString panel = QString::fromLocal8Bit(argv[2]);
        // "hex" picks entry 1, "hsv" entry 2, and anything else (cmyk included) entry 4. The click
        // then applies the chosen entry.
        const int index = panel == QLatin1String("hex") ? 1 : panel == QLatin1String("hsv") ? 2 : 4;
        w.CE_Format->setCurrentIndex(index);
        w.CE_Select->click();
    }
    w.show();
    // Lets pending show and layout events run before the window is grabbed.
    QApplication::processEvents();
    if (QWidget* f = QApplication::focusWidget()) qInfo("focus: %s", qPrintable(f->objectName()));
    // Exit status is 1 when the PNG cannot be saved.
    return w.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
