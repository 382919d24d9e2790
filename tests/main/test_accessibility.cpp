/*
 * Tests that the program's windows, built by CreateWindows and MakeOwnWindows in a copied program
 * folder, expose accessible names, descriptions and label relations, follow a language switch, and
 * answer keyboard shortcuts. The Access fixture copies the shipped runtime files, adds empty
 * stores, resets the settings, builds the windows and makes the main window active. Its destructor
 * tears the windows down and resets language and settings, so one test's language switch or
 * setting does not carry into the next. Windows, Control and Read find windows by their pmx_
 * object name and read accessibility text. Message boxes and the clipboard are observed through
 * the records kept in seams.
 */
#include "gui/accessible_names.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/windows.h"
#include "info/unit_help.h"
#include "main/create_windows.h"
#include "main/unit_main.h"
#include "prefs/language.h"
#include "prefs/settings.h"
#include "tests/support/fake_seams.h"
#include "tests/support/temp_dir.h"

namespace {

using pm::gui::MsgAnswer;

// The program's windows as the program makes them, in a program folder with
// the shipped languages and help.
class Access : public testing::Test {
protected:
    // The runtime files are copied and the program folder is set before the windows are created,
    // so the windows find the languages and help they load. The settings are reset first so every
    // test starts from the defaults.
    Access() {
        const std::filesystem::path shipped = PM_RUNTIME_SOURCE_DIR;
        std::filesystem::copy(shipped, dir.path(), std::filesystem::copy_options::recursive);
        dir.Write("database/templates.pmr", "");
        dir.Write("database/colors.pmr", "");
        pm::gui::SetProgramDir(dir.path());
        pm::ProgramSettings() = pm::TProgramSettings{};
        pm::gui::CreateWindows();
        pm::gui::MakeOwnWindows();
        main = pm::gui::windows().pmx_main;
        main->show();
        // Window shortcuts need the window to be the active one.
        QApplication::setActiveWindow(main);
        // EXPECT is used rather than ASSERT because googletest's fatal assertions cannot be used
        // in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // The help window is destroyed before the other windows. Language and settings are then reset
    // so the next test starts as the first one did.
    ~Access() override {
        pm::gui::DestroyHelpWindow();
        pm::gui::DestroyWindows();
        pm::PublishLanguage(pm::TranslateFrom(""));
        pm::ProgramSettings() = pm::TProgramSettings{};
    }

    pm::test::TempDir dir;
    pm::test::FakeSeams seams;
    Tpmx_main* main = nullptr;

    // The program's own windows: the top-level ones with a form name.
    static std::vector<QWidget*> Windows() {
        // Keeps only parentless top-level widgets whose object name starts with pmx_, so unnamed
        // helper windows and Qt's own popups are left out.
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->parentWidget() == nullptr && w->objectName().startsWith(QStringLiteral("pmx_"))) out.push_back(w);
        return out;
    }

    // Searches the first window with that name; gives nullptr when the window or the child is not
    // found.
    static QWidget* Control(const char* window, const char* object) {
        for (QWidget* w : Windows())
            if (w->objectName() == QLatin1String(window)) return w->findChild<QWidget*>(QLatin1String(object));
        return nullptr;
    }

    static QString Read(QWidget* w, QAccessible::Text what) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // When Qt offers no accessible interface, placeholder text is returned instead of a name.
        return a ? a->text(what) : QStringLiteral("<no interface>");
    }
};

