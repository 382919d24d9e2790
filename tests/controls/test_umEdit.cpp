#include "controls/umEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Counter {
    int changes = 0;
    explicit Counter(TumNumberEdit& e) {
        QObject::connect(&e, &TumNumberEdit::OnChange, &e, [this](QObject*) { ++changes; });
    }
};

void Press(QWidget& w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&w, &up);
}

// Types each character as a key press, the way a user does.
void Type(QWidget& w, const QString& chars) {
    for (QChar c : chars) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A')
                                     : (c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0') : c.unicode());
        Press(w, key, QString(c));
    }
}

void Backspace(QWidget& w) { Press(w, Qt::Key_Backspace, QStringLiteral("\b")); }

void Configure(TumNumberEdit& e, TumNumberEditKind kind, int maxLength, int maxValue) {
    if (maxLength > 0) e.setMaxLength(maxLength);  // 0: no typing limit
    e.SetKind(kind);
    e.SetMaxValue(maxValue);
}

void Empty(TumNumberEdit& e) {
    e.setCursorPosition(static_cast<int>(e.text().size()));
    while (!e.text().isEmpty()) Backspace(e);
}

struct TypingCase {
    const char* name;
    TumNumberEditKind kind;
    int maxLength;
    int maxValue;
    const char* start;  // typed into an emptied field first
    const char* typed;
    const char* text;  // after typing
    int value;
};

class Typing : public testing::TestWithParam<TypingCase> {};

TEST_P(Typing, FilterAndChangeCheck) {
    const TypingCase& c = GetParam();
    TumNumberEdit e;
    Configure(e, c.kind, c.maxLength, c.maxValue);
    Empty(e);
    Type(e, QLatin1String(c.start));
    Type(e, QLatin1String(c.typed));
    EXPECT_EQ(e.text(), QLatin1String(c.text));
    EXPECT_EQ(e.Value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    testing::Values(TypingCase{"HexBothCases", TumNumberEditKind::neHex, 2, 255, "", "fF", "fF", 255},
                    TypingCase{"HexLetter", TumNumberEditKind::neHex, 2, 255, "", "a", "a", 10},
                    TypingCase{"HexRejectsG", TumNumberEditKind::neHex, 2, 255, "a", "g", "a", 10},
                    TypingCase{"HexRejectsMinus", TumNumberEditKind::neHex, 2, 255, "a", "-", "a", 10},
                    TypingCase{"DecOverMaximum", TumNumberEditKind::neDec, 3, 255, "25", "6", "25", 25},
                    TypingCase{"DecAtMaximum", TumNumberEditKind::neDec, 3, 255, "25", "5", "255", 255},
                    TypingCase{"DecLetterDropped", TumNumberEditKind::neDec, 3, 255, "1", "x", "1", 1},
                    TypingCase{"LongerThanMaximumText", TumNumberEditKind::neDec, 0, 5, "0", "5", "0", 0},
                    TypingCase{"BinaryDigits", TumNumberEditKind::neBin, 0, 0, "", "1012", "101", 5},
                    TypingCase{"NoMaximumNoLimit", TumNumberEditKind::neDec, 0, 0, "", "99999", "99999", 99999}),
    [](const testing::TestParamInfo<TypingCase>& i) { return std::string(i.param.name); });

TEST(NumberEdit, RejectedKeystrokeRestoresTextAndCaretAndRaisesTwice) {
    TumNumberEdit e;
    Configure(e, TumNumberEditKind::neDec, 3, 255);
    Empty(e);
    Type(e, QStringLiteral("25"));
    Counter count(e);
    e.setCursorPosition(1);        // between the digits
    Type(e, QStringLiteral("9"));  // "295" > 255
    EXPECT_EQ(e.text(), QStringLiteral("25"));
    EXPECT_EQ(e.cursorPosition(), 1);
    EXPECT_FALSE(e.hasSelectedText());
    EXPECT_EQ(e.Value(), 25);
    EXPECT_EQ(count.changes, 2);
}

TEST(NumberEdit, EmptyingGivesZeroAndRaisesChange) {
    TumNumberEdit e;
    Configure(e, TumNumberEditKind::neDec, 3, 255);
    e.SetValue(7);
    Counter count(e);
    Empty(e);
    EXPECT_EQ(e.text(), QString());
    EXPECT_EQ(e.Value(), 0);
    EXPECT_EQ(count.changes, 1);
}

struct ValueCase {
    TumNumberEditKind kind;
    int maxValue;
    int written;
    const char* text;
    int value;
};

class ValueWriter : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueWriter, ClampsAndFormats) {
    const ValueCase& c = GetParam();
    TumNumberEdit e;
    Configure(e, c.kind, 0, c.maxValue);
    e.SetValue(c.written);
    EXPECT_EQ(e.text(), QLatin1String(c.text));
    EXPECT_EQ(e.Value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueWriter,
                         testing::Values(ValueCase{TumNumberEditKind::neDec, 255, 300, "255", 255},
                                         ValueCase{TumNumberEditKind::neHex, 255, 300, "FF", 255},
                                         ValueCase{TumNumberEditKind::neDec, 255, -4, "0", 0},
                                         ValueCase{TumNumberEditKind::neHex, 0, 10, "A", 10},
                                         ValueCase{TumNumberEditKind::neHex, 0, 0, "0", 0},
                                         ValueCase{TumNumberEditKind::neBin, 0, 5, "101", 5},
                                         ValueCase{TumNumberEditKind::neBin, 0, 0, "0", 0},
                                         ValueCase{TumNumberEditKind::neDec, 0, 123456, "123456", 123456}));

TEST(NumberEdit, MaxValueWriterClampsThroughTheValueWriter) {
    TumNumberEdit e;
    e.SetValue(200);
    e.SetMaxValue(100);
    EXPECT_EQ(e.Value(), 100);
    EXPECT_EQ(e.text(), QStringLiteral("100"));
    e.SetMaxValue(0);
    e.SetValue(1000);
    EXPECT_EQ(e.text(), QStringLiteral("1000"));
}

TEST(NumberEdit, WritingTheShownValueRaisesNoChange) {
    TumNumberEdit e;
    e.SetMaxValue(255);
    e.SetValue(12);
    Counter count(e);
    e.SetValue(12);
    EXPECT_EQ(count.changes, 0);
    e.SetValue(13);
    EXPECT_EQ(count.changes, 1);
}

TEST(NumberEdit, KindWriterDoesNotReformat) {
    TumNumberEdit e;
    e.SetValue(255);
    e.SetKind(TumNumberEditKind::neHex);
    EXPECT_EQ(e.text(), QStringLiteral("255"));
    EXPECT_EQ(e.AllowedChars(), QStringLiteral("0123456789abcdefABCDEF"));
}

TEST(NumberEdit, PastedTextGoesThroughTheChangeCheck) {
    TumNumberEdit dec;
    dec.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("-7"));
    dec.paste();                 // the route of the context menu
    EXPECT_EQ(dec.Value(), -7);  // no maximum: any number is accepted

