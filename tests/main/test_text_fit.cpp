// Every label, button and frame title of every window shows its whole text
// in every shipped language, measured against its control.
#include "main/unit_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "colour/unit_contrast.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/qt_text.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "info/unit_about.h"
#include "info/unit_help.h"
#include "info/unit_internet.h"
#include "main/create_windows.h"
#include "main/unit_custom.h"
#include "main/unit_template.h"
#include "main/unit_tmcustom.h"
#include "output/unit_mixer.h"
#include "output/unit_temhelp.h"
#include "output/unit_vision.h"
#include "output/unit_web.h"
#include "picker/unit_picker.h"
#include "prefs/language.h"
#include "prefs/message_texts.h"
#include "prefs/settings.h"
#include "prefs/unit_settings.h"
#include "store/unit_base.h"
#include "tests/picker/picker_fixture.h"
#include "tests/support/fake_seams.h"
#include "tests/support/temp_dir.h"

namespace {

class TextFit : public testing::Test {
protected:
    TextFit() {
        const std::filesystem::path shipped = PM_RUNTIME_SOURCE_DIR;
        std::filesystem::copy(shipped / "langs", dir.path() / "langs");
        std::filesystem::copy_file(shipped / "languages.ini", dir.path() / "languages.ini");
        dir.Write("database/templates.pmr", "");
        dir.Write("database/colors.pmr", "");
        pm::gui::SetProgramDir(dir.path());
        pm::ProgramSettings() = pm::TProgramSettings{};
        pm::gui::CreateWindows();
        pm::gui::MakeOwnWindows();
        pm::gui::HelpWindow();  // made at its first use in the program
    }
    ~TextFit() override {
        pm::gui::windows().pmx_main->Language(1);
        pm::gui::DestroyHelpWindow();
        pm::gui::DestroyWindows();
    }
    pm::test::TempDir dir;
    pm::test::FakeSeams seams;
};

QString Shown(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
}

// The pixels of text a control cannot show; 0 when all of it shows.
int Cut(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        if (label->wordWrap()) return std::max(0, label->heightForWidth(label->width()) - label->height());
        const QString text = label->buddy() ? Shown(label->text()) : label->text();
        const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
        return std::max({0, need.width() - room.width(), need.height() - room.height() - 2});
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty()) return 0;
        return std::max(0, fm.horizontalAdvance(Shown(group->title())) + 16 - group->width());
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (box->text().isEmpty()) return 0;
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return std::max(0, indicator + fm.horizontalAdvance(Shown(box->text())) - box->width());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty()) return 0;
        // The frame and a little air on either side.
        return std::max(0, fm.horizontalAdvance(Shown(button->text())) + 8 - button->width());
    }
    return 0;
}

// A window laid out by the program gives its controls their size when shown:
// its layout runs now, then those of the frames inside it (a hidden frame is
// told of its new size only when shown).
void LayOut(QWidget* top) {
    if (top->layout() == nullptr) return;
    top->layout()->activate();
    for (QLayout* inner : top->findChildren<QLayout*>()) {
        if (inner->parentWidget() == top) continue;
        inner->invalidate();
        inner->activate();
    }
}

TEST_F(TextFit, EveryTextShowsWholeInEveryShippedLanguage) {
    const auto& w = pm::gui::windows();
    for (int language = 1; language <= 4; ++language) {
        w.pmx_main->Language(language);
        int measured = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName().isEmpty()) continue;
            LayOut(top);
            for (QWidget* control : top->findChildren<QWidget*>()) {
                // A hidden control in a layout gets its size when it is shown.
                const QLayout* placed = control->parentWidget() ? control->parentWidget()->layout() : nullptr;
                if (control->isHidden() && placed && placed->indexOf(control) >= 0) continue;
                ++measured;
                const int cut = Cut(control);
                EXPECT_EQ(cut, 0) << "language " << language << ": " << top->objectName().toStdString() << "/"
                                  << control->objectName().toStdString() << " cuts " << cut << " px of \""
                                  << control->property("text").toString().toStdString()
                                  << control->property("title").toString().toStdString() << "\"";
            }
        }
        EXPECT_GT(measured, 300);
    }
}

// The start fits only the windows it shows; another window is fitted when it
// is first shown, and then shows every text whole.
TEST_F(TextFit, AWindowHiddenAtTheStartIsFittedWhenShown) {
    const auto& w = pm::gui::windows();
    pm::ProgramSettings().CurrentLanguage = 2;
    w.pmx_main->show();
    int cutBefore = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->objectName().startsWith(QLatin1String("pmx_")) || top->isVisible()) continue;
        for (QWidget* control : top->findChildren<QWidget*>()) cutBefore += Cut(control) > 0 ? 1 : 0;
        top->show();
        if (top->layout()) top->layout()->activate();
        for (QWidget* control : top->findChildren<QWidget*>()) {
            if (control->isHidden()) continue;
            EXPECT_EQ(Cut(control), 0) << top->objectName().toStdString() << "/" << control->objectName().toStdString();
        }
        top->hide();
    }
    // German needs fitting somewhere, or this test would show nothing.
    EXPECT_GT(cutBefore, 0);
    w.pmx_main->hide();
}