TEST_F(Access, EveryReachableControlOfEveryWindowHasAName) {
    // F1 is pressed first so the help window, created on its first use, exists and is walked too.
    QTest::keyClick(main, Qt::Key_F1);  // the help window, made at its first use
    std::set<QString> walked;
    int reachable = 0;
    int named = 0;
    for (QWidget* window : Windows()) {
        window->show();
        walked.insert(window->objectName());
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // Skips controls that never take focus, are hidden, or belong to another window, since
            // those are checked under their own window or cannot be reached.
            if (c->focusPolicy() == Qt::NoFocus || !c->isVisible() || c->window() != window) continue;
            ++reachable;
            const QString name = Read(c, QAccessible::Name).trimmed();
            if (name.isEmpty())
                ADD_FAILURE() << window->objectName().toStdString() << "/" << c->objectName().toStdString() << " ("
                              << c->metaObject()->className() << ") has no name";
            else
                ++named;
        }
        // Every window except main is hidden after its walk, so the main window stays shown as the
        // fixture left it.
        if (window != main) window->hide();
    }
    // The counts are printed to the test log to show how much the walk covered.
    std::cout << "named controls: " << named << " of " << reachable << " in " << walked.size() << " windows\n";
    // Every listed form must have been walked, so a window that is no longer created, or has lost
    // its pmx_ name, fails here.
    for (const char* form :
         {"pmx_main", "pmx_picker", "pmx_temhelp", "pmx_template", "pmx_custom", "pmx_tmcustom", "pmx_about", "pmx_net",
          "pmx_base", "pmx_settings", "pmx_web", "pmx_help", "pmx_contrast", "pmx_vision", "pmx_mixer"})
        EXPECT_TRUE(walked.count(QLatin1String(form))) << form;
    // The floor keeps the test from passing when the walk finds almost no controls, for instance
    // when visibility skips most of them.
    EXPECT_GE(reachable, 100);
}

// One expected Name and Description for a control picked by window name and object name.
struct NameCase {
    const char* window;
    const char* object;
    const char* name;         // what a reader calls it
    const char* description;  // what it adds
};

// Searches every top-level widget, not only Windows(), and a later match overwrites an earlier
// one. ASSERT stops at the first missing widget or interface, and language serves only to label
// failures.
void ExpectNames(const std::vector<NameCase>& cases, const char* language) {
    for (const NameCase& c : cases) {
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(c.window)) w = top->findChild<QWidget*>(QLatin1String(c.object));
        ASSERT_NE(w, nullptr) << c.object;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << c.object;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name) << language << ": " << c.object;
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), c.description) << language << ": " << c.object;
    }
}

TEST_F(Access, NamesComeFromWhatTheWindowShowsAndFollowTheLanguage) {
    // A description can join several parts with ", ", as in "Copy Output, Format Output" for a
    // copy button inside the format outputs.
    ExpectNames({{"pmx_main", "CE_Rgb_R", "R", "Color Edit"},
                 {"pmx_main", "CE_Cmyk_K", "K", "Color Edit"},
                 // A drop-down reads its entry as its name; the label is said first.
                 {"pmx_main", "CE_Format", "RGB [dec]", "Color Format, Color Edit"},
                 {"pmx_main", "FO_Delphi_Edit", "Delphi", "Format Output"},
                 {"pmx_main", "FO_Delphi_Button", "Copy Delphi", "Copy Output, Format Output"},
                 {"pmx_main", "FO_Html_Button", "Copy HTML / CSS", "Copy Output, Format Output"},
                 {"pmx_main", "TO_Template_Two_Out", "Template Slot 2", "Template Output"},
                 {"pmx_main", "TO_Template_Two_Button", "Copy Template Slot 2", "Copy Output, Template Output"},
                 {"pmx_main", "TO_Code", "Template", "Template Output"},
                 {"pmx_main", "CC_Color", "Click To Select Color", "Color Conversion"},
                 {"pmx_main", "PB_List", "Custom Colors", ""},
                 {"pmx_picker", "PI_Copy", "Nothing", "Copy after picking"},
                 {"pmx_picker", "PI_Pick", "Eyedropper: pick a color from the screen", "Click And Hold To Pick Color"},
                 {"pmx_web", "WB_Hex_Button", "Copy Hex", "Copy Output"},
                 {"pmx_custom", "CC_Desc", "Color Description", ""},
                 {"pmx_base", "DS_Color_Clear", "Empty", "Custom Colors"},
                 {"pmx_temhelp", "TC_List_Common", "Common Symbols", ""}},
                "English");

    // After the switch the same controls must report translated names and descriptions without any
    // window being rebuilt.
    main->Language(2);  // Deutsch in the shipped catalogue
    ExpectNames(
        {{"pmx_main", "CE_Rgb_R", "R", "Farbe bearbeiten"},
         {"pmx_main", "FO_Delphi_Button", "Delphi kopieren", "Ausgabe kopieren, Formatausgabe"},
         {"pmx_main", "TO_Template_Two_Out", "Vorlagenplatz 2", "Vorlagenausgabe"},
         {"pmx_main", "TO_Template_Two_Button", "Vorlagenplatz 2 kopieren", "Ausgabe kopieren, Vorlagenausgabe"},
         {"pmx_main", "SB_Settings", "Einstellungen", "Einstellungen"},
         {"pmx_main", "PB_List", "Eigene Farben", ""},
         {"pmx_picker", "PI_Copy", "Nichts", "Nach dem Aufnehmen kopieren"},
         {"pmx_picker", "PI_Pick", "Pipette: eine Farbe vom Bildschirm aufnehmen",
          "Klicken und halten, um eine Farbe aufzunehmen"},
         {"pmx_custom", "CC_Desc", "Farbbeschreibung", ""},
         {"pmx_base", "DS_Color_Clear", "Leeren", "Eigene Farben"}},
        "Deutsch");
}

