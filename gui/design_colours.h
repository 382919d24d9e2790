// Colours the design fixes for texts (red, green, blue and navy labels) and
// the shade of a strip, kept readable on dark palettes: on a palette whose
// window colour is darker than its text, a text is drawn in the lighter
// shade of the same hue that reaches a contrast of 4.5:1 against the colour
// behind it. Both follow every later change of the palette.
#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace pm::gui {

// A palette is dark when its window colour is darker than its text colour.
bool IsDark(const QPalette& palette);

// The colour a text of colour `design` is drawn in on `background` under
// `palette`: `design` on a light palette, its readable shade on a dark one.
QColor ShownTextColour(const QColor& design, const QPalette& palette, const QColor& background);

// Draws w's text (its window text) in `design` as ShownTextColour gives it
// against the window colour of w's parent.
void SetDesignTextColour(QWidget* w, const QColor& design);
QColor DesignTextColour(const QWidget* w);

// Fills w with its parent's window colour made darker by `factor` percent
// (as QColor::darker).
void SetWindowShade(QWidget* w, int factor);

}  // namespace pm::gui
