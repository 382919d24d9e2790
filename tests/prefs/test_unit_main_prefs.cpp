/*
 * Drives the main window and all of its companion windows together. It checks that choosing a
 * language relabels every control, the toolkit's own dialogs and the message boxes, that the
 * settings window applies and stores the choice, and that the workspace file is written and then
 * restored. Folder builds a temporary program folder that holds the shipped translations plus
 * several crafted test languages. MainPrefs constructs every window, registers all of them except
 * the help window in pm::gui::windows(), and uses Shown to read back what each text target
 * displays. ExpectEveryTextOf then compares every translated row of a language against the screen.
 */
#include "main/unit_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "colour/css_scheme.h"
#include "colour/unit_contrast.h"
#include "gui/accessible_names.h"
#include "gui/app_paths.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "info/unit_about.h"
#include "info/unit_help.h"
#include "info/unit_internet.h"
#include "main/unit_custom.h"
#include "main/unit_template.h"
#include "main/unit_tmcustom.h"
#include "output/unit_mixer.h"
#include "output/unit_temhelp.h"
#include "output/unit_vision.h"
#include "output/unit_web.h"
#include "picker/unit_picker.h"
#include "prefs/language.h"
#include "prefs/maker.h"
#include "prefs/message_texts.h"
#include "prefs/settings.h"
#include "prefs/unit_settings.h"
#include "prefs/workspace.h"
#include "store/unit_base.h"
#include "tests/support/fake_seams.h"
#include "tests/support/temp_dir.h"

namespace {

using pm::TargetKind;

// The program folder: the shipped catalogue and translations, plus test
// languages, and empty stores.
class Folder {
public:
    // Six languages are listed. English, German and French are shipped. "partial" translates a
    // handful of keys: one is empty, one carries markup and two contain "&". "../evil" tries to
    // point outside langs, and "ansi" is written in a single-byte encoding rather than UTF-8.
    Folder() {
        const std::filesystem::path shipped = PM_RUNTIME_SOURCE_DIR;
        std::filesystem::copy(shipped / "langs", dir.path() / "langs");
        dir.Write("languages.ini",
                  "[languages]\ntotal=6\n[list]\n"
                  "lang1=english\nname1=English\n"
                  "lang2=deutsch\nname2=Deutsch\n"
                  "lang3=partial\nname3=Partial\n"
                  "lang4=../evil\nname4=Evil\n"
                  "lang5=ansi\nname5=Ansi\n"
                  "lang6=francais\nname6=Fran\xC3\xA7"
                  "ais\n");
        dir.Write(
            "langs/partial.mwl",
            "[translation]\nline-02-01=Farbe bearbeiten\nline-02-05=\nline-04-01=Name & Art\nline-01-23=<i>Format</i>\n"
            "line-01-04=<b>Einstellungen</b>\nline-01=Abbruch & Ende\ndialog-06=Gespeichert.\n");
        // evil.mwl sits in the program folder, exactly where "../evil" would resolve from langs,
        // so a test can tell whether that path was followed.
        dir.Write("evil.mwl", "[translation]\nline-02-05=Gotcha\n");
        dir.Write("langs/ansi.mwl",
                  "[translation]\nline-02-05=Eigene Farben f\xFCr \x80\n[info]\nName=Fran\xE7"
                  "ais\n");
        // The stores exist but are empty, so windows that open them at construction find valid
        // files with no records.
        dir.Write("database/templates.pmr", "");
        dir.Write("database/colors.pmr", "");
        // Program files are looked up under this folder. The global settings record is reset so no
        // earlier test leaks into this one.
        pm::gui::SetProgramDir(dir.path());
        pm::ProgramSettings() = pm::TProgramSettings{};
    }
    ~Folder() {
        // The catalogue and the record are global state, so both are cleared for the next test.
        pm::LanguageNames().clear();
        pm::ProgramSettings() = pm::TProgramSettings{};
    }
    pm::test::TempDir dir;
};

class MainPrefs : public testing::Test {
protected:
    // Folder is declared first, so the folder and the fresh record exist before any window is
    // constructed. Because members are destroyed in reverse order, the windows are also destroyed
    // before the folder disappears.
    Folder folder;
    // Message boxes are recorded in seams.messages.shown instead of being displayed, which lets
    // tests count them and read their icon, caption, text and buttons.
    pm::test::FakeSeams seams;
    Tpmx_main main;
    Tpmx_picker picker;
    Tpmx_temhelp temhelp;
    Tpmx_template templ;
    Tpmx_custom custom;
    Tpmx_tmcustom tmcustom;
    Tpmx_about about;
    Tpmx_net net;
    Tpmx_base base;
    Tpmx_settings settings;
    Tpmx_web web;
    Tpmx_contrast contrast;
    Tpmx_vision vision;
    Tpmx_mixer mixer;
    Tpmx_help help;  // made at its first use in the program; found by its name

