/*
 * A modal tool dialog that lists the stored template records in a three-column tree (id, name,
 * text), shows the text of PR_Templ expanded for the main window's current colour in PR_Out, and
 * adds, replaces or erases records. On each showing, showEvent centres the window, then FormShow
 * reloads the tree and copies the main window's template code into PR_Templ before forcing one
 * preview. Records and the tree rows are filled together by FillList, so a row index from
 * SelectedRow is also an index into Records. Replace and Erase hand the store both that index and
 * the record as it was loaded, and any exception reaches Refused, which shows it and reloads the
 * list.
 */
#include "main/unit_template.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

#include "controls/qt_widgets.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/text_fit.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "main/unit_tmcustom.h"
#include "output/TTemplate.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this global static function,
// which the constructor calls before any :/templates icon is loaded.
static void LoadTemplateIcons() { Q_INIT_RESOURCE(icons_templates); }

namespace {

// Fixes the icon size at 20 for the three toolbar buttons, which sit in 28 by 28 squares.
QToolButton* FlatButton(QWidget* parent, const char* name, const QString& icon, const QString& hint,
                        const QRect& place) {
    return pm::gui::FlatButton(parent, name, icon, 20, hint, place);
}

}  // namespace

Tpmx_template::Tpmx_template(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    LoadTemplateIcons();
    setObjectName(QStringLiteral("pmx_template"));
    setFont(pm::gui::ProgramFont());
    setFixedSize(408, 236);
    setModal(true);

    Existing = new QGroupBox(this);
    Existing->setObjectName(QStringLiteral("Existing"));
    Existing->setGeometry(8, 8, 393, 145);

    EX_List = new QTreeWidget(Existing);
    EX_List->setObjectName(QStringLiteral("EX_List"));
    EX_List->setGeometry(8, 16, 377, 121);
    EX_List->setRootIsDecorated(false);
    EX_List->setItemsExpandable(false);
    EX_List->setUniformRowHeights(true);
    // One row at a time with no in-place editing, so the tree only ever mirrors Records and
    // SelectedRow finds at most one item.
    EX_List->setSelectionMode(QAbstractItemView::SingleSelection);
    EX_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    EX_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EX_List->setItemDelegate(new pm::gui::GridDelegate(EX_List));
    EX_List->setColumnCount(3);
    // Column 0 keeps "id" in every language; the others come with the texts.
    EX_List->setHeaderLabels({QStringLiteral("id"), QString(), QString()});
    EX_List->header()->setSectionsMovable(false);
    // 50 + 100 + 200 = 350 pixels of columns inside the 377-pixel list; the text column takes what
    // is left.
    EX_List->setColumnWidth(0, 50);
    EX_List->setColumnWidth(1, 100);
    EX_List->setColumnWidth(2, 200);

    Preview = new QGroupBox(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(8, 160, 297, 70);
    PR_Templ_Label = pm::gui::PlainLabel(Preview, "PR_Templ_Label", QString(), QRect(8, 20, 94, 14));
    PR_Templ = new QLineEdit(Preview);
    PR_Templ->setObjectName(QStringLiteral("PR_Templ"));
    PR_Templ->setGeometry(104, 16, 185, 21);
    pm::gui::HoldWholeText(PR_Templ);  // Add and Replace store it whole
    PR_Templ_Label->setBuddy(PR_Templ);
    PR_Out_Label = pm::gui::PlainLabel(Preview, "PR_Out_Label", QString(), QRect(8, 44, 94, 14));
    PR_Out = new QLineEdit(Preview);
    PR_Out->setObjectName(QStringLiteral("PR_Out"));
    PR_Out->setGeometry(104, 40, 185, 21);
    pm::gui::HoldWholeText(PR_Out);
    PR_Out_Label->setBuddy(PR_Out);

    BT_Replace =
        FlatButton(this, "BT_Replace", QStringLiteral(":/templates/replace.svg"), QString(), QRect(308, 160, 28, 28));
    BT_Add = FlatButton(this, "BT_Add", QStringLiteral(":/templates/add.svg"), QString(), QRect(340, 160, 28, 28));
    BT_Erase =
        FlatButton(this, "BT_Erase", QStringLiteral(":/templates/erase.svg"), QString(), QRect(372, 160, 28, 28));

    Line = new QFrame(this);
    Line->setObjectName(QStringLiteral("Line"));
    Line->setFrameShape(QFrame::HLine);
    Line->setFrameShadow(QFrame::Sunken);
    Line->setGeometry(312, 192, 89, 1);

    BT_Close = new QPushButton(this);
    BT_Close->setObjectName(QStringLiteral("BT_Close"));
    BT_Close->setToolTip(QStringLiteral("Close"));
    BT_Close->setGeometry(312, 200, 91, 25);
    BT_Close->setAutoDefault(false);

    setTabOrder(EX_List, PR_Templ);
    setTabOrder(PR_Templ, PR_Out);
    setTabOrder(PR_Out, BT_Replace);
    setTabOrder(BT_Replace, BT_Add);
    setTabOrder(BT_Add, BT_Erase);
    setTabOrder(BT_Erase, BT_Close);

    // Every edit of the template, typed or pasted, re-expands it into PR_Out at once.
    connect(PR_Templ, &QLineEdit::textChanged, this, &Tpmx_template::PR_TemplChange);
    connect(BT_Replace, &QToolButton::clicked, this, &Tpmx_template::BT_ReplaceClick);
    connect(BT_Add, &QToolButton::clicked, this, &Tpmx_template::BT_AddClick);
    connect(BT_Erase, &QToolButton::clicked, this, &Tpmx_template::BT_EraseClick);
    connect(BT_Close, &QPushButton::clicked, this, &Tpmx_template::BT_CloseClick);
    pm::gui::ApplyTexts(this);
    // Fields start below their frame's title, whatever the style draws.
    pm::gui::ClearFrameTops(this);
}

// Centring comes before the base show so the dialog appears in place; FormShow runs after it, so
// the list and preview are refreshed on every opening.
void Tpmx_template::showEvent(QShowEvent* event) {
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
    FormShow();
}

void Tpmx_template::FormShow() {
    pm::gui::Guarded(this, [&] { FillList(); });
    // The preview follows the work template on every opening, even when the
    // text is the same as last time and no change would be raised.
    const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    const QString work = main ? main->TemplateCode() : QString();
    {
        const QSignalBlocker quiet(PR_Templ);
        PR_Templ->setText(work);
    }
    // Called directly because the signal was blocked while the text was set.
    PR_TemplChange();
}

void Tpmx_template::FillList() {
    // Both are cleared before loading, so if LoadTemplates throws, the tree and Records stay empty
    // together and remain parallel. When the stores have not been made yet, nothing is loaded and
    // the list is simply empty.
    EX_List->clear();
    Records.clear();
    if (!pm::StoresNotMadeYet(pm::gui::AppFolders())) Records = pm::store::LoadTemplates(pm::gui::Stores());
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(Records.size()));
    for (const auto& record : Records) {
        // Created without a parent; addTopLevelItems below gives the tree ownership of every row.
        auto* row = new QTreeWidgetItem;
        row->setText(0, pm::gui::ToQ(record.id));
        row->setText(1, pm::gui::ToQ(record.name));
        row->setText(2, pm::gui::ToQ(record.text));
        rows.append(row);
    }
    EX_List->addTopLevelItems(rows);
    // Nothing is left selected or current, so Replace and Erase do nothing until the user picks a
    // row.
    EX_List->clearSelection();
    EX_List->setCurrentItem(nullptr);
}