// Each field's first Label relation must be the label it shows. A surrounding group box may follow
// but must not come first.
TEST_F(Access, FieldsAreLabelledByTheLabelTheyShow) {
    // The relation readers follow from a field to its label.
    const struct {
        const char* window;
        const char* field;
        const char* label;
    } cases[] = {{"pmx_main", "CE_Format", "CE_Format_Name"},
                 {"pmx_picker", "PI_Average", "PI_Average_Label"},
                 {"pmx_settings", "SE_Langs", "SE_Lang_Change"},
                 {"pmx_custom", "CC_Name", "CC_Name_Label"}};
    for (const auto& c : cases) {
        QWidget* field = Control(c.window, c.field);
        ASSERT_NE(field, nullptr) << c.field;
        // The group box around a field is a label too, after the field's own.
        std::vector<std::string> labels;
        // relations gives pairs of an interface and a relation; only the object name of the other
        // end is kept.
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label))
            labels.push_back(other->object()->objectName().toStdString());
        // ASSERT stops the case here so front() is never called on an empty vector.
        ASSERT_FALSE(labels.empty()) << c.field;
        EXPECT_EQ(labels.front(), c.label) << c.field;
    }
}

// F1 must show the help window and no message box, in the same way as the help button.
TEST_F(Access, F1OpensTheHelpAsTheHelpButtonDoes) {
    QTest::keyClick(main, Qt::Key_F1);
    Tpmx_help* help = pm::gui::HelpWindow();
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

// Each tool window is shown, made active, and sent Escape; it must then be hidden. F1 runs first
// so the help window exists.
TEST_F(Access, EscapeClosesTheToolWindowsAndHelpHasAClose) {
    QTest::keyClick(main, Qt::Key_F1);
    for (const char* form : {"pmx_help", "pmx_web", "pmx_contrast", "pmx_vision", "pmx_mixer", "pmx_temhelp"}) {
        QWidget* w = nullptr;
        for (QWidget* top : Windows())
            if (top->objectName() == QLatin1String(form)) w = top;
        ASSERT_NE(w, nullptr) << form;
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << form;
        // Escape goes to the focus widget, as a real key press would, or to the window itself when
        // nothing in it has focus.
        QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << form;
    }
    // The help window also has a Close button that hides it, and the button's text follows the
    // language switch.
    Tpmx_help* help = pm::gui::HelpWindow();
    help->show();
    ASSERT_NE(help->HL_Close, nullptr);
    EXPECT_EQ(help->HL_Close->text(), QStringLiteral("Close"));
    help->HL_Close->click();
    EXPECT_FALSE(help->isVisible());
    main->Language(2);
    help->show();
    EXPECT_EQ(help->HL_Close->text(), QStringLiteral("Schlie\u00DFen"));
}

// Three windows are placed badly and then shown. The help window is resized beyond the screen,
// while the symbols window and the Mixer are moved near the bottom-right corner. After showing,
// each frame must lie inside the available area. The symbols window must keep its fixed size, so
// it was moved rather than resized.
TEST_F(Access, WindowsShownLargerThanTheScreenOrBesideItAreFittedToIt) {
    QTest::keyClick(main, Qt::Key_F1);
    Tpmx_help* help = pm::gui::HelpWindow();
    const QRect area = help->screen()->availableGeometry();
    // The help window may shrink; the fixed symbols window is only moved in.
    help->hide();
    help->resize(area.width() + 300, area.height() + 200);
    help->move(area.topLeft() + QPoint(50, 50));
    QWidget* symbols = Control("pmx_temhelp", "TC_List_Common")->window();
    symbols->move(area.right() - 20, area.bottom() - 20);
    // The Mixer, laid out, opens beside the screen's corner and is moved in.
    QWidget* mixer = Control("pmx_mixer", "MX_Close")->window();
    mixer->move(area.right() - 20, area.bottom() - 20);
    for (QWidget* w : {static_cast<QWidget*>(help), symbols, mixer}) {
        w->show();
        // Lets the fitting done on show take place before the frame geometry is read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << w->objectName().toStdString();
    }
    EXPECT_EQ(symbols->size(), QSize(281, 208));
}

// With ConfirmExit on, each Ctrl+Q asks the same question as the Exit button. No keeps the window
// and Yes hides it, one question per press.
TEST_F(Access, CtrlQExitsThroughTheExitButtonsQuestion) {
    pm::ProgramSettings().ConfirmExit = true;
    // The queued answers are used one per message shown.
    seams.messages.answers = {MsgAnswer::No};
    QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].text, QStringLiteral("Are you sure that you want to exit the program?"));
    EXPECT_TRUE(main->isVisible());
    seams.messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(seams.messages.shown.size(), 2);
    EXPECT_FALSE(main->isVisible());
}

