/*
 * Converts between the core's byte texts and QString: incoming bytes pass the display decoding
 * rule first, outgoing text becomes UTF-8.
 */
#include "gui/qt_text.h"

#include "io/text_codec.h"

namespace pm::gui {

QString ToQ(std::string_view bytes) {
    const std::string utf8 = pm::DisplayText(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQ(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace pm::gui
