#include "controls/qt_shape.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
    QStylePainter p(this);
    p.fillRect(rect(), pen_);
    p.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect().adjusted(2, 2, -2, -2);
        o.backgroundColor = brush_;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
    }
}

void TShape::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TShape::keyPressEvent(QKeyEvent* event) {
    if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit MouseDown(Qt::LeftButton, Qt::NoModifier, rect().center());
        return;
    }
    QWidget::keyPressEvent(event);
}
