#include "controls/qt_updown.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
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

// Every pixel of the swatch inside `inset` pixels from its edge.
bool InsideIs(const QImage& image, int inset, const QColor& colour) {
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x)
            if (image.pixelColor(x, y) != colour) return false;
    return true;
}

TEST(Shape, FocusIsAFrameAroundTheColourNeverATintOverIt) {
    QWidget window;
    auto* shape = new TShape(&window);
    shape->setGeometry(4, 4, 41, 97);
    shape->SetKeyboardPress(true);
    window.show();
    QApplication::setActiveWindow(&window);
    const QColor highlight = shape->palette().color(QPalette::Highlight);
    for (const QColor& colour : {QColor(Qt::white), QColor(Qt::black), QColor(0x12, 0x34, 0x56), highlight}) {
        shape->SetBrushColor(colour);
        shape->clearFocus();
        const QImage plain = shape->grab().toImage();
        shape->setFocus();
        ASSERT_TRUE(shape->hasFocus());
        const QImage focused = shape->grab().toImage();
        EXPECT_TRUE(InsideIs(plain, 1, colour)) << colour.name().toStdString();
        EXPECT_TRUE(InsideIs(focused, 2, colour)) << colour.name().toStdString();
        EXPECT_EQ(plain.pixel(0, 0), shape->palette().color(QPalette::Mid).rgb());  // the frame
        EXPECT_EQ(focused.pixelColor(0, 0), highlight);
        EXPECT_EQ(focused.pixelColor(1, 1), highlight);
    }
}

}  // namespace