    TumNumberEdit hex;
    Configure(hex, TumNumberEditKind::neHex, 2, 255);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    hex.selectAll();
    hex.paste();
    EXPECT_EQ(hex.Value(), 153);

    // Pasted letters that are not digits of the notation are put back.
    for (const auto& [kind, pasted] :
         {std::pair{TumNumberEditKind::neHex, "G"}, std::pair{TumNumberEditKind::neBin, "12"}}) {
        TumNumberEdit e;
        Configure(e, kind, 0, 0);
        e.SetValue(1);
        Type(e, QStringLiteral("1"));
        const QString before = e.text();
        QGuiApplication::clipboard()->setText(QLatin1String(pasted));
        e.selectAll();
        e.paste();
        EXPECT_EQ(e.text(), before) << pasted;
    }

    TumNumberEdit bounded;
    Configure(bounded, TumNumberEditKind::neDec, 3, 255);
    Type(bounded, QStringLiteral("1"));  // records "01" as the last good text
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    bounded.selectAll();
    bounded.paste();
    EXPECT_EQ(bounded.text(), QStringLiteral("01"));
    EXPECT_EQ(bounded.Value(), 1);
}

TEST(NumberEdit, ClipboardShortcutsDoNothing) {
    TumNumberEdit e;
    Configure(e, TumNumberEditKind::neHex, 2, 255);
    e.SetValue(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    e.selectAll();
    Press(e, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Press(e, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("1"));
    EXPECT_EQ(e.Value(), 1);
}

TEST(NumberEdit, LongHexTextReadsModulo32Bits) {
    TumNumberEdit e;
    Configure(e, TumNumberEditKind::neHex, 0, 0);
    e.setText(QStringLiteral("100000005"));
    EXPECT_EQ(e.Value(), 5);
}

TEST(Edit, AlignmentFollowsTheFocus) {
    QWidget window;
    auto* e = new TumEdit(&window);
    auto* other = new TumEdit(&window);
    other->move(0, 30);
    e->SetAlignment(TAlignment::taRightJustify);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(e->alignment() & Qt::AlignRight);
    e->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(e->hasFocus());
    EXPECT_TRUE(e->alignment() & Qt::AlignLeft);
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(e->alignment() & Qt::AlignRight);
}

TEST(Edit, ColorDisabledPaintsTheDisabledBackground) {
    TumEdit e;
    EXPECT_EQ(e.ColorDisabled(), e.palette().color(QPalette::Active, QPalette::Base));
    e.SetColorDisabled(QColor(200, 10, 10));
    EXPECT_EQ(e.palette().color(QPalette::Disabled, QPalette::Base), QColor(200, 10, 10));
}

}  // namespace
