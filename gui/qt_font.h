// The program's font: Verdana 8 pt (11 pixels) where it is installed, else
// DejaVu Sans at the same pixel height, which fits the same boxes.
#pragma once

#include <QFont>

namespace pm::gui {

QFont ProgramFont();

}  // namespace pm::gui