    void SetUp() override {
        // help is left out of this list on purpose. It is only reachable through Window().
        pm::gui::windows() = {&main, &picker, &temhelp,  &templ, &custom,   &tmcustom, &about,
                              &net,  &base,   &settings, &web,   &contrast, &vision,   &mixer};
    }
    void TearDown() override {
        pm::gui::windows() = {};
        // Publishing the translation of an empty text puts back the built-in wording, so the next
        // test does not start in the last language chosen.
        pm::PublishLanguage(pm::TranslateFrom(""));
    }

    QWidget* Window(std::string_view form) {
        // Windows are found by matching objectName against the form name. nullptr comes back when
        // none matches.
        for (QWidget* w :
             std::initializer_list<QWidget*>{&main, &picker, &temhelp, &templ, &custom, &tmcustom, &about, &net, &base,
                                             &settings, &web, &contrast, &vision, &mixer, &help})
            if (w->objectName() == pm::gui::ToQ(form)) return w;
        return nullptr;
    }

    // What a target shows now; "<missing>" when the control does not exist.
    QString Shown(const pm::TextTarget& t) {
        // Each target kind is read the way the user would see it. When something is absent, a
        // marker string is returned instead of the text, so a mismatch names the reason.
        QWidget* window = Window(t.window);
        if (window == nullptr) return QStringLiteral("<missing window>");
        if (t.kind == TargetKind::Title) return window->windowTitle();
        auto* control = window->findChild<QWidget*>(pm::gui::ToQ(t.object));
        if (control == nullptr) return QStringLiteral("<missing>");
        if (t.kind == TargetKind::Hint) {
            // A hint that looks like markup is escaped; what the user reads is the text.
            const QString tip = control->toolTip();
            // A tooltip that starts with "<p style=" is rich text. Rendering it through
            // QTextDocument turns escaped entities such as &lt; back into the characters that were
            // typed.
            if (!tip.startsWith(QStringLiteral("<p style="))) return tip;
            QTextDocument shown;
            shown.setHtml(tip);
            return shown.toPlainText();
        }
        if (t.kind == TargetKind::Column) {
            auto* tree = qobject_cast<QTreeWidget*>(control);
            // For a column target, t.column selects the header section. An index past columnCount
            // gives "<no column>" instead of reading out of range.
            return tree && t.column < tree->columnCount() ? tree->headerItem()->text(t.column)
                                                          : QStringLiteral("<no column>");
        }
        // The name pattern a screen reader's name is made from.
        if (t.kind == TargetKind::Name) return control->property(pm::gui::kNameProperty).toString();
        // For an item target, t.column is a row index. In a tree the text comes from the last
        // column, and in a combo box the item itself is read.
        if (t.kind == TargetKind::Item) {
            if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
                const QTreeWidgetItem* row = tree->topLevelItem(t.column);
                return row ? row->text(tree->columnCount() - 1) : QStringLiteral("<no row>");
            }
            auto* combo = qobject_cast<QComboBox*>(control);
            return combo && t.column < combo->count() ? combo->itemText(t.column) : QStringLiteral("<no item>");
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Labels must be plain text, so markup in a translation cannot render. With a buddy,
            // "&&" is the mnemonic escape and shows as one "&". Without a buddy the text is shown
            // literally.
            if (label->textFormat() != Qt::PlainText) return QStringLiteral("<not plain>");
            return label->buddy() ? label->text().replace(QStringLiteral("&&"), QStringLiteral("&")) : label->text();
        }
        // Group titles and button texts are mnemonic-aware too, so "&&" is compared as the single
        // "&" the user sees.
        if (auto* group = qobject_cast<QGroupBox*>(control))
            return group->title().replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        return QStringLiteral("<unknown kind>");
    }

