// The keyboard focus frame drawn so that it stands out: a solid line in the
// palette's highlight, shaded where needed to keep 3:1 against the window.
// Everything else is drawn by the style underneath.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

namespace pm::gui {

// The colour of the focus frame on `palette`: its highlight, or the
// highlight's readable shade on the window colour where it falls below 3:1.
QColor FocusFrameColour(const QPalette& palette);

class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Puts FocusFrameStyle over the application's style.
void InstallFocusFrameStyle();

}  // namespace pm::gui
