/*
 * Tests the settings window on its own: how it is built, how it mirrors the global ProgramSettings
 * record each time it is shown, and what Select, Save and Cancel do to that record and to
 * settings.ini. The confirmation box is enabled only while auto-save is checked, and it keeps its
 * own state meanwhile. SetUp points the program folder at a temporary folder and installs a
 * three-name catalogue. LoadRecord reproduces the main window's load step, so a test can write
 * settings.ini first and then load it.
 */
#include "prefs/unit_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "gui/app_paths.h"
#include "prefs/language.h"
#include "prefs/settings.h"
#include "tests/support/fake_seams.h"
#include "tests/support/temp_dir.h"

namespace {

class SettingsWindow : public testing::Test {
protected:
    pm::test::TempDir dir;
    pm::test::FakeSeams seams;

    void SetUp() override {
        pm::gui::SetProgramDir(dir.path());
        // List index i stands for language i + 1, so French at index 2 is language 3.
        pm::LanguageNames() = {"English", "Deutsch",
                               "Fran\xC3\xA7"
                               "ais"};
        pm::ProgramSettings() = pm::TProgramSettings{};
    }
    void TearDown() override {
        pm::LanguageNames().clear();
        pm::ProgramSettings() = pm::TProgramSettings{};
    }

    // The record as the main window's creation step loads it.
    void LoadRecord() { pm::ProgramSettings() = pm::LoadSettings(pm::SettingsFile(dir.path())); }
    std::string File() const { return dir.Read("settings.ini"); }
};

TEST_F(SettingsWindow, IsBuiltAsDescribed) {
    Tpmx_settings w;
    EXPECT_EQ(w.objectName(), QStringLiteral("pmx_settings"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(w.size(), QSize(320, 336));
    EXPECT_EQ(w.ST_Sett->title(), QStringLiteral("Saving Workspace: "));
    EXPECT_EQ(w.SE_Sett_Auto->parentWidget(), w.ST_Sett);
    // The confirmation box is indented under auto-save and starts disabled.
    EXPECT_GT(w.SE_Sett_Conf->x(), w.SE_Sett_Auto->x());  // indented under Auto
    EXPECT_FALSE(w.SE_Sett_Conf->isEnabled());
    EXPECT_EQ(w.SE_Other_Exit->parentWidget(), w.SE_Other);
    EXPECT_EQ(w.SE_Langs->parentWidget(), w.SE_Lang);
    EXPECT_FALSE(w.SE_Langs->isEditable());
    EXPECT_GT(w.SE_Select->x(), w.SE_Langs->x());
    EXPECT_GT(w.SE_Save->x(), w.SE_Cancel->x());
    EXPECT_EQ(w.SE_Select->toolTip(), QStringLiteral("Click to Select Language"));
    // Creation fills the list and the count from the catalogue.
    ASSERT_EQ(w.SE_Langs->count(), 3);
    EXPECT_EQ(w.SE_Langs->itemText(2), QStringLiteral("Fran\u00e7ais"));
    EXPECT_EQ(w.SE_Lang_Total_Value->text(), QStringLiteral("3"));
    EXPECT_EQ(w.SE_Lang_Active_Value->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.SE_Lang_Email_Value->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(SettingsWindow, AFirstStartShowsEveryOptionOffAndTheFirstLanguage) {
    LoadRecord();
    Tpmx_settings w;
    w.show();
    for (const QCheckBox* box : {w.SE_Sett_Auto, w.SE_Sett_Conf, w.SE_Other_Splash, w.SE_Other_Format, w.SE_Other_Exit})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(w.SE_Sett_Conf->isEnabled());
    EXPECT_EQ(w.SE_Langs->currentIndex(), 0);
}

TEST_F(SettingsWindow, ConfirmationCheckedButDisabledWithoutAutoSaveAndSavedAgain) {
    // Confirmation is on while auto-save is off, and language 2 maps to list index 1.
    dir.Write("settings.ini", "[workspace]\nauto=0\nconfirm=1\n[other]\nsplash=1\nexit=1\n[languages]\nactive=2\n");
    LoadRecord();
    Tpmx_settings w;
    w.show();
    EXPECT_FALSE(w.SE_Sett_Auto->isChecked());
    EXPECT_TRUE(w.SE_Sett_Conf->isChecked());
    // The box stays checked but disabled, because it depends on auto-save.
    EXPECT_FALSE(w.SE_Sett_Conf->isEnabled());
    EXPECT_TRUE(w.SE_Other_Splash->isChecked());
    EXPECT_FALSE(w.SE_Other_Format->isChecked());
    EXPECT_TRUE(w.SE_Other_Exit->isChecked());
    EXPECT_EQ(w.SE_Langs->currentIndex(), 1);

    // A successful save closes the window without any message. The existing file keeps its LF
    // endings and key order, and the missing format key is appended after exit.
    w.SE_Save->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(File(), "[workspace]\nauto=0\nconfirm=1\n[other]\nsplash=1\nexit=1\nformat=0\n[languages]\nactive=2\n");
    EXPECT_TRUE(seams.messages.shown.isEmpty());
}

TEST_F(SettingsWindow, AutoSaveEnablesConfirmationWhichKeepsItsStateWhenDisabled) {
    LoadRecord();
    Tpmx_settings w;
    w.show();
    // Checking auto-save enables confirmation. Unchecking it disables the box again but keeps its
    // check.
    w.SE_Sett_Auto->click();
    EXPECT_TRUE(w.SE_Sett_Conf->isEnabled());
    w.SE_Sett_Conf->click();
    w.SE_Sett_Auto->click();
    EXPECT_FALSE(w.SE_Sett_Conf->isEnabled());
    EXPECT_TRUE(w.SE_Sett_Conf->isChecked());

    // The next opening shows the record again, with the box state it implies.
    w.SE_Cancel->click();
    pm::ProgramSettings().AutoSaveWorkspace = true;
    w.show();
    EXPECT_TRUE(w.SE_Sett_Auto->isChecked());
    EXPECT_TRUE(w.SE_Sett_Conf->isEnabled());
    EXPECT_FALSE(w.SE_Sett_Conf->isChecked());
}

TEST_F(SettingsWindow, SelectThenCancelChangesTheRecordButNotTheFile) {
    dir.Write("settings.ini", "[languages]\nactive=1\n");
    LoadRecord();
    Tpmx_settings w;
    w.show();
    w.SE_Other_Exit->click();
    w.SE_Langs->setCurrentIndex(2);
    // Select writes CurrentLanguage straight away: index 2 gives language 3.
    w.SE_Select->click();
    EXPECT_EQ(pm::ProgramSettings().CurrentLanguage, 3);
    // Cancel keeps that language but drops the exit-box edit and leaves the file untouched.
    w.SE_Cancel->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(pm::ProgramSettings().CurrentLanguage, 3);
    EXPECT_FALSE(pm::ProgramSettings().ConfirmExit);  // unsaved edits are dropped
    EXPECT_EQ(File(), "[languages]\nactive=1\n");

    // Reopened, the check boxes show the record again.
    w.show();
    EXPECT_FALSE(w.SE_Other_Exit->isChecked());
    EXPECT_EQ(w.SE_Langs->currentIndex(), 2);
}

TEST_F(SettingsWindow, SaveWithoutSelectTakesTheListedLanguage) {
    LoadRecord();
    Tpmx_settings w;
    w.show();
    w.SE_Langs->setCurrentIndex(1);
    w.SE_Other_Format->click();
    // Save alone takes the language listed in the box. A newly created file uses CRLF endings and
    // orders [other] as exit, format, splash.
    w.SE_Save->click();
    EXPECT_EQ(pm::ProgramSettings().CurrentLanguage, 2);
    EXPECT_TRUE(pm::ProgramSettings().ChangeFormatOnSelect);
    EXPECT_EQ(File(),
              "[workspace]\r\nauto=0\r\nconfirm=0\r\n[other]\r\nexit=0\r\nformat=1\r\nsplash=0\r\n"
              "[languages]\r\nactive=2\r\n");
}

TEST_F(SettingsWindow, NoInstalledLanguagesGiveAnEmptyListAndSaveWritesZero) {
    // An empty catalogue leaves index -1, which Select and Save both turn into language 0.
    pm::LanguageNames().clear();
    LoadRecord();
    Tpmx_settings w;
    w.show();
    EXPECT_EQ(w.SE_Langs->count(), 0);
    EXPECT_EQ(w.SE_Lang_Total_Value->text(), QStringLiteral("0"));
    EXPECT_EQ(w.SE_Langs->currentIndex(), -1);
    w.SE_Select->click();
    EXPECT_EQ(pm::ProgramSettings().CurrentLanguage, 0);
    w.SE_Save->click();
    EXPECT_EQ(pm::LoadSettings(pm::SettingsFile(dir.path())).CurrentLanguage, 0);
}

TEST_F(SettingsWindow, AnActiveLanguageBeyondTheListSelectsNothingAndSavesZero) {
    // Values 7, 0 and -2 all fall outside languages 1 to 3, so nothing is selected. Saving writes
    // 0, the value index -1 gives.
    for (const char* active : {"7", "0", "-2"}) {
        dir.Write("settings.ini", std::string("[languages]\nactive=") + active + "\n");
        LoadRecord();
        Tpmx_settings w;
        w.show();
        EXPECT_EQ(w.SE_Langs->currentIndex(), -1) << active;
        w.SE_Save->click();
        EXPECT_EQ(pm::LoadSettings(pm::SettingsFile(dir.path())).CurrentLanguage, 0) << active;
    }
}

TEST_F(SettingsWindow, AFailedWriteIsReportedAndTheWindowStaysOpen) {
    // The folder does not exist, so the write fails. The window stays open with one message naming
    // the full path, while the record already holds the new values.
    pm::gui::SetProgramDir(dir.path() / "no-such-folder");
    LoadRecord();
    Tpmx_settings w;
    w.show();
    w.SE_Sett_Auto->click();
    w.SE_Save->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].text.toStdString(),
              "Unable to write to " + (dir.path() / "no-such-folder" / "settings.ini").string());
    EXPECT_TRUE(pm::ProgramSettings().AutoSaveWorkspace);  // the record keeps the new values
}

}  // namespace