    // Every target of every table shows the text that language n gives it.
    void ExpectEveryTextOf(std::int64_t n) {
        // Every control row of language n's table is checked. A failure names the language, the
        // window/object and the key of the row.
        for (const auto& t : pm::LoadLanguage(folder.dir.path(), n).controls)
            EXPECT_EQ(Shown(*t.target).toStdString(), t.text)
                << "language " << n << ": " << t.target->window << "/" << t.target->object << " (" << t.row->key << ")";
    }
};

TEST_F(MainPrefs, AFirstStartReadsTheCatalogueAndHasEveryOptionOff) {
    // The main window's creation step has read languages.ini; no settings.ini.
    EXPECT_EQ(pm::LanguageNames().size(), 6u);
    EXPECT_EQ(pm::LanguageNames()[5],
              "Fran\xC3\xA7"
              "ais");
    const auto& s = pm::ProgramSettings();
    EXPECT_FALSE(s.AutoSaveWorkspace || s.ConfirmWorkspaceSave || s.ShowSplash || s.ChangeFormatOnSelect ||
                 s.ConfirmExit);
    EXPECT_EQ(s.CurrentLanguage, 1);
    // A settings window built later still fills its list from the catalogue.
    Tpmx_settings later;
    EXPECT_EQ(later.SE_Langs->count(), 6);

    // Closing asks nothing and saves nothing.
    EXPECT_TRUE(main.FormCloseQuery());
    EXPECT_TRUE(seams.messages.shown.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.dir.path() / "workspace.ini"));

    // With auto-save on and no question, closing saves with the notice.
    pm::ProgramSettings().AutoSaveWorkspace = true;
    EXPECT_TRUE(main.FormCloseQuery());
    EXPECT_TRUE(std::filesystem::exists(folder.dir.path() / "workspace.ini"));
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].text, QStringLiteral("Workspace Settings Saved."));
}

TEST_F(MainPrefs, GermanReachesEveryWindowAndEnglishComesBack) {
    // Each switch is checked across every table and also through a few direct spot values.
    main.Language(2);
    ExpectEveryTextOf(2);
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Eigene Farben: "));
    EXPECT_EQ(net.windowTitle(), QStringLiteral("Marlowen im Internet"));
    EXPECT_EQ(settings.SE_Lang_Active_Value->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(pm::MessageTexts().Get("dialog-04"), "Best\xC3\xA4tigen");

    // English is listed as language 1 but its texts are built in. Switching back must still reach
    // every control and the message table, including the language labels in the settings window.
    main.Language(1);  // English: listed, but built in
    ExpectEveryTextOf(1);
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Custom Colors: "));
    EXPECT_EQ(settings.SE_Lang_Active_Value->text(), QStringLiteral("English"));
    EXPECT_EQ(settings.SE_Lang_Author_Value->text(), QStringLiteral("Varnholt"));
    EXPECT_EQ(settings.SE_Lang_Email_Value->text(), pm::gui::ToQ(pm::maker::kEnglishAuthorEmail));
    EXPECT_EQ(pm::MessageTexts().Get("dialog-04"), "Confirm");

    // Language 6 proves that non-ASCII titles arrive intact.
    main.Language(6);
    ExpectEveryTextOf(6);
    EXPECT_EQ(templ.windowTitle(), QStringLiteral("Aper\u00e7u et enregistrement du mod\u00e8le"));
}

TEST_F(MainPrefs, QtsOwnDialogsFollowTheLanguageAtEachChange) {
    // The colour dialog's own words, from the toolkit's translations (their
    // mnemonic marks differ between languages).
    const auto basic = [] {
        // The mnemonic marks are stripped because their position differs between the toolkit's
        // translations.
        return QCoreApplication::translate("QColorDialog", "&Basic colors").remove(QLatin1Char('&'));
    };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const struct {
        int language;
        const char *basic, *cancel;
    } cases[] = {{2, "Grundfarben", "Abbrechen"},
                 {6, "Couleurs de base", "Annuler"},
                 {1, "Basic colors", "Cancel"},
                 {3, "Basic colors", "Cancel"}};  // no toolkit words for a language we do not ship
    // The order 2, 6, 1, 3 makes each change replace the previous toolkit translation. Otherwise
    // French would still show after English, or German after the partial language.
    for (const auto& c : cases) {
        main.Language(c.language);
        EXPECT_EQ(basic(), QString::fromUtf8(c.basic)) << c.language;
        EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel)) << c.language;
    }
}

