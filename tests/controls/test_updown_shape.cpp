#include "controls/qt_updown.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include "controls/qt_shape.h"

namespace {

TEST(UpDown, StepsByOneWithinItsRange) {
    TUpDown s;
    s.SetRange(0, 2);
    QList<int> clicks;
    QObject::connect(&s, &TUpDown::Click, &s, [&](int b) { clicks.append(b); });
    s.UpButton()->click();
    s.UpButton()->click();
    s.UpButton()->click();  // stays at the top
    EXPECT_EQ(s.Position(), 2);
    s.DownButton()->click();
    EXPECT_EQ(s.Position(), 1);
    EXPECT_EQ(clicks, (QList<int>{TUpDown::btNext, TUpDown::btNext, TUpDown::btNext, TUpDown::btPrev}));
    s.SetPosition(-5);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_TRUE(s.UpButton()->autoRepeat());
}

TEST(Shape, ReportsMouseDownAndKeyboardPress) {
    TShape shape;
    shape.SetBrushColor(Qt::red);
    EXPECT_EQ(shape.BrushColor(), QColor(Qt::red));
    int downs = 0;
    QObject::connect(&shape, &TShape::MouseDown, &shape, [&] { ++downs; });
    shape.SetKeyboardPress(true);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&shape, &space);
    EXPECT_EQ(downs, 1);
}

}  // namespace
