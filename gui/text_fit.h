// Translations are longer than the English the windows were laid out for.
// A caption that does not fit its control is drawn in a smaller font until
// it does, so it is shown whole; the control keeps its place and size.
#pragma once

class QWidget;

namespace pm::gui {

// Fits every label, push button and check box of `window`: each
// starts again from the font it was built with, then steps down a pixel at a
// time (to no less than 7 pixels) while its text is wider than its room.
// A window on layouts is left alone: it grows with its texts.
void FitTexts(QWidget* window);

// Fits `window` when it is next shown rather than now: the start fits only
// what it shows.
void FitTextsWhenShown(QWidget* window);

// Moves the controls of each group frame of `window` down, together, until
// no field or list box touches the frame's top edge and title: the frame's
// margin is the style's and the title font's, not a fixed number of pixels.
void ClearFrameTops(QWidget* window);

}  // namespace pm::gui
