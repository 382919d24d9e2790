// The pick button's two 48 by 48 pictures, drawn here rather than shipped as
// files: an eyedropper on a light tile (idle) and on a lit tile (active).
#pragma once

#include <QPixmap>

namespace pm::gui {

QPixmap PickPicture(bool active);

}  // namespace pm::gui