// The windows of our own are laid out: with a font twice as large they ask
// for more room and still cut no text, in every shipped language.
TEST_F(TextFit, LaidOutWindowsGrowWithTheirFont) {
    const auto& w = pm::gui::windows();
    const std::vector<QWidget*> own = {w.pmx_web, w.pmx_contrast, w.pmx_vision, w.pmx_mixer};
    for (int language = 1; language <= 4; ++language) {
        w.pmx_main->Language(language);
        for (QWidget* top : own) {
            ASSERT_NE(top->layout(), nullptr) << top->objectName().toStdString();
            QFont font = top->font();
            font.setPixelSize(11);
            top->setFont(font);
            LayOut(top);
            const QSize small = top->minimumSize();
            font.setPixelSize(22);
            top->setFont(font);
            top->layout()->invalidate();
            LayOut(top);
            const QSize large = top->minimumSize();
            EXPECT_GE(large.width(), small.width()) << top->objectName().toStdString();
            EXPECT_GE(large.height(), small.height()) << top->objectName().toStdString();
            EXPECT_GT(large.width() * large.height(), small.width() * small.height())
                << top->objectName().toStdString();
            top->resize(top->minimumSize());
            LayOut(top);
            for (QWidget* control : top->findChildren<QWidget*>()) {
                if (control->isHidden()) continue;
                EXPECT_EQ(Cut(control), 0) << "language " << language << ": " << top->objectName().toStdString() << "/"
                                           << control->objectName().toStdString();
            }
        }
    }
}

// Every text a window shows on screen, with where it stands.
std::vector<std::pair<std::string, QString>> ShownTexts(QWidget* top) {
    std::vector<std::pair<std::string, QString>> texts;
    const std::string form = top->objectName().toStdString();
    texts.emplace_back(form + " title", top->windowTitle());
    for (QWidget* w : top->findChildren<QWidget*>()) {
        const std::string at = form + "/" + w->objectName().toStdString();
        texts.emplace_back(at + " hint", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) texts.emplace_back(at, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.emplace_back(at, Shown(button->text()));
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts.emplace_back(at, Shown(group->title()));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) texts.emplace_back(at + " item", combo->itemText(i));
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                texts.emplace_back(at + " column", tree->headerItem()->text(c));
            for (int r = 0; r < tree->topLevelItemCount(); ++r)
                for (int c = 0; c < tree->columnCount(); ++c)
                    texts.emplace_back(at + " row", tree->topLevelItem(r)->text(c));
        }
    }
    return texts;
}

// In German no English text of the tables is left on screen, in any window
// and in any state of the picker; the built-in texts are the tables' own.
TEST_F(TextFit, GermanLeavesNoEnglishTextOfTheTablesOnScreen) {
    const auto& w = pm::gui::windows();
    // The English texts that German writes otherwise (with and without their suffix).
    const std::string german = [&] {
        std::ifstream in(dir.path() / "langs" / "deutsch.mwl", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const pm::LanguageTexts de = pm::TranslateFrom(german);
    std::set<QString> germanTexts;
    for (const auto& t : de.controls) germanTexts.insert(pm::gui::ToQ(t.text));
    for (const auto& [key, text] : de.messages) germanTexts.insert(pm::gui::ToQ(text));
    std::set<QString> english;
    const auto add = [&](std::string_view text, std::string_view suffix) {
        for (const QString& e : {pm::gui::ToQ(text), pm::gui::ToQ(std::string(text) + std::string(suffix))})
            if (!e.isEmpty() && !germanTexts.count(e)) english.insert(e);
    };
    for (const auto& table : pm::KeyTables())
        for (const auto& row : table.rows) add(row.english, row.suffix);
    for (const auto& m : pm::MessageKeys()) add(m.english, "");
    ASSERT_GT(english.size(), 150u);

    pm::test::FakeSamplerScope sampling;
    // Showing the main window applies the chosen language again.
    pm::ProgramSettings().CurrentLanguage = 2;
    w.pmx_main->Language(2);
    // The two texts the template window keeps in every language.
    const std::set<std::pair<std::string, QString>> kept = {{"pmx_template/EX_List column", QStringLiteral("id")},
                                                            {"pmx_template/BT_Close hint", QStringLiteral("Close")}};
    int looked = 0;
    const auto look = [&](const char* state) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->objectName().startsWith(QLatin1String("pmx_"))) continue;
            for (const auto& [at, text] : ShownTexts(top)) {
                ++looked;
                if (kept.count({at, text})) continue;
                EXPECT_FALSE(english.count(text)) << state << ": " << at << " shows \"" << text.toStdString() << "\"";
            }
        }
    };
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName().startsWith(QLatin1String("pmx_"))) top->show();
    look("shown");
    Tpmx_picker* picker = w.pmx_picker;
    QTest::mousePress(picker->PI_Pick, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(picker->PI_Pick, QPoint(30, 30));
    look("during a pick");
    const auto active = std::find_if(de.messages.begin(), de.messages.end(),
                                     [](const auto& m) { return m.first == pm::kPickerActiveKey; });
    ASSERT_NE(active, de.messages.end());
    EXPECT_EQ(picker->windowTitle(), pm::gui::ToQ(active->second));
    QTest::mouseRelease(picker->PI_Pick, Qt::LeftButton, {}, QPoint(30, 30));
    look("after a pick");
    const auto idle = std::find_if(de.controls.begin(), de.controls.end(), [](const auto& t) {
        return t.target->window == "pmx_picker" && t.target->kind == pm::TargetKind::Title;
    });
    ASSERT_NE(idle, de.controls.end());
    EXPECT_EQ(picker->windowTitle(), pm::gui::ToQ(idle->text));
    EXPECT_GT(looked, 1000);
    for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
}