void Tpmx_template::PR_TemplChange() {
    pm::gui::Guarded(this, [&] {
        const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
        // Without a main window, an empty ConversionLists is used for the expansion.
        const pm::ConversionLists lists = main ? main->Conversions() : pm::ConversionLists{};
        PR_Out->setText(pm::gui::ToQ(pm::TTemplate::Expand(lists, pm::gui::FromQ(PR_Templ->text()))));
    });
}

// Returns -1 when nothing is selected; otherwise it returns the top-level position of the single
// selected item, which matches its index in Records.
int Tpmx_template::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = EX_List->selectedItems();
    if (selected.isEmpty()) return -1;
    return EX_List->indexOfTopLevelItem(selected.first());
}

// Given to GuardedChange as the handler for the exception a Replace or Erase ends with; after
// showing the message it reloads, so the list shows what the file now holds.
void Tpmx_template::Refused(const std::exception& e) {
    pm::gui::ShowError(this, pm::gui::ToQ(e.what()));
    pm::gui::Guarded(this, [this] { FillList(); });
}

void Tpmx_template::BT_AddClick() {
    pm::gui::Guarded(this, [&] {
        std::string name;
        // A cancelled name dialog returns here with nothing stored. The template text itself, not
        // its expansion, is what gets saved.
        if (!pm::gui::AskTemplateName(name)) return;
        pm::store::AddTemplate(pm::gui::StoresForWriting(), name, pm::gui::FromQ(PR_Templ->text()));
        FillList();
    });
}

void Tpmx_template::BT_ReplaceClick() {
    // Refused is passed as the handler for a std::exception raised by the steps below.
    pm::gui::GuardedChange(
        this,
        [&] {
            const int row = SelectedRow();
            // The bounds check against Records also covers a tree and record list that are both
            // empty after a failed load.
            if (row < 0 || row >= static_cast<int>(Records.size())) return;
            if (pm::gui::ShowMessage(this, pm::gui::MsgIcon::Question, "dialog-04", "dialog-20",
                                     pm::gui::MsgButtons::YesNo) != pm::gui::MsgAnswer::Yes)
                return;
            // Acts only when the file still holds the shown record at that row.
            pm::store::ReplaceTemplate(pm::gui::StoresForWriting(), static_cast<std::size_t>(row),
                                       Records[static_cast<std::size_t>(row)], pm::gui::FromQ(PR_Templ->text()));
            FillList();
        },
        [this](const std::exception& e) { Refused(e); });
}

void Tpmx_template::BT_EraseClick() {
    pm::gui::GuardedChange(
        this,
        [&] {
            const int row = SelectedRow();
            // Same checks as Replace: a row must be selected and the user must answer Yes.
            if (row < 0 || row >= static_cast<int>(Records.size())) return;
            if (pm::gui::ShowMessage(this, pm::gui::MsgIcon::Question, "dialog-04", "dialog-21",
                                     pm::gui::MsgButtons::YesNo) != pm::gui::MsgAnswer::Yes)
                return;
            pm::store::DeleteTemplate(pm::gui::StoresForWriting(), static_cast<std::size_t>(row),
                                      Records[static_cast<std::size_t>(row)]);
            FillList();
        },
        [this](const std::exception& e) { Refused(e); });
}

// Ends the modal loop, so the exec() call in the main window returns and FillTemplate runs.
void Tpmx_template::BT_CloseClick() { close(); }
