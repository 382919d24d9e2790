// The pictures of the about and splash windows, drawn here rather than
// shipped as files.
#pragma once

#include <QImage>
#include <QPixmap>

namespace pm::gui {

// 128 by 128, 32-bit with alpha: a hue wheel with a white heart and a drop.
QPixmap AboutPicture();

// 360 by 202, no alpha: a rounded card on a fuchsia (255, 0, 255) field; the
// fuchsia is the splash window's transparent colour key.
QImage SplashPicture();

}  // namespace pm::gui