// Before any language is chosen every hint, caption and title a window was
// built with is its table entry: the windows type none of them a second time.
TEST_F(TextFit, BuiltTextsAreTheTablesEnglish) {
    std::map<std::string, QWidget*, std::less<>> forms;
    for (QWidget* top : QApplication::topLevelWidgets()) forms[top->objectName().toStdString()] = top;
    int compared = 0;
    for (const auto& t : pm::TranslateFrom("").controls) {
        const auto found = forms.find(t.target->window);
        ASSERT_NE(found, forms.end()) << t.target->window;
        QWidget* top = found->second;
        const QString want = pm::gui::ToQ(t.text);
        const QString name = pm::gui::ToQ(t.target->object);
        QWidget* control = name.isEmpty() ? top : top->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << t.target->window << "/" << t.target->object;
        const std::string at = std::string(t.target->window) + "/" + std::string(t.target->object);
        switch (t.target->kind) {
            case pm::TargetKind::Title: EXPECT_EQ(top->windowTitle(), want) << at; break;
            case pm::TargetKind::Hint: EXPECT_EQ(control->toolTip(), want) << at; break;
            case pm::TargetKind::Caption:
                if (auto* group = qobject_cast<QGroupBox*>(control)) {
                    EXPECT_EQ(Shown(group->title()), want) << at;
                } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                    EXPECT_EQ(Shown(button->text()), want) << at;
                } else if (auto* label = qobject_cast<QLabel*>(control)) {
                    EXPECT_EQ(label->buddy() ? Shown(label->text()) : label->text(), want) << at;
                }
                break;
            default: continue;
        }
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

// A field or list box in a group frame keeps the frame's margin below its
// top edge and title, in every shipped language.
TEST_F(TextFit, FieldsKeepClearOfTheirFrameTop) {
    const auto& w = pm::gui::windows();
    for (int language = 1; language <= 4; ++language) {
        w.pmx_main->Language(language);
        int fields = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QGroupBox* group : top->findChildren<QGroupBox*>()) {
                const int clear = group->contentsRect().top();
                for (QWidget* field : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (!qobject_cast<QComboBox*>(field) && !qobject_cast<QLineEdit*>(field)) continue;
                    ++fields;
                    EXPECT_GE(field->y(), clear) << "language " << language << ": " << top->objectName().toStdString()
                                                 << "/" << field->objectName().toStdString();
                }
            }
        }
        EXPECT_GT(fields, 5);
    }
}

}  // namespace