TEST_F(MainPrefs, TheSymbolWindowSpeaksGermanAndItsTitleFollowsTheShownList) {
    main.Language(2);
    EXPECT_EQ(temhelp.TC_Label->text(), QStringLiteral("Farbsymbole"));
    EXPECT_EQ(temhelp.TC_List_Colors->headerItem()->text(1), QStringLiteral("Wert"));
    // Row 7 of the colour list keeps its symbol in column 0 untranslated. Only the description in
    // column 1 changes.
    EXPECT_EQ(temhelp.TC_List_Colors->topLevelItem(7)->text(0), QStringLiteral("%s"));  // the symbol stays
    EXPECT_EQ(temhelp.TC_List_Colors->topLevelItem(7)->text(1), QStringLiteral("HSV: S\u00e4ttigung"));
    // Switching to the web list changes the label. After returning to English the label still
    // names the web list, so the title follows the list that is shown, not a default.
    temhelp.TC_WebClick();
    EXPECT_EQ(temhelp.TC_Label->text(), QStringLiteral("Web-Farbsymbole"));
    main.Language(1);
    EXPECT_EQ(temhelp.TC_Label->text(), QStringLiteral("Web Color Symbols"));
    EXPECT_EQ(settings.SE_Save->text(), QStringLiteral("Save"));
    main.Language(6);
    EXPECT_EQ(settings.SE_Cancel->text(), QStringLiteral("Annuler"));
}

TEST_F(MainPrefs, TheContrastWindowAndTheFileButtonsAreNamedInTheActiveLanguage) {
    const struct {
        int language;
        const char *list, *paste, *exportHint, *contrastHint;
    } cases[] = {{2, "Eigene Farbe", "Beliebiger Farbtext", "Exportieren\u2026", "Kontrast"},
                 {1, "Custom color", "Any color text", "Export\u2026", "Contrast"}};
    // Accessible names are translated like visible text. This covers the contrast window's
    // controls and the main window's file and contrast buttons.
    for (const auto& c : cases) {
        main.Language(c.language);
        EXPECT_EQ(contrast.CT_List->accessibleName(), QString::fromUtf8(c.list)) << c.language;
        EXPECT_EQ(contrast.CT_Paste->accessibleName(), QString::fromUtf8(c.paste)) << c.language;
        EXPECT_EQ(main.PB_Export->accessibleName(), QString::fromUtf8(c.exportHint)) << c.language;
        EXPECT_EQ(main.SB_Contrast->accessibleName(), QString::fromUtf8(c.contrastHint)) << c.language;
    }
}

TEST_F(MainPrefs, MessageBoxButtonsSpeakTheActiveLanguage) {
    struct Case {
        std::int64_t language;
        const char *yes, *no, *ok;
    };
    const Case cases[] = {{2, "Ja", "Nein", "OK"}, {6, "Oui", "Non", "OK"}, {1, "Yes", "No", "OK"}};
    for (const Case& c : cases) {
        main.Language(static_cast<int>(c.language));
        // The message-box buttons take the active language. Yes stays the default button of a
        // question.
        const auto question = pm::gui::MakeMessageBox(&main, pm::gui::MsgIcon::Question, QStringLiteral("c"),
                                                      QStringLiteral("t"), pm::gui::MsgButtons::YesNo);
        EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.language;
        EXPECT_EQ(question->button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.language;
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Yes));
        // Markup in the text of a notice is not interpreted: the box is set to plain text, so
        // "<b>t</b>" shows as typed.
        const auto notice = pm::gui::MakeMessageBox(&main, pm::gui::MsgIcon::Information, QStringLiteral("c"),
                                                    QStringLiteral("<b>t</b>"), pm::gui::MsgButtons::Ok);
        EXPECT_EQ(notice->button(QMessageBox::Ok)->text(), QString::fromUtf8(c.ok)) << c.language;
        EXPECT_EQ(notice->textFormat(), Qt::PlainText);
    }
}

