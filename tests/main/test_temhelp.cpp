/*
 * Tests the symbol helper window for template code. It offers three symbol lists, colour, common
 * and web, of which one is visible at a time, and appends the selected symbol of the visible list
 * to the end of the main window's template code field through Add, Copy, a double click or Enter.
 * The fixture supplies both the helper window, symbols, and the main window, main. Helpers select
 * an item by exact text, send a double click to a list's viewport and read one column of a list.
 */
#include "output/unit_temhelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "controls/qt_shape.h"
#include "output/TTemplate.h"
#include "tests/main/templates_fixture.h"

namespace {

class SymbolWindow : public pm::test::TemplateWindows {
protected:
    // Matches column 0 exactly and requires a single hit. A failing ASSERT returns only from this
    // helper, not from the calling test.
    static void Select(QTreeWidget* list, const QString& symbol) {
        const auto found = list->findItems(symbol, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << symbol.toStdString();
        list->setCurrentItem(found.first());
        ASSERT_TRUE(found.first()->isSelected());
    }
    // Sent to the viewport because the tree's items receive mouse events there; the point is in
    // viewport coordinates.
    static void DoubleClick(QTreeWidget* list, QPoint at) {
        QMouseEvent click(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &click);
    }
    static QStringList Column(const QTreeWidget* list, int c) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(c);
        return texts;
    }
};

TEST_F(SymbolWindow, ListsComeFromTheSymbolTables) {
    // 16 colour symbols and 14 common ones; the common symbols are joined with no separator, so
    // each must be one or two characters exactly as written.
    ASSERT_EQ(symbols.TC_List_Colors->topLevelItemCount(), 16);
    ASSERT_EQ(symbols.TC_List_Common->topLevelItemCount(), 14);
    EXPECT_EQ(Column(symbols.TC_List_Colors, 0).join(QLatin1Char(' ')),
              QStringLiteral("%r %g %b %R %G %B %h %s %v %C %M %Y %c %m %y %k"));
    EXPECT_EQ(Column(symbols.TC_List_Common, 0).join(QString()), QStringLiteral("%%,.$!\"#&'*+-:;"));
    EXPECT_EQ(symbols.TC_List_Colors->topLevelItem(3)->text(1), QStringLiteral("RGB Hexadecimal: Red"));
    EXPECT_EQ(symbols.TC_List_Common->topLevelItem(13)->text(1), QStringLiteral("Semicolon"));
    EXPECT_TRUE(symbols.TC_List_Colors->isVisibleTo(&symbols));
    EXPECT_FALSE(symbols.TC_List_Common->isVisibleTo(&symbols));
    EXPECT_EQ(symbols.TC_Label->text(), QStringLiteral("Color Symbols"));
    EXPECT_EQ(symbols.TC_Shape->BrushColor(), QColor(166, 202, 240));
    // The label's right edge sits at x 271 and its text is right aligned.
    EXPECT_EQ(symbols.TC_Label->geometry().x() + symbols.TC_Label->geometry().width(), 271);
    EXPECT_TRUE(symbols.TC_Label->alignment() & Qt::AlignRight);
}

TEST_F(SymbolWindow, AddAndCopyAppendTheSelectedSymbolToTheEnd) {
    main.TO_Code->setText(QStringLiteral("#"));
    // The caret at 0 does not matter: the symbol is always appended at the end.
    main.TO_Code->setCursorPosition(0);  // the caret plays no part
    Select(symbols.TC_List_Colors, QStringLiteral("%R"));
    symbols.TC_Add->click();
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#%R"));
    symbols.TC_Copy->click();
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#%R%R"));
}

TEST_F(SymbolWindow, OnlyTheVisibleListCounts) {
    main.TO_Code->setText(QStringLiteral("#"));
    Select(symbols.TC_List_Colors, QStringLiteral("%r"));
    symbols.TC_Common->click();
    EXPECT_EQ(symbols.TC_Label->text(), QStringLiteral("Common Symbols"));
    EXPECT_TRUE(symbols.TC_List_Common->isVisibleTo(&symbols));
    EXPECT_FALSE(symbols.TC_List_Colors->isVisibleTo(&symbols));

    // Nothing selected in the visible list: Add, Copy and a double click on
    // empty space change nothing.
    symbols.TC_Add->click();
    symbols.TC_Copy->click();
    // The point three pixels above the bottom of the viewport hits no item, and nothing is
    // selected in the now visible list.
    DoubleClick(symbols.TC_List_Common, QPoint(10, symbols.TC_List_Common->viewport()->height() - 3));
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#"));

    Select(symbols.TC_List_Common, QStringLiteral("%%"));
    DoubleClick(symbols.TC_List_Common, QPoint(10, 5));
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#%%"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter appends too; %% goes in as it is, so the text becomes #%%%%.
    QApplication::sendEvent(symbols.TC_List_Common, &enter);
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#%%%%"));

    symbols.TC_Colors->click();
    EXPECT_EQ(symbols.TC_Label->text(), QStringLiteral("Color Symbols"));
    symbols.TC_Add->click();
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("#%%%%%r"));
}

