/*
 * A modal tool window for the program options and the language, built in code with fixed
 * coordinates. The constructor builds the widgets, lets ApplyTexts fill their captions, then runs
 * FormCreate once to list the languages and show the active one's details. Every opening that is
 * not a spontaneous show calls FormShow, which copies ProgramSettings into the boxes. Save copies
 * them back, makes the folders ready and writes settings.ini before closing. The language box
 * index is CurrentLanguage minus one, in both directions.
 */
#include "prefs/unit_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <exception>

#include "controls/qt_widgets.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "prefs/language.h"
#include "prefs/settings.h"

namespace {

// Plain labels carry captions; with value set, the label shows a figure or a name, bold and
// right-aligned within its rectangle.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place, bool value = false) {
    QLabel* label = pm::gui::PlainLabel(parent, name, text, place);
    if (value) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, QRect place) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(place);
    return group;
}

QFrame* MakeLine(QWidget* parent, const char* name, QRect place) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(place);
    return line;
}

}  // namespace

// Order matters: BuildWindow must create the widgets before ApplyTexts and FormCreate touch them.
Tpmx_settings::Tpmx_settings(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("pmx_settings"));
    setFont(pm::gui::ProgramFont());
    // Fixed at 320 by 336, because every child below is placed by an absolute rectangle that
    // assumes this size.
    setFixedSize(320, 336);
    setModal(true);
    BuildWindow();
    pm::gui::ApplyTexts(this);
    FormCreate();
}

void Tpmx_settings::BuildWindow() {
    // Rectangles are x, y, width, height; those of the boxes inside a group count from the group's
    // corner, not the window's.
    ST_Sett = MakeGroup(this, "ST_Sett", QString(), {8, 4, 304, 64});
    SE_Sett_Auto = MakeCheck(ST_Sett, "SE_Sett_Auto", QString(), {12, 18, 284, 18});
    SE_Sett_Conf = MakeCheck(ST_Sett, "SE_Sett_Conf", QString(), {30, 40, 266, 18});
    // Starts disabled to match the unchecked Auto box; from then on SE_Sett_AutoClick keeps it
    // enabled exactly while Auto is checked.
    SE_Sett_Conf->setEnabled(false);

    SE_Other = MakeGroup(this, "SE_Other", QString(), {8, 72, 304, 84});
    SE_Other_Splash = MakeCheck(SE_Other, "SE_Other_Splash", QString(), {12, 18, 284, 18});
    SE_Other_Format = MakeCheck(SE_Other, "SE_Other_Format", QString(), {12, 38, 284, 18});
    SE_Other_Exit = MakeCheck(SE_Other, "SE_Other_Exit", QString(), {12, 58, 284, 18});

    SE_Lang = MakeGroup(this, "SE_Lang", QString(), {8, 160, 304, 138});
    SE_Lang_Total = MakeLabel(SE_Lang, "SE_Lang_Total", QString(), {12, 18, 200, 16});
    SE_Lang_Total_Value = MakeLabel(SE_Lang, "SE_Lang_Total_Value", QStringLiteral("0"), {212, 18, 80, 16}, true);
    SE_Lang_Line1 = MakeLine(SE_Lang, "SE_Lang_Line1", {12, 37, 280, 2});
    SE_Lang_Active = MakeLabel(SE_Lang, "SE_Lang_Active", QString(), {12, 42, 120, 16});
    SE_Lang_Active_Value = MakeLabel(SE_Lang, "SE_Lang_Active_Value", QString(), {132, 42, 160, 16}, true);
    SE_Lang_Author = MakeLabel(SE_Lang, "SE_Lang_Author", QString(), {12, 59, 120, 16});
    SE_Lang_Author_Value = MakeLabel(SE_Lang, "SE_Lang_Author_Value", QString(), {80, 59, 212, 16}, true);
    SE_Lang_Email = MakeLabel(SE_Lang, "SE_Lang_Email", QString(), {12, 76, 120, 16});
    SE_Lang_Email_Value = MakeLabel(SE_Lang, "SE_Lang_Email_Value", QString(), {80, 76, 212, 16}, true);
    SE_Lang_Line2 = MakeLine(SE_Lang, "SE_Lang_Line2", {12, 95, 280, 2});
    SE_Lang_Change = MakeLabel(SE_Lang, "SE_Lang_Change", QString(), {12, 108, 110, 16});

    SE_Langs = new QComboBox(SE_Lang);
    SE_Langs->setObjectName(QStringLiteral("SE_Langs"));
    SE_Langs->setEditable(false);
    SE_Langs->setGeometry(124, 104, 138, 22);

    // The program's own picture: a theme icon lookup costs a fifth of the start-up.
    SE_Select = pm::gui::FlatButton(SE_Lang, "SE_Select", QStringLiteral(":/icons/select.svg"), 18, QString(),
                                    QRect(266, 102, 26, 26));

    // With autoDefault off, neither button becomes the default on focus, so Enter presses neither.
    SE_Cancel = new QPushButton(this);
    SE_Cancel->setObjectName(QStringLiteral("SE_Cancel"));
    SE_Cancel->setGeometry(152, 304, 75, 25);
    SE_Cancel->setAutoDefault(false);

    SE_Save = new QPushButton(this);
    SE_Save->setObjectName(QStringLiteral("SE_Save"));
    SE_Save->setGeometry(237, 304, 75, 25);
    SE_Save->setAutoDefault(false);

    // toggled fires on every change of state, by the user or by FormShow.
    connect(SE_Sett_Auto, &QCheckBox::toggled, this, &Tpmx_settings::SE_Sett_AutoClick);
    connect(SE_Select, &QToolButton::clicked, this, &Tpmx_settings::SE_SelectClick);
    connect(SE_Save, &QPushButton::clicked, this, &Tpmx_settings::SE_SaveClick);
    connect(SE_Cancel, &QPushButton::clicked, this, &Tpmx_settings::SE_CancelClick);
}