// Ctrl+C on a read-only output copies its whole text, or only the selected part, through the
// clipboard seam. This also works in other windows. On the editable template field the key is left
// to the field's own copy.
TEST_F(Access, CtrlCCopiesAFocusedOutputThroughTheClipboard) {
    // A red channel of 255 makes the Delphi output non-empty, so the copy has something to
    // compare.
    main->CE_Rgb_R->SetValue(255);
    const QString delphi = main->FO_Delphi_Edit->text();
    ASSERT_FALSE(delphi.isEmpty());
    QTest::keyClick(main->FO_Delphi_Edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(seams.clipboard.text, delphi);

    // A selection copies only what is selected.
    main->FO_Delphi_Edit->setSelection(0, 2);
    QTest::keyClick(main->FO_Delphi_Edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(seams.clipboard.text, delphi.left(2));

    // The outputs of other windows too; a field the user types in is left to
    // its own copy.
    auto* hex = static_cast<QLineEdit*>(Control("pmx_web", "WB_Hex"));
    ASSERT_TRUE(hex->isReadOnly());
    QTest::keyClick(hex, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(seams.clipboard.text, hex->text());
    // sets counts writes to the clipboard seam; an unchanged count means the Ctrl+C on TO_Code
    // wrote nothing there.
    const int sets = seams.clipboard.sets;
    main->TO_Code->setText(QStringLiteral("%R%G%B"));
    QTest::keyClick(main->TO_Code, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(seams.clipboard.sets, sets);
}

}  // namespace
