/*
 * Builds a fixed-size tool window with a coloured title strip, a column of flat buttons and three
 * symbol lists stacked in one place. ShowList keeps exactly one of the lists visible. The
 * constructor fills each list once from the colour, common and web symbol tables. The Add button,
 * a double click in a list's viewport and Enter in a list all lead to TC_AddClick, which finds the
 * shown list through VisibleList and hands the selected symbol to the main window. The label above
 * the lists mirrors the shown list's name property: ShowList sets it, and the event filter
 * refreshes it.
 */
#include "output/unit_temhelp.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

#include "controls/qt_shape.h"
#include "controls/qt_widgets.h"
#include "gui/accessible_names.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "output/TTemplate.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so the call sits in a file-scope function;
// the constructor runs it before any button loads an icon from the :/templates/ resources.
static void LoadTemplateIcons() { Q_INIT_RESOURCE(icons_templates); }

namespace {

// Fixes the icon size at 16 for every button of this window.
QToolButton* FlatButton(QWidget* parent, const char* name, const QString& icon, const QString& hint,
                        const QRect& place) {
    return pm::gui::FlatButton(parent, name, icon, 16, hint, place);
}

// The title the label shows above the list while it is shown is the list's
// name from the key tables.
QTreeWidget* SymbolList(QWidget* parent, const char* name) {
    // All three lists get this same geometry, so they overlap exactly and only their visibility
    // tells them apart; the two column widths, 60 + 160 = 220, fit inside the list width of 241.
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(32, 32, 241, 169);
    list->setFont(pm::gui::ProgramFont());
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate is parented to the list and is destroyed with it.
    list->setItemDelegate(new pm::gui::GridDelegate(list));
    list->setColumnCount(2);
    list->header()->setSectionsMovable(false);
    list->setColumnWidth(0, 60);
    list->setColumnWidth(1, 160);
    return list;
}

// The meaning in the second column comes with the window's texts.
void AddRow(QTreeWidget* list, std::string_view symbol) {
    // Passing the list as parent appends the row at the end, so the rows keep the order of the
    // symbol table.
    auto* row = new QTreeWidgetItem(list);
    row->setText(0, pm::gui::ToQ(symbol));
}

}  // namespace

