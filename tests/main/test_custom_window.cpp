/*
 * Tests the custom colour dialog Tpmx_custom: its layout and tab order, the filtering of typed or
 * pasted text in the name and description fields, the clearing of both fields each time it is
 * shown, and how it sets the shared pm::gui::AcceptedFlag. Modal runs go through ExecWith, which
 * queues the test's action so that it runs inside exec(). Each action has to close the dialog for
 * exec() to return. Tests that read the flag reset it first, because the flag is global and
 * outlives any one window.
 */
#include "main/unit_custom.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "gui/windows.h"

namespace {

// Runs `action` on the window once it is shown modally, then returns
// whatever exec() gave.
int ExecWith(Tpmx_custom& window, const std::function<void()>& action) {
    // A zero-delay single shot is only delivered once exec() spins its event loop, so the action
    // sees the window already shown. Tying it to &window drops the call if the window is gone
    // first.
    QTimer::singleShot(0, &window, [&] { action(); });
    return window.exec();
}

TEST(CustomWindow, LaysOutItsControlsAsDesigned) {
    Tpmx_custom w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Custom Color: Name & Description"));
    EXPECT_EQ(w.size(), QSize(329, 96));
    EXPECT_EQ(w.CC_Name_Label->text(), QStringLiteral("Color Name:"));
    EXPECT_EQ(w.CC_Desc_Label->text(), QStringLiteral("Color Description:"));
    EXPECT_TRUE(w.CC_Ok->isDefault());
    EXPECT_FALSE(w.CC_Cancel->isDefault());
    EXPECT_EQ(w.CC_Name->geometry(), QRect(120, 8, 201, 21));
    EXPECT_EQ(w.CC_Ok->geometry(), QRect(248, 64, 75, 25));
    for (const char* name : {"CC_Name_Label", "CC_Desc_Label", "CC_Name", "CC_Desc", "CC_Cancel", "CC_Ok"})
        EXPECT_NE(w.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

// The next widget that Tab reaches from `from` (labels and the window itself
// take no focus).
QWidget* NextTabStop(QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    return w;
}

TEST(CustomWindow, TabOrderRunsCancelOkNameDescription) {
    Tpmx_custom w;
    EXPECT_EQ(NextTabStop(w.CC_Cancel), w.CC_Ok);
    EXPECT_EQ(NextTabStop(w.CC_Ok), w.CC_Name);
    EXPECT_EQ(NextTabStop(w.CC_Name), w.CC_Desc);
    EXPECT_EQ(NextTabStop(w.CC_Desc), w.CC_Cancel);
}

TEST(CustomWindow, BarsAreRemovedAsTypedOrPasted) {
    Tpmx_custom w;
    // Inserting one character at a time stands in for typing. The bar is dropped, so the text is
    // "ab" and the cursor sits after it at 2.
    for (const char* ch : {"a", "|", "b"}) w.CC_Name->insert(QLatin1String(ch));
    EXPECT_EQ(w.CC_Name->text(), QStringLiteral("ab"));
    EXPECT_EQ(w.CC_Name->cursorPosition(), 2);

    w.CC_Desc->setText(QStringLiteral("light"));
    w.CC_Desc->setCursorPosition(0);
    // At position 0 of "light", the pasted "|very| |" loses its three bars and leaves "very ". The
    // cursor ends right after it, at 5.
    w.CC_Desc->insert(QStringLiteral("|very| |"));  // a paste
    EXPECT_EQ(w.CC_Desc->text(), QStringLiteral("very light"));
    EXPECT_EQ(w.CC_Desc->cursorPosition(), 5);
}

TEST(CustomWindow, PastedLineBreaksBecomeBlanks) {
    // A line break would end the record in the middle.
    Tpmx_custom w;
    // "\r\n" becomes one blank, and a lone "\r" or "\n" becomes one blank each. The bar is
    // dropped, which gives 3+1+3+1+5+1+4 = 18 characters with the cursor at the end.
    w.CC_Name->insert(QStringLiteral("one\r\ntwo\rthree|\nfour"));
    EXPECT_EQ(w.CC_Name->text(), QStringLiteral("one two three four"));
    EXPECT_EQ(w.CC_Name->cursorPosition(), 18);
    w.CC_Desc->insert(QStringLiteral("a\nb"));
    EXPECT_EQ(w.CC_Desc->text(), QStringLiteral("a b"));
}

TEST(CustomWindow, PastedControlCharactersAreDroppedAndTabsBecomeBlanks) {
    // What a terminal would act on when pmx lists the name.
    Tpmx_custom w;
    w.CC_Name->insert(
        QString::fromUtf8("a\x1b]0;t\x07\tb\xC2\x9B"
                          "2J"));
    // Only the printable characters survive and the tab turns into a blank. That leaves 9
    // characters, with the cursor after the last.
    EXPECT_EQ(w.CC_Name->text(), QStringLiteral("a]0;t b2J"));
    EXPECT_EQ(w.CC_Name->cursorPosition(), 9);
}

TEST(CustomWindow, LengthsStopAtFiftyAndTwoHundredCharacters) {
    Tpmx_custom w;
    const QString palette = QString::fromUtf8("\xF0\x9F\x8E\xA8");  // one character, two UTF-16 units
    // The second pass uses a character that takes two UTF-16 units. A cap counted in units would
    // keep only 25 of them, so this proves the limits count characters and cut off only the
    // excess.
    for (const QString& one : {QStringLiteral("n"), palette}) {
        w.CC_Name->clear();
        w.CC_Name->insert(one.repeated(51));
        EXPECT_EQ(w.CC_Name->text(), one.repeated(50));
        w.CC_Desc->clear();
        w.CC_Desc->insert(one.repeated(201));
        EXPECT_EQ(w.CC_Desc->text(), one.repeated(200));
    }
}

TEST(CustomWindow, EachShowingEmptiesBothFieldsAndFocusesTheName) {
    Tpmx_custom w;
    w.CC_Name->setText(QStringLiteral("old"));
    w.CC_Desc->setText(QStringLiteral("older"));
    pm::gui::AcceptedFlag() = false;
    QString name = QStringLiteral("unset"), desc = QStringLiteral("unset");
    QWidget* focus = nullptr;
    // The fields are read from inside exec(), after showing has run, so the earlier setText values
    // must already be gone.
    ExecWith(w, [&] {
        name = w.CC_Name->text();
        desc = w.CC_Desc->text();
        focus = w.focusWidget();
        w.CC_Cancel->click();
    });
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(desc.isEmpty());
    EXPECT_EQ(focus, w.CC_Name);
}

TEST(CustomWindow, OkSetsTheFlagCancelAndCloseLeaveItCleared) {
    Tpmx_custom w;
    pm::gui::AcceptedFlag() = false;
    ExecWith(w, [&] { w.CC_Ok->click(); });
    EXPECT_TRUE(pm::gui::AcceptedFlag());

    // Setting the flag to true first proves that Cancel writes false and does not just leave the
    // value alone.
    pm::gui::AcceptedFlag() = true;  // Cancel clears it even when set
    ExecWith(w, [&] { w.CC_Cancel->click(); });
    EXPECT_FALSE(pm::gui::AcceptedFlag());

    pm::gui::AcceptedFlag() = true;  // and so does the title-bar close
    ExecWith(w, [&] { w.close(); });
    EXPECT_FALSE(pm::gui::AcceptedFlag());
    EXPECT_FALSE(w.isVisible());
}

TEST(CustomWindow, EmptyNameAndDescriptionAreAccepted) {
    Tpmx_custom w;
    pm::gui::AcceptedFlag() = false;
    // The dialog has no check that blocks an empty name: Ok still accepts it.
    ExecWith(w, [&] { w.CC_Ok->click(); });
    EXPECT_TRUE(pm::gui::AcceptedFlag());
    EXPECT_TRUE(w.CC_Name->text().isEmpty());
}

}  // namespace
