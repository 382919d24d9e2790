// The one adapter between byte texts of the core and QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace pm::gui {

// Bytes from a file or the core, decoded by the display rule (UTF-8, else
// Windows-1252).
QString ToQ(std::string_view bytes);
// A text typed by the user, as UTF-8 bytes for the core.
std::string FromQ(const QString& text);

}  // namespace pm::gui