TEST_F(MainPrefs, EnglishLabelsCarryTheirColonsOnlyWhereTheTablesSay) {
    // In English only some labels end in a colon, and group titles end in ": ". The header of
    // EX_List column 1 is the lowercase "name".
    main.Language(1);
    EXPECT_EQ(main.CE_Format_Name->text(), QStringLiteral("Color Format:"));
    EXPECT_EQ(main.CE_Hsv_Label->text(), QStringLiteral("Selected Color Format:"));
    EXPECT_EQ(main.ColorEdit->title(), QStringLiteral("Color Edit: "));
    EXPECT_EQ(settings.SE_Lang_Total->text(), QStringLiteral("Total Installed Languages"));
    EXPECT_EQ(settings.SE_Lang_Change->text(), QStringLiteral("Change Language"));
    EXPECT_EQ(settings.SE_Lang->title(), QStringLiteral("Language Settings: "));
    EXPECT_EQ(base.findChild<QLabel*>(QStringLiteral("DS_Templ_Total"))->text(), QStringLiteral("Total"));
    EXPECT_EQ(base.findChild<QLabel*>(QStringLiteral("DS_Color_Next"))->text(), QStringLiteral("Next Index"));
    EXPECT_EQ(templ.findChild<QLabel*>(QStringLiteral("PR_Templ_Label"))->text(), QStringLiteral("Template"));
    EXPECT_EQ(templ.findChild<QLabel*>(QStringLiteral("PR_Out_Label"))->text(), QStringLiteral("Preview"));
    EXPECT_EQ(templ.findChild<QGroupBox*>(QStringLiteral("Preview"))->title(), QStringLiteral("Preview: "));
    EXPECT_EQ(templ.findChild<QTreeWidget*>(QStringLiteral("EX_List"))->headerItem()->text(1), QStringLiteral("name"));
    EXPECT_EQ(tmcustom.TC_Name_Label->text(), QStringLiteral("Color Name:"));
    EXPECT_EQ(net.findChild<QLabel*>(QStringLiteral("IN_Web_Home"))->text(), QStringLiteral("HomePage:"));
    EXPECT_EQ(net.windowTitle(), QStringLiteral("Marlowen On the Internet"));
}

TEST_F(MainPrefs, APartialLanguageAfterACompleteOneBringsTheRestBackToEnglish) {
    main.Language(2);
    // After German, every key that the partial language lacks must go back to English rather than
    // keep the German text.
    main.Language(3);
    ExpectEveryTextOf(3);
    EXPECT_EQ(main.ColorEdit->title(), QStringLiteral("Farbe bearbeiten: "));
    EXPECT_EQ(main.ColorConv->title(), QStringLiteral("Color Conversion: "));
    // The partial table's empty value is used as it stands, leaving only the suffix; it does not
    // fall back to English.
    EXPECT_EQ(main.Palette->title(), QStringLiteral(": "));  // present but empty
    // Markup and "&" are shown as typed.
    EXPECT_EQ(main.CE_Format_Name->text(), QStringLiteral("<i>Format</i>:"));
    EXPECT_EQ(main.CE_Format_Name->textFormat(), Qt::PlainText);
    // Markup inside a tooltip is escaped, so the tooltip source contains &lt;b&gt; instead of a
    // bold tag.
    EXPECT_EQ(main.SB_Settings->toolTip().contains(QStringLiteral("&lt;b&gt;")), true);
    // A typed "&" is doubled on buttons so it does not become a mnemonic. SE_Cancel and TC_Cancel
    // share one key, so both change together.
    EXPECT_EQ(settings.SE_Cancel->text(), QStringLiteral("Abbruch && Ende"));  // the shared key
    EXPECT_EQ(tmcustom.TC_Cancel->text(), QStringLiteral("Abbruch && Ende"));
    // Both labels have their field as buddy: "&&" shows one "&".
    EXPECT_EQ(custom.findChild<QLabel*>(QStringLiteral("CC_Name_Label"))->text(), QStringLiteral("Name && Art:"));
    EXPECT_EQ(tmcustom.TC_Name_Label->text(), QStringLiteral("Name && Art:"));
    // The message table mixes in the same way: dialog-06 comes from the partial file and dialog-07
    // stays English.
    EXPECT_EQ(pm::MessageTexts().Get("dialog-06"), "Gespeichert.");
    EXPECT_EQ(pm::MessageTexts().Get("dialog-07"), "Saving");
    // partial.mwl has no [info] section, and the active-language label then shows English.
    EXPECT_EQ(settings.SE_Lang_Active_Value->text(), QStringLiteral("English"));

    main.Language(2);
    // Returning to German must bring back every German text that the partial language had
    // replaced.
    ExpectEveryTextOf(2);
}

