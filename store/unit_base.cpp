/*
 * Builds the database tools dialog, with one group box per store: each holds two captions, two
 * bold counts, a divider and Reindex and Empty buttons. Each showing centres the window and calls
 * FormShow, which reads indexes.ini through ReadCounters into the shared BaseCounters and copies
 * the four numbers into the count labels. The buttons go through ReindexStore or EmptyStore, which
 * run the store change inside Guarded on the writing location and then call FormShow again. Reads
 * use Here(), while changes use StoresForWriting().
 */
#include "store/unit_base.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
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

// Resources of a static library must be pulled in by name.
static void InitCustomIcons() { Q_INIT_RESOURCE(custom_icons); }

namespace pm::gui {
// FormShow assigns it only after a successful read, so after a failed read it keeps the last
// numbers shown.
pm::store::Counters BaseCounters;
}  // namespace pm::gui

namespace {

using pm::store::Store;

// The location the counters are read from; Reindex and Empty are given StoresForWriting() instead.
pm::store::Location Here() { return pm::gui::Stores(); }

// A bold count whose right edge stands at x 185, as the window lays it out.
QLabel* MakeCount(QWidget* parent, const char* name, int y) {
    // Left 105 plus width 80 puts the right edge at 185. With right alignment a count with more
    // digits grows to the left. The label reads "0" until the first FormShow.
    QLabel* label = pm::gui::PlainLabel(parent, name, QStringLiteral("0"), QRect(105, y, 80, 13),
                                        Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Buttons are 23 by 22 at y 64 with a 16-pixel icon. The callers place them at x 136 and 160, so
// the first ends at 159 and the second starts one pixel later.
QToolButton* MakeFlatButton(QWidget* parent, const char* name, const QString& hint, const QString& icon, int x) {
    return pm::gui::FlatButton(parent, name, icon, 16, hint, QRect(x, 64, 23, 22));
}

// A one-pixel plain rule from x 8 to 185, ending at the same right edge as the counts, between the
// count rows (y 24 and 40) and the buttons (y 64).
QFrame* MakeLine(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(8, 56, 177, 1);
    return line;
}

}  // namespace

// The resource is registered before anything else, so the ":/icons/custom/..." paths below can
// load when the buttons are made. ApplyTexts runs last, once every child exists under its object
// name.
Tpmx_base::Tpmx_base(QWidget* parent) : QDialog(parent) {
    InitCustomIcons();
    setObjectName(QStringLiteral("pmx_base"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(407, 140);
    setModal(true);
    setFont(pm::gui::ProgramFont());

    const QString reindexIcon = QStringLiteral(":/icons/custom/reindex.svg");
    const QString emptyIcon = QStringLiteral(":/icons/custom/empty.svg");

    DS_Templ = new QGroupBox(this);
    DS_Templ->setObjectName(QStringLiteral("DS_Templ"));
    DS_Templ->setGeometry(8, 8, 193, 94);
    DS_Templ_Total = pm::gui::PlainLabel(DS_Templ, "DS_Templ_Total", QString(), QRect(8, 24, 95, 13));
    Label2 = MakeCount(DS_Templ, "Label2", 24);
    DS_Templ_Next = pm::gui::PlainLabel(DS_Templ, "DS_Templ_Next", QString(), QRect(8, 40, 95, 13));
    Label4 = MakeCount(DS_Templ, "Label4", 40);
    Shape1 = MakeLine(DS_Templ, "Shape1");
    DS_Templ_Reindex = MakeFlatButton(DS_Templ, "DS_Templ_Reindex", QString(), reindexIcon, 136);
    DS_Templ_Clear = MakeFlatButton(DS_Templ, "DS_Templ_Clear", QString(), emptyIcon, 160);

    DS_Color = new QGroupBox(this);
    DS_Color->setObjectName(QStringLiteral("DS_Color"));
    DS_Color->setGeometry(208, 8, 193, 94);
    DS_Color_Total = pm::gui::PlainLabel(DS_Color, "DS_Color_Total", QString(), QRect(8, 24, 95, 13));
    Label6 = MakeCount(DS_Color, "Label6", 24);
    DS_Color_Next = pm::gui::PlainLabel(DS_Color, "DS_Color_Next", QString(), QRect(8, 40, 95, 13));
    Label8 = MakeCount(DS_Color, "Label8", 40);
    Shape2 = MakeLine(DS_Color, "Shape2");
    DS_Color_Reindex = MakeFlatButton(DS_Color, "DS_Color_Reindex", QString(), reindexIcon, 136);
    DS_Color_Clear = MakeFlatButton(DS_Color, "DS_Color_Clear", QString(), emptyIcon, 160);

    DS_Close = new QPushButton(this);
    DS_Close->setObjectName(QStringLiteral("DS_Close"));
    DS_Close->setGeometry(320, 108, 75, 25);

    connect(DS_Templ_Reindex, &QToolButton::clicked, this, &Tpmx_base::DS_Templ_ReindexClick);
    connect(DS_Color_Reindex, &QToolButton::clicked, this, &Tpmx_base::DS_Color_ReindexClick);
    connect(DS_Templ_Clear, &QToolButton::clicked, this, &Tpmx_base::DS_Templ_ClearClick);
    connect(DS_Color_Clear, &QToolButton::clicked, this, &Tpmx_base::DS_Color_ClearClick);
    connect(DS_Close, &QPushButton::clicked, this, &Tpmx_base::DS_CloseClick);
    pm::gui::ApplyTexts(this);
}

// The base showEvent runs between centring and FormShow, so the counters are read afresh on every
// showing, not only the first.
void Tpmx_base::showEvent(QShowEvent* event) {
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
    FormShow();
}

void Tpmx_base::FormShow() {
    // Guarded returns false when ReadCounters throws. BaseCounters is then never assigned, and the
    // labels keep whatever they showed before.
    if (!pm::gui::Guarded(this, [] { pm::gui::BaseCounters = pm::store::ReadCounters(Here()); })) return;
    const auto& c = pm::gui::BaseCounters;
    Label2->setText(QString::number(c.template_total));
    Label4->setText(QString::number(c.template_next));
    Label6->setText(QString::number(c.custom_total));
    Label8->setText(QString::number(c.custom_next));
}

// The notice comes only after a successful Reindex. FormShow then rereads the counters, so the
// labels show the values Reindex wrote.
void Tpmx_base::ReindexStore(Store store, const char* noticeKey) {
    // On an error nothing was renumbered: the counters stay as shown.
    if (!pm::gui::Guarded(this, [store] { pm::store::Reindex(pm::gui::StoresForWriting(), store); })) return;
    pm::gui::ShowMessage(this, pm::gui::MsgIcon::Information, "dialog-13", noticeKey, pm::gui::MsgButtons::Ok);
    FormShow();
}

// Anything but Yes returns before any file is touched.
void Tpmx_base::EmptyStore(Store store, const char* noticeKey) {
    if (pm::gui::ShowMessage(this, pm::gui::MsgIcon::Question, "dialog-04", "dialog-15", pm::gui::MsgButtons::YesNo) !=
        pm::gui::MsgAnswer::Yes)
        return;
    if (!pm::gui::Guarded(this, [store] { pm::store::Empty(pm::gui::StoresForWriting(), store); })) {
        // The counters may have been reset even so: show what the file holds now.
        FormShow();
        return;
    }
    // Reached only when Empty returned normally. The notice key differs per store, and the labels
    // are refreshed after the notice is closed.
    pm::gui::ShowMessage(this, pm::gui::MsgIcon::Information, "dialog-13", noticeKey, pm::gui::MsgButtons::Ok);
    FormShow();
}

// The four click slots differ only in the store and the notice key they pass on.
void Tpmx_base::DS_Templ_ReindexClick() { ReindexStore(Store::Templates, "dialog-12"); }

void Tpmx_base::DS_Color_ReindexClick() { ReindexStore(Store::Colors, "dialog-14"); }

void Tpmx_base::DS_Templ_ClearClick() { EmptyStore(Store::Templates, "dialog-16"); }

void Tpmx_base::DS_Color_ClearClick() { EmptyStore(Store::Colors, "dialog-17"); }

void Tpmx_base::DS_CloseClick() { close(); }
