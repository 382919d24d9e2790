// The program's font: Verdana 8 pt (11 pixels) where it is installed, else
// DejaVu Sans at the same pixel height, which fits the same boxes.
#pragma once

#include <QFont>

namespace pm::gui {

QFont ProgramFont();

// The desktop's own font (as the platform theme, qt6ct or the desktop set
// it), for the windows that lay themselves out: they follow a larger
// desktop font, while the windows placed to the pixel keep ProgramFont().
QFont OwnWindowFont();

}  // namespace pm::gui
