/*
 * Builds two auto-repeating arrow buttons that split the control's height and move a clamped
 * position by one per press, reporting each press with Click.
 */
#include "controls/qt_updown.h"

#include <QToolButton>

#include <algorithm>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // While a button is held it repeats its click after 400 ms, then every 50 ms, each repeat
        // one Step.
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(50);
        // The arrows are reached with the keyboard through their field.
        b->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(15, 21);
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    // A max below min collapses the range to min alone: SetRange(10, 5) gives 10..10.
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void TUpDown::Step(int delta) {
    position_ = std::clamp(position_ + delta, min_, max_);
    // Click is emitted even when the clamp kept the position at an end of the range.
    emit Click(delta > 0 ? btNext : btPrev);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    // The down arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    down_->setGeometry(0, h, width(), height() - h);
}