// These are filled only here, not on each opening; FormShow only sets which entry is selected.
void Tpmx_settings::FormCreate() {
    const auto& names = pm::LanguageNames();
    for (const auto& name : names) SE_Langs->addItem(pm::gui::ToQ(name));
    // The total shown is the number of names listed, so it always matches the box's count.
    SE_Lang_Total_Value->setText(QString::number(names.size()));
    SE_Langs->setCurrentIndex(-1);
    const auto& info = pm::LanguageInfo();
    SE_Lang_Active_Value->setText(pm::gui::ToQ(info.Name));
    SE_Lang_Author_Value->setText(pm::gui::ToQ(info.Author));
    SE_Lang_Email_Value->setText(pm::gui::ToQ(info.Email));
}

// Centring comes before the base class shows the window, so the window appears already centred.
void Tpmx_settings::showEvent(QShowEvent* event) {
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
    // Restoring the minimised window is no new opening: the edits stay.
    if (!event->spontaneous()) FormShow();
}

// Puts the record's values into the controls, discarding unsaved edits from an earlier opening.
void Tpmx_settings::FormShow() {
    const auto& s = pm::ProgramSettings();
    SE_Sett_Auto->setChecked(s.AutoSaveWorkspace);
    SE_Sett_Conf->setChecked(s.ConfirmWorkspaceSave);
    SE_Other_Exit->setChecked(s.ConfirmExit);
    SE_Other_Format->setChecked(s.ChangeFormatOnSelect);
    SE_Other_Splash->setChecked(s.ShowSplash);
    // CurrentLanguage is 1-based: 1 selects the first name (index 0). A value of 0, meaning none
    // chosen, gives -1, and so does 7 when only five names are listed; either leaves the box with
    // no selection.
    const auto index = s.CurrentLanguage - 1;
    SE_Langs->setCurrentIndex(index >= 0 && index < SE_Langs->count() ? static_cast<int>(index) : -1);
}

void Tpmx_settings::SE_Sett_AutoClick() {
    // Disabled, the box keeps its state, and Save writes that state.
    SE_Sett_Conf->setEnabled(SE_Sett_Auto->isChecked());
}

// Only the in-memory record changes here; settings.ini is written by Save. With nothing selected,
// currentIndex is -1 and the record gets 0, the none-chosen value.
void Tpmx_settings::SE_SelectClick() { pm::ProgramSettings().CurrentLanguage = SE_Langs->currentIndex() + 1; }

void Tpmx_settings::SE_SaveClick() {
    // On an error the window stays open; the record already holds the new values.
    pm::gui::Guarded(this, [&] {
        // This is the process-wide record, so other code sees each value as soon as it is set.
        auto& s = pm::ProgramSettings();
        s.AutoSaveWorkspace = SE_Sett_Auto->isChecked();
        s.ConfirmWorkspaceSave = SE_Sett_Conf->isChecked();
        s.ConfirmExit = SE_Other_Exit->isChecked();
        s.ChangeFormatOnSelect = SE_Other_Format->isChecked();
        s.ShowSplash = SE_Other_Splash->isChecked();
        s.CurrentLanguage = SE_Langs->currentIndex() + 1;
        // Creates the config and database folders, and the empty store files, when the layout is
        // not portable, so SaveSettings has a folder to write into.
        pm::PrepareForWrite(pm::gui::AppFolders());
        pm::SaveSettings(pm::gui::AppFolders().Settings(), s);
        // Reached only when both calls returned; an exception from either skips it.
        accept();
    });
}

void Tpmx_settings::SE_CancelClick() { reject(); }