Tpmx_temhelp::Tpmx_temhelp(QWidget* parent) : QWidget(parent, Qt::Tool) {
    pm::gui::CloseOnEscape(this);
    LoadTemplateIcons();
    setObjectName(QStringLiteral("pmx_temhelp"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(pm::gui::ProgramFont());
    // Every child below is placed by absolute coordinates inside this 281 by 208 area, which is
    // why the size is fixed.
    setFixedSize(281, 208);

    TC_Shape = new TShape(this);
    TC_Shape->setObjectName(QStringLiteral("TC_Shape"));
    TC_Shape->setGeometry(0, 0, 281, 25);
    TC_Shape->SetBrushColor(QColor(166, 202, 240));
    TC_Shape->SetPenColor(QColor(166, 202, 240));

    TC_Label = new QLabel(this);
    TC_Label->setObjectName(QStringLiteral("TC_Label"));
    TC_Label->setTextFormat(Qt::PlainText);
    QFont bold = pm::gui::ProgramFont();
    bold.setBold(true);
    TC_Label->setFont(bold);
    TC_Label->setAttribute(Qt::WA_TranslucentBackground);
    TC_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The strip behind it keeps its light colour on every palette, so its
    // text stays black on a dark one too.
    QPalette onStrip = TC_Label->palette();
    onStrip.setColor(QPalette::WindowText, Qt::black);
    TC_Label->setPalette(onStrip);
    TC_Label->setGeometry(101, 6, 170, 14);  // right edge at x 271

    // The buttons sit in a column at x 4, one every 24 pixels; the gap between y 80 and 128
    // separates Add, Copy and Close from the three list switches, which run Web, Colors, Common
    // from top to bottom.
    TC_Add = FlatButton(this, "TC_Add", QStringLiteral(":/templates/add.svg"), QString(), QRect(4, 32, 23, 22));
    TC_Copy = FlatButton(this, "TC_Copy", QStringLiteral(":/templates/copy.svg"), QString(), QRect(4, 56, 23, 22));
    TC_Close = FlatButton(this, "TC_Close", QStringLiteral(":/templates/close.svg"), QString(), QRect(4, 80, 23, 22));
    TC_Colors =
        FlatButton(this, "TC_Colors", QStringLiteral(":/templates/colors.svg"), QString(), QRect(4, 152, 23, 22));
    TC_Common =
        FlatButton(this, "TC_Common", QStringLiteral(":/templates/common.svg"), QString(), QRect(4, 176, 23, 22));
    TC_Web = FlatButton(this, "TC_Web", QStringLiteral(":/templates/web.svg"), QString(), QRect(4, 128, 23, 22));

    // Colours is the only list left visible here; ShowList at the end of the constructor sets the
    // same state again.
    TC_List_Colors = SymbolList(this, "TC_List_Colors");
    for (const auto& s : pm::ColourSymbols()) AddRow(TC_List_Colors, s.symbol);
    TC_List_Common = SymbolList(this, "TC_List_Common");
    for (const auto& s : pm::CommonSymbols()) AddRow(TC_List_Common, s.symbol);
    TC_List_Common->hide();
    TC_List_Web = SymbolList(this, "TC_List_Web");
    for (const auto& s : pm::WebSymbols()) AddRow(TC_List_Web, s.symbol);
    TC_List_Web->hide();

    // A double click also appends, on a row or on empty space below the rows;
    // so does Enter for keyboard users.
    for (QTreeWidget* list : {TC_List_Colors, TC_List_Common, TC_List_Web}) {
        // Mouse events arrive at the viewport and key events at the list itself, so the filter is
        // installed on both.
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
    }

    connect(TC_Add, &QToolButton::clicked, this, &Tpmx_temhelp::TC_AddClick);
    connect(TC_Copy, &QToolButton::clicked, this, &Tpmx_temhelp::TC_AddClick);
    connect(TC_Close, &QToolButton::clicked, this, &Tpmx_temhelp::TC_CloseClick);
    connect(TC_Colors, &QToolButton::clicked, this, &Tpmx_temhelp::TC_ColorsClick);
    connect(TC_Common, &QToolButton::clicked, this, &Tpmx_temhelp::TC_CommonClick);
    connect(TC_Web, &QToolButton::clicked, this, &Tpmx_temhelp::TC_WebClick);

    setTabOrder(TC_List_Colors, TC_List_Common);
    setTabOrder(TC_List_Common, TC_List_Web);
    // ShowList runs after the texts are applied because it copies the shown list's name property
    // into the label.
    pm::gui::ApplyTexts(this);
    ShowList(TC_List_Colors);
}

bool Tpmx_temhelp::eventFilter(QObject* watched, QEvent* event) {
    // A new language renames the lists; the label follows the one shown.
    if (event->type() == QEvent::DynamicPropertyChange && watched == VisibleList())
        TC_Label->setText(VisibleList()->property(pm::gui::kNameProperty).toString());
    // Returning true swallows the double click, so the list's own double-click handling does not
    // run; with no row selected, TC_AddClick does nothing.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == TC_List_Colors->viewport() || watched == TC_List_Common->viewport() ||
         watched == TC_List_Web->viewport())) {
        TC_AddClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        (watched == TC_List_Colors || watched == TC_List_Common || watched == TC_List_Web)) {
        // Only Return and Enter are taken; every other key falls through to the base handling, so
        // the arrow keys still move the selection.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TC_AddClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// With single selection, at most one row is selected. Its first column, the symbol, is appended.
// Nothing happens when no row is selected or there is no main window.
void Tpmx_temhelp::TC_AddClick() {
    QTreeWidget* list = VisibleList();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return;
    if (pm::gui::MainWindowLink* main = pm::gui::MainWindow()) main->AppendToTemplateCode(selected.first()->text(0));
}

QTreeWidget* Tpmx_temhelp::VisibleList() const {
    // Colours and Web are tested in turn and Common is the fallback, so a state with no list
    // visible to this window is treated as Common.
    if (TC_List_Colors->isVisibleTo(this)) return TC_List_Colors;
    if (TC_List_Web->isVisibleTo(this)) return TC_List_Web;
    return TC_List_Common;
}

void Tpmx_temhelp::ShowList(QTreeWidget* list) {
    // Hides every list except the given one, then copies the given list's name property into the
    // title label.
    for (QTreeWidget* each : {TC_List_Colors, TC_List_Common, TC_List_Web}) each->setVisible(each == list);
    TC_Label->setText(list->property(pm::gui::kNameProperty).toString());
}

void Tpmx_temhelp::TC_ColorsClick() { ShowList(TC_List_Colors); }

void Tpmx_temhelp::TC_CommonClick() { ShowList(TC_List_Common); }

void Tpmx_temhelp::TC_WebClick() { ShowList(TC_List_Web); }

void Tpmx_temhelp::TC_CloseClick() { close(); }
