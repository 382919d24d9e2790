/*
 * Lists every pair of custom colours that the core reports as confusable under some colour vision,
 * one row per pair. FillPairs loads the stored colours and converts each to 8-bit RGB in a vector
 * that runs parallel to the records. Both vectors are indexed with each pair's two positions. The
 * list is refilled every time the window is shown, and FillPairs shows either the list or the
 * VC_None label depending on whether any pair was found.
 */
#include "output/unit_vision.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

#include "colour/vision.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "prefs/message_texts.h"
#include "store/palette.h"
#include "store/record_store.h"

using pm::gui::ToQ;

namespace {

// Two colours side by side in one frame.
QIcon PairIcon(pm::css::Rgb8 a, pm::css::Rgb8 b) {
    // The 34 by 16 pixmap matches the list's icon size; each colour fills one 17-pixel half, and
    // the outline drawn last at 33 by 15 with a one-pixel pen covers the pixmap's outer edge.
    QPixmap pixmap(34, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(a.r, a.g, a.b));
    painter.drawRect(0, 0, 17, 16);
    painter.setBrush(QColor(b.r, b.g, b.b));
    painter.drawRect(17, 0, 17, 16);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, 33, 15);
    painter.end();
    return QIcon(pixmap);
}

// The name the picker's loupe choice and the Contrast window give a vision.
QString VisionName(pm::vision::Type type) {
    // The key table is read one past the type's value, so type 0 takes the second key.
    return ToQ(pm::MessageTexts().Get(pm::kVisionNameKeys[1 + static_cast<std::size_t>(type)]));
}

// A custom colour as the list of the custom colours panel shows it: its name,
// or its value when it has none.
QString Named(const pm::store::ColourRecord& record) {
    // A record without a name shows its colour's hex form instead.
    return ToQ(record.name.empty() ? pm::css::HexOf(pm::palette::ColourOf(record)) : record.name);
}

}  // namespace

Tpmx_vision::Tpmx_vision(QWidget* parent) : QWidget(parent, Qt::Tool) {
    pm::gui::CloseOnEscape(this);
    setObjectName(QStringLiteral("pmx_vision"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(pm::gui::OwnWindowFont());

    auto* layout = new QVBoxLayout(this);
    VC_Info = new QLabel(QString(), this);
    VC_Info->setObjectName(QStringLiteral("VC_Info"));
    VC_Info->setTextFormat(Qt::PlainText);
    VC_Info->setWordWrap(true);
    layout->addWidget(VC_Info);

    VC_List = new QTreeWidget(this);
    VC_List->setObjectName(QStringLiteral("VC_List"));
    VC_List->setColumnCount(4);
    VC_List->setRootIsDecorated(false);
    VC_List->setItemsExpandable(false);
    VC_List->setUniformRowHeights(true);
    VC_List->setAllColumnsShowFocus(true);
    VC_List->setSelectionMode(QAbstractItemView::SingleSelection);
    VC_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VC_List->setIconSize(QSize(34, 16));
    VC_List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    VC_List->setMinimumSize(520, 220);
    layout->addWidget(VC_List, 1);

    VC_None = new QLabel(QString(), this);
    VC_None->setObjectName(QStringLiteral("VC_None"));
    VC_None->setTextFormat(Qt::PlainText);
    VC_None->setWordWrap(true);
    VC_None->hide();
    layout->addWidget(VC_None);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    VC_Close = new QPushButton(this);
    VC_Close->setObjectName(QStringLiteral("VC_Close"));
    buttons->addWidget(VC_Close);
    layout->addLayout(buttons);
    connect(VC_Close, &QPushButton::clicked, this, &QWidget::close);
    pm::gui::ApplyTexts(this);
}

void Tpmx_vision::showEvent(QShowEvent* event) {
    // Filling before the base handler runs keeps the list current each time the window appears.
    FillPairs();
    QWidget::showEvent(event);
}

void Tpmx_vision::ShowBeside() {
    // Showing fills the list; one already open is filled afresh.
    if (!pm::gui::ShowBeside(this)) FillPairs();
}

void Tpmx_vision::FillPairs() {
    // Old rows are removed first, so a fill that reads no records leaves an empty list and shows
    // VC_None.
    VC_List->clear();
    std::vector<pm::store::ColourRecord> records;
    // Loading is skipped while the stores are not made yet; records then stays empty and no pairs
    // come out.
    pm::gui::Guarded(this, [&] {
        if (!pm::StoresNotMadeYet(pm::gui::AppFolders())) records = pm::store::LoadColours(pm::gui::Stores());
    });
    std::vector<pm::css::Rgb8> colours;
    colours.reserve(records.size());
    // colours[i] is the colour of records[i], and the pair indices below rely on this shared
    // order.
    for (const auto& r : records) colours.push_back(pm::palette::ColourOf(r));
    const auto pairs = pm::vision::Confusions(colours);
    for (const auto& p : pairs) {
        auto* item = new QTreeWidgetItem(VC_List);
        item->setText(0, VisionName(p.type));
        item->setIcon(1, PairIcon(colours[p.first], colours[p.second]));
        item->setText(1, Named(records[p.first]) + QStringLiteral(" / ") + Named(records[p.second]));
        // The third column shows both colours as simulated for that pair's vision, next to the
        // plain pair in the second column.
        item->setIcon(2, PairIcon(pm::vision::Simulate(colours[p.first], p.type),
                                  pm::vision::Simulate(colours[p.second], p.type)));
        item->setText(3, ToQ(pm::vision::DeltaText(p.delta)));
    }
    // After each fill exactly one of the list and the VC_None label is visible.
    VC_List->setVisible(!pairs.empty());
    VC_None->setVisible(pairs.empty());
}