// Appending bypasses the 255 limit: 255 plus the two characters of %k gives 257. Typing is refused
// while the text is that long.
TEST_F(SymbolWindow, AppendGoesPastTheTypingLimitWhichReturnsOnceShorter) {
    main.TO_Code->setText(QString(255, QLatin1Char('x')));
    Select(symbols.TC_List_Colors, QStringLiteral("%k"));
    symbols.TC_Add->click();
    EXPECT_EQ(main.TO_Code->text().size(), 257);
    main.TO_Code->insert(QStringLiteral("y"));  // typing stays refused
    EXPECT_EQ(main.TO_Code->text().size(), 257);

    main.TO_Code->end(false);
    // Three backspaces leave 254; after pending events run, typing ab keeps only a, which brings
    // the text back to the 255 limit.
    for (int i = 0; i < 3; ++i) main.TO_Code->backspace();
    QCoreApplication::processEvents();
    main.TO_Code->insert(QStringLiteral("ab"));
    EXPECT_EQ(main.TO_Code->text().size(), 255);
    EXPECT_TRUE(main.TO_Code->text().endsWith(QLatin1Char('a')));
}

TEST_F(SymbolWindow, WebListShowsAloneAndAppendsItsSymbols) {
    symbols.TC_Web->click();
    EXPECT_EQ(symbols.TC_Label->text(), QStringLiteral("Web Color Symbols"));
    EXPECT_TRUE(symbols.TC_List_Web->isVisibleTo(&symbols));
    EXPECT_FALSE(symbols.TC_List_Colors->isVisibleTo(&symbols));
    EXPECT_FALSE(symbols.TC_List_Common->isVisibleTo(&symbols));
    QStringList expected;
    // The expected column is built from the WebSymbols table, turning each symbol into Latin-1
    // text with its explicit length.
    for (const auto& w : pm::WebSymbols())
        expected << QString::fromLatin1(w.symbol.data(), static_cast<int>(w.symbol.size()));
    EXPECT_EQ(Column(symbols.TC_List_Web, 0), expected);

    main.TO_Code->setText(QStringLiteral("color: "));
    // A selection in the hidden colour list is ignored; only the web list's selection is appended,
    // once by Add and once by the double click.
    Select(symbols.TC_List_Colors, QStringLiteral("%r"));  // hidden: plays no part
    Select(symbols.TC_List_Web, QStringLiteral("%{oklch}"));
    symbols.TC_Add->click();
    DoubleClick(symbols.TC_List_Web, QPoint(10, 5));
    EXPECT_EQ(main.TO_Code->text(), QStringLiteral("color: %{oklch}%{oklch}"));

    symbols.TC_Colors->click();
    EXPECT_FALSE(symbols.TC_List_Web->isVisibleTo(&symbols));
    EXPECT_TRUE(symbols.TC_List_Colors->isVisibleTo(&symbols));
}

TEST_F(SymbolWindow, CloseHidesTheWindow) {
    symbols.show();
    symbols.TC_Close->click();
    EXPECT_FALSE(symbols.isVisible());
}

}  // namespace