// The tools strip's own windows are made when first opened, not at start, and
// then speak the language chosen meanwhile.
TEST_F(TextFit, ToolWindowsMadeWhenFirstOpenedSpeakTheChosenLanguage) {
    pm::gui::DestroyWindows();
    pm::gui::CreateWindows();
    const auto& w = pm::gui::windows();
    EXPECT_EQ(w.pmx_web, nullptr);
    EXPECT_EQ(w.pmx_contrast, nullptr);
    EXPECT_EQ(w.pmx_vision, nullptr);
    EXPECT_EQ(w.pmx_mixer, nullptr);
    const QString english = pm::gui::ActiveTitle("pmx_web");
    pm::ProgramSettings().CurrentLanguage = 2;
    w.pmx_main->Language(2);
    w.pmx_main->show();
    w.pmx_main->SB_Web->click();
    w.pmx_main->SB_Contrast->click();
    w.pmx_main->PB_Vision->click();
    w.pmx_main->SB_Mixer->click();
    ASSERT_NE(w.pmx_mixer, nullptr);
    EXPECT_EQ(w.pmx_mixer->windowTitle(), pm::gui::ActiveTitle("pmx_mixer"));
    // The scheme kinds, list entries made with the window, in German too.
    EXPECT_EQ(w.pmx_mixer->MX_Kind->itemText(0), pm::gui::ToQ(pm::MessageTexts().Get(pm::kSchemeKindKeys[0])));
    EXPECT_NE(w.pmx_mixer->MX_Kind->itemText(0), pm::gui::ToQ(pm::EnglishMessage(pm::kSchemeKindKeys[0])));
    ASSERT_NE(w.pmx_web, nullptr);
    ASSERT_NE(w.pmx_contrast, nullptr);
    ASSERT_NE(w.pmx_vision, nullptr);
    EXPECT_TRUE(w.pmx_web->isVisible());
    EXPECT_NE(pm::gui::ActiveTitle("pmx_web"), english);
    EXPECT_EQ(w.pmx_web->windowTitle(), pm::gui::ActiveTitle("pmx_web"));
    EXPECT_EQ(w.pmx_vision->windowTitle(), pm::gui::ActiveTitle("pmx_vision"));
    // A second opening keeps the window it made.
    const QWidget* web = w.pmx_web;
    w.pmx_main->SB_Web->click();
    EXPECT_EQ(w.pmx_web, web);
}

// At start the other windows are made once the main window has painted; they
// speak the language it applied, with its names, and fit when first shown.
TEST_F(TextFit, TheOtherWindowsComeAfterTheMainWindowsFirstPaintInItsLanguage) {
    pm::gui::DestroyWindows();
    pm::gui::CreateMainWindow();
    const auto& w = pm::gui::windows();
    pm::ProgramSettings().CurrentLanguage = 2;  // Deutsch
    bool then = false;
    w.pmx_main->show();
    pm::gui::CreateOtherWindowsOnceShown([&] { then = true; });
    EXPECT_EQ(w.pmx_picker, nullptr);
    EXPECT_EQ(w.pmx_settings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.pmx_main));
    QTRY_VERIFY(w.pmx_settings != nullptr);
    EXPECT_TRUE(then);
    const std::vector<QWidget*> made{w.pmx_picker,   w.pmx_temhelp, w.pmx_template, w.pmx_custom,
                                     w.pmx_tmcustom, w.pmx_about,   w.pmx_net,      w.pmx_base};
    for (QWidget* window : made) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_EQ(window->windowTitle(), pm::gui::ActiveTitle(pm::gui::FromQ(window->objectName())))
            << window->objectName().toStdString();
    }
    EXPECT_NE(pm::gui::ActiveTitle("pmx_picker"), QStringLiteral("Color Picker"));
    EXPECT_EQ(w.pmx_settings->SE_Lang_Active_Value->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(w.pmx_picker->PI_Copy->accessibleName(), QStringLiteral("Nach dem Aufnehmen kopieren"));
    // German labels longer than their English places are fitted at the first showing.
    w.pmx_template->show();
    for (QLabel* label : w.pmx_template->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->textFormat() != Qt::PlainText || label->wordWrap()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(Shown(label->text())), label->contentsRect().width())
            << label->objectName().toStdString();
    }
}

// A key, a click or a close before that first paint makes them before it is
// handled, so no handler finds one missing.
TEST_F(TextFit, InputBeforeTheFirstPaintMakesTheOtherWindowsFirst) {
    pm::gui::DestroyWindows();
    pm::gui::CreateMainWindow();
    Tpmx_main* main = pm::gui::windows().pmx_main;
    pm::gui::CreateOtherWindowsOnceShown();
    struct Seen : QObject {
        bool settingsMade = false;
        int keys = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) {
                ++keys;
                settingsMade = pm::gui::windows().pmx_settings != nullptr;
            }
            return false;
        }
    } seen;
    main->CE_Rgb_R->installEventFilter(&seen);
    QTest::keyClick(main->CE_Rgb_R, Qt::Key_5);
    EXPECT_EQ(seen.keys, 1);
    EXPECT_TRUE(seen.settingsMade);
    ASSERT_NE(pm::gui::windows().pmx_picker, nullptr);
    // Made once: a later paint adds nothing.
    const QWidget* picker = pm::gui::windows().pmx_picker;
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QTest::qWait(20);
    EXPECT_EQ(pm::gui::windows().pmx_picker, picker);
}
