/*
 * Paints the swatch as a frame, in the pen colour or in the highlight colour while focused, around
 * the brush colour. Mouse presses, and Space or Enter when keyboard presses are on, all become one
 * MouseDown signal.
 */
#include "controls/qt_shape.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// The opaque-paint attribute holds because paintEvent fills every pixel of rect() on each paint.
TShape::TShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TShape::SetBrushColor(const QColor& colour) {
    if (colour == brush_) return;
    brush_ = colour;
    update();
}

void TShape::SetPenColor(const QColor& colour) {
    if (colour == pen_) return;
    pen_ = colour;
    update();
}

void TShape::SetKeyboardPress(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Focus is a two-pixel frame in the highlight colour around the colour:
    // a style's focus rectangle would tint the colour the swatch shows.
    const int border = hasFocus() ? 2 : 1;
    // The outer fill is the frame; the inner fill leaves border pixels of it on each side, so a
    // 20×20 swatch shows 18×18 of colour, or 16×16 while focused.
    p.fillRect(rect(), hasFocus() ? palette().color(QPalette::Highlight) : PenColor());
    p.fillRect(rect().adjusted(border, border, -border, -border), brush_);
}

void TShape::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TShape::keyPressEvent(QKeyEvent* event) {
    if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A key press reports as an unmodified left click at the centre, so MouseDown handlers
        // need no separate key path.
        emit MouseDown(Qt::LeftButton, Qt::NoModifier, rect().center());
        return;
    }
    QWidget::keyPressEvent(event);
}
