#include "gui/qt_font.h"

#include <QFontDatabase>

namespace pm::gui {

QFont ProgramFont() {
    static const QFont font = [] {
        const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                                   : QStringLiteral("DejaVu Sans");
        QFont f(family);
        // Pixel height rather than points: the boxes are laid out in pixels.
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

// The application font is ProgramFont() (set at start); the theme's general
// font is what the desktop asks for.
QFont OwnWindowFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

}  // namespace pm::gui
