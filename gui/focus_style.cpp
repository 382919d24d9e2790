/*
 * A proxy style that takes over only the focus rectangle, drawing it as a one-pixel,
 * non-antialiased, unfilled outline in FocusFrameColour of the option's palette; every other
 * primitive, and a focus rectangle without an option, go to the base style. InstallFocusFrameStyle
 * puts this proxy over the application's style at most once.
 */
#include "gui/focus_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "colour/contrast.h"

namespace pm::gui {

namespace {

pm::css::Rgb8 Rgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

QColor FocusFrameColour(const QPalette& palette) {
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor window = palette.color(QPalette::Window);
    // A highlight with at least 3:1 contrast against the window is used unchanged; only below that
    // is a shade searched for.
    if (pm::contrast::Ratio(Rgb(highlight), Rgb(window)) >= 3.0) return highlight;
    const pm::css::Rgb8 s = pm::contrast::ReadableShade(Rgb(highlight), Rgb(window));
    return QColor(s.r, s.g, s.b);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (element != PE_FrameFocusRect || option == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion draws it at a fifth of the highlight's strength: 1.7:1 on its own window.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(FocusFrameColour(option->palette));
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel at right and bottom because a one-pixel pen's outline
    // reaches one pixel past the rectangle's right and bottom edges.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void InstallFocusFrameStyle() {
    // Returns early if the style is already a FocusFrameStyle, so repeated calls do not stack
    // proxies.
    if (dynamic_cast<FocusFrameStyle*>(QApplication::style()) != nullptr) return;
    // The proxy is built from the current style's name, making a fresh base style, and
    // QApplication takes ownership of the new style.
    QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

}  // namespace pm::gui
