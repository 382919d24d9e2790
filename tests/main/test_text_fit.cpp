// Every label, button and frame title of every window shows its whole text
// in every shipped language, measured against its control.
#include "main/unit_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gui/app_paths.h"
#include "gui/windows.h"
#include "main/create_windows.h"
#include "prefs/settings.h"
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
    }
    ~TextFit() override {
        pm::gui::windows().pmx_main->Language(1);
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

TEST_F(TextFit, EveryTextShowsWholeInEveryShippedLanguage) {
    const auto& w = pm::gui::windows();
    for (int language = 1; language <= 4; ++language) {
        w.pmx_main->Language(language);
        int measured = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName().isEmpty()) continue;
            // A window laid out by the program gives its controls their size when shown.
            if (top->layout()) top->layout()->activate();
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

}  // namespace