TEST_F(MainPrefs, ARefusedOrMissingFileMeansEnglishAndWindows1252IsDecoded) {
    main.Language(2);
    // The path would leave the langs folder, so the file is refused and English is shown, not the
    // German that was shown before.
    main.Language(4);  // "../evil" would leave the langs folder
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Custom Colors: "));
    main.Language(99);  // no entry: base name "1", no such file
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Custom Colors: "));
    // ansi.mwl is decoded as Windows-1252, and its [info] Name becomes the active-language label.
    main.Language(5);
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Eigene Farben f\u00fcr \u20ac: "));
    EXPECT_EQ(settings.SE_Lang_Active_Value->text(), QStringLiteral("Fran\u00e7ais"));
}

TEST_F(MainPrefs, SettingsClosedByCancelStillAppliesTheSelectedLanguage) {
    main.Language(1);
    // SB_Settings only returns once the settings window closes. The actions are therefore queued
    // on a zero-delay timer so they run inside that window's event loop.
    QTimer::singleShot(0, &settings, [this] {
        // List index 1 stands for language 2, since index i maps to language i + 1.
        settings.SE_Langs->setCurrentIndex(1);
        settings.SE_Select->click();
        settings.SE_Cancel->click();
    });
    main.SB_Settings->click();
    EXPECT_FALSE(settings.isVisible());
    EXPECT_EQ(pm::ProgramSettings().CurrentLanguage, 2);
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Eigene Farben: "));
    // Cancel keeps the language already applied by Select but writes no file.
    EXPECT_FALSE(std::filesystem::exists(folder.dir.path() / "settings.ini"));

    // Closed by Save, the language of the list is applied and stored.
    QTimer::singleShot(0, &settings, [this] {
        // Index 5 is language 6, and Save both applies it and stores it without needing Select.
        settings.SE_Langs->setCurrentIndex(5);
        settings.SE_Save->click();
    });
    main.SB_Settings->click();
    EXPECT_EQ(main.Palette->title(), QStringLiteral("Couleurs personnalis\u00e9es: "));
    EXPECT_EQ(pm::LoadSettings(pm::SettingsFile(folder.dir.path())).CurrentLanguage, 6);
}

TEST_F(MainPrefs, SavedWorkspaceMatchesTheDocumentedExample) {
    main.move(120, 80);
    // The combo index is written under [combo]. The picker has not been moved, so its initial
    // place 366,107 is written.
    main.CE_Format->setCurrentIndex(2);
    main.SB_Workspace->click();
    // A newly created workspace file uses CRLF line endings and lists the sections in the order
    // panels, position, combo.
    EXPECT_EQ(folder.dir.Read("workspace.ini"),
              "[panels]\r\nformat=1\r\ncustom=1\r\n"
              "[position]\r\nmain_left=120\r\nmain_top=80\r\npicker_left=366\r\npicker_top=107\r\n"
              "[combo]\r\nformat=2\r\n");
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, pm::gui::MsgIcon::Information);
    EXPECT_EQ(seams.messages.shown[0].caption, QStringLiteral("Saving"));
    EXPECT_EQ(seams.messages.shown[0].text, QStringLiteral("Workspace Settings Saved."));
    EXPECT_EQ(seams.messages.shown[0].buttons, pm::gui::MsgButtons::Ok);
}

TEST_F(MainPrefs, WorkspaceRoundTrip) {
    const int fullHeight = main.height();
    // Hiding the output groups is stored as format=0.
    main.TB_Format->click();  // output groups hidden
    main.move(140, 90);
    picker.move(500, 300);
    main.CE_Format->setCurrentIndex(3);
    main.SB_Workspace->click();
    EXPECT_EQ(pm::ReadWorkspace(pm::WorkspaceFile(folder.dir.path())).PickerLeft, 500);

    // A fresh start reads it back; the format box only shows the choice.
    pm::ProgramSettings().ChangeFormatOnSelect = true;
    Tpmx_main next;
    next.LoadWorkspace();
    EXPECT_TRUE(next.FormatOut->isHidden());
    EXPECT_TRUE(next.TemplateOut->isHidden());
    EXPECT_FALSE(next.Palette->isHidden());
    EXPECT_EQ(next.Palette->y(), 170);
    EXPECT_EQ(next.height(), fullHeight - 160);
    EXPECT_EQ(next.pos(), QPoint(140, 90));
    EXPECT_EQ(next.CE_Format->currentIndex(), 3);
    // Index 3 shows the RgbD panel and hides the CMY one.
    EXPECT_FALSE(next.CE_Panel_RgbD->isHidden());
    EXPECT_TRUE(next.CE_Panel_Cmy->isHidden());
}

