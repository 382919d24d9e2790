#include <QApplication>
#include <QIcon>

#include "main/qt_font.h"
#include "main/unit_main.h"
#include "main/windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pigmenta"));
    QApplication::setFont(pm::gui::ProgramFont());
    pm::gui::CreateWindows();
    QApplication::setWindowIcon(pm::gui::windows().pmx_main->windowIcon());
    pm::gui::windows().pmx_main->show();
    const int rc = QApplication::exec();
    pm::gui::DestroyWindows();
    return rc;
}