TEST_F(MainPrefs, RestoreTakesNegativesAsZeroAndRescuesLostPlaces) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Both panels are off, main_left is negative and the combo index 9 is beyond the list.
    folder.dir.Write("workspace.ini",
                     "[panels]\nformat=0\ncustom=0\n[position]\nmain_left=-20\nmain_top=40\n"
                     "[combo]\nformat=9\n");
    const int fullHeight = main.height();
    main.LoadWorkspace();
    // The negative left is taken as 0 from the screen's own left edge, while the top stays 40.
    EXPECT_EQ(main.pos(), QPoint(screen.x() + 0, 40));
    // Each hidden panel takes 160 pixels away, so two panels give 320.
    EXPECT_EQ(main.height(), fullHeight - 320);
    // An index beyond the list selects nothing and is not clamped.
    EXPECT_EQ(main.CE_Format->currentIndex(), -1);

    Tpmx_main lost;
    // A left of 100000 lies off every screen, so the window is pulled onto the primary screen
    // while its top of 50 is kept. With no [combo] key the index is 0.
    folder.dir.Write("workspace.ini", "[position]\nmain_left=100000\nmain_top=50\n");
    lost.LoadWorkspace();
    EXPECT_TRUE(screen.contains(lost.pos())) << lost.x() << "," << lost.y();
    EXPECT_EQ(lost.y(), 50);
    EXPECT_EQ(lost.CE_Format->currentIndex(), 0);
}

TEST_F(MainPrefs, APickerNotYetCreatedIsSavedAtItsInitialPlace) {
    // Without a picker window in the list, its initial place is saved instead.
    pm::gui::windows().pmx_picker = nullptr;
    main.SB_Workspace->click();
    const auto w = pm::ReadWorkspace(pm::WorkspaceFile(folder.dir.path()));
    EXPECT_EQ(w.PickerLeft, 366);
    EXPECT_EQ(w.PickerTop, 107);
}

TEST_F(MainPrefs, AFailedWorkspaceSaveIsReportedWithoutTheNotice) {
    // The folder does not exist, so the write fails and shows one critical message with the full
    // path and no "Saved" notice.
    pm::gui::SetProgramDir(folder.dir.path() / "gone");
    main.SB_Workspace->click();
    ASSERT_EQ(seams.messages.shown.size(), 1);
    EXPECT_EQ(seams.messages.shown[0].icon, pm::gui::MsgIcon::Critical);
    EXPECT_EQ(seams.messages.shown[0].text.toStdString(),
              "Unable to write to " + (folder.dir.path() / "gone" / "workspace.ini").string());
}

// What the Mixer says about its own state is said anew when the language
// changes while it is open.
TEST_F(MainPrefs, TheMixersWordsFollowTheLanguageWhileItIsOpen) {
    // The grey 128,128,128 is #808080, the colour the scheme status is filled from.
    main.ConvertColors({"128", "128", "128"}, 1);
    mixer.show();
    mixer.MX_Kind->setCurrentIndex(static_cast<int>(pm::css::SchemeKind::Triadic));
    // "rgb(1 2)" has only two components, so the status shows a parse error.
    mixer.MX_Ends[1]->setText(QStringLiteral("rgb(1 2)"));
    const QString english = mixer.MX_Status->text();
    const QString grey = mixer.MX_Scheme_Status->text();
    EXPECT_TRUE(english.startsWith(QStringLiteral("Could not read this color: "))) << english.toStdString();
    for (const int language : {2, 6, 1}) {
        main.Language(language);
        // The leading words come from dialog-30 of the active language, while the parser's own
        // detail after the colon stays English.
        EXPECT_EQ(mixer.MX_Status->text(), pm::gui::ToQ(pm::MessageTexts().Get("dialog-30")) +
                                               QStringLiteral(": rgb(): expected 3 components, found 2"))
            << language;
        EXPECT_EQ(mixer.MX_Scheme_Status->text(),
                  pm::gui::ToQ(pm::Filled(pm::kNoHueKey, "#808080", pm::gui::FromQ(mixer.MX_Kind->currentText()))))
            << language;
        // Only language 1 reproduces the texts captured at the start, which shows that both lines
        // are rebuilt on each change.
        EXPECT_EQ(mixer.MX_Status->text() == english, language == 1) << language;
        EXPECT_EQ(mixer.MX_Scheme_Status->text() == grey, language == 1) << language;
    }
    mixer.hide();
}

}  // namespace
