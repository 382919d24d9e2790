// The custom colours panel and the database tools button.
#include "main/unit_main.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "io/atomic_file.h"
#include "main/unit_custom.h"
#include "prefs/message_texts.h"
#include "store/palette.h"
#include "store/unit_base.h"

namespace {

using pm::gui::FromQ;
using pm::gui::ToQ;
using pm::store::ColourRecord;

// Columns of PB_List.
constexpr int kNameColumn = 1;
constexpr int kRedColumn = 2;

// Characters 2 to 4 of a conversion label: "[007]" gives "007".
std::string LabelDigits(const QLabel* label) { return FromQ(label->text().mid(1, 3)); }

// The one selected row, or -1.
int SelectedRow(const QTreeWidget* list) {
    const auto items = list->selectedItems();
    if (items.isEmpty()) return -1;
    return list->indexOfTopLevelItem(items.first());
}

// A small swatch of the record's colour, as an export writes it.
QIcon SwatchIcon(const ColourRecord& record) {
    const pm::css::Rgb8 c = pm::palette::ColourOf(record);
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(c.r, c.g, c.b));
    painter.drawRect(0, 0, 15, 11);
    painter.end();
    // The same pixmap when selected, so the highlight does not tint the colour.
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

}  // namespace

void Tpmx_main::FillCustom() {
    PB_List->clear();
    ColourRecords.clear();
    auto records = pm::StoresNotMadeYet(pm::gui::AppFolders()) ? std::vector<ColourRecord>()
                                                               : pm::store::LoadColours(pm::gui::Stores(CustomClock));
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(records.size()));
    for (const ColourRecord& record : records) {
        auto* item = new QTreeWidgetItem(QStringList{ToQ(record.id), ToQ(record.name), ToQ(record.r), ToQ(record.g),
                                                     ToQ(record.b), ToQ(record.description)});
        item->setIcon(kNameColumn, SwatchIcon(record));
        items.append(item);
    }
    PB_List->addTopLevelItems(items);
    ColourRecords = std::move(records);
    PB_List->setCurrentItem(nullptr);
    PB_List->clearSelection();
}

namespace {

// Shows why an action was refused and reloads the list so it matches the file again.
void RefuseStale(Tpmx_main* w, const std::exception& e) {
    pm::gui::ShowError(w, ToQ(e.what()));
    pm::gui::Guarded(w, [w] { w->FillCustom(); });
}

}  // namespace

void Tpmx_main::PB_UpClick() {
    pm::gui::GuardedChange(
        this,
        [&] {
            const int row = SelectedRow(PB_List);
            if (row < 0) return;
            if (row >= static_cast<int>(ColourRecords.size())) return;
            pm::store::CheckShown(pm::gui::Stores(CustomClock), static_cast<std::size_t>(row),
                                  ColourRecords[static_cast<std::size_t>(row)]);
            const QTreeWidgetItem* item = PB_List->topLevelItem(row);
            const QStringList texts{item->text(kRedColumn), item->text(kRedColumn + 1), item->text(kRedColumn + 2)};
            TumNumberEdit* const fields[] = {CE_RgbH_R, CE_RgbH_G, CE_RgbH_B};
            for (int i = 0; i < 3; ++i) {
                bool ok = false;
                const int value = texts[i].toInt(&ok, 10);
                // The fields written before keep their new values.
                if (!ok) throw std::invalid_argument("'" + FromQ(texts[i]) + "' is not a valid integer value");
                fields[i]->SetValue(value);
            }
            ccRgbH();
            CE_Select->click();
        },
        [this](const std::exception& e) { RefuseStale(this, e); });
}

void Tpmx_main::PB_AddClick() {
    pm::gui::Guarded(this, [&] {
        Tpmx_custom* dialog = pm::gui::windows().pmx_custom;
        if (!dialog) return;
        if (dialog->exec() != QDialog::Accepted) return;
        pm::store::AddColour(pm::gui::StoresForWriting(CustomClock), FromQ(dialog->CC_Name->text()),
                             FromQ(dialog->CC_Desc->text()), LabelDigits(CC_RgbDec_R), LabelDigits(CC_RgbDec_G),
                             LabelDigits(CC_RgbDec_B));
        FillCustom();
    });
}

void Tpmx_main::PB_EditClick() {
    pm::gui::GuardedChange(
        this,
        [&] {
            const int row = SelectedRow(PB_List);
            if (row < 0 || row >= static_cast<int>(ColourRecords.size())) return;
            // Acts only when the file still holds the shown record at that row;
            // id, name and description stay as loaded, byte for byte.
            const ColourRecord shown = ColourRecords[static_cast<std::size_t>(row)];
            pm::store::ReplaceColour(pm::gui::StoresForWriting(CustomClock), static_cast<std::size_t>(row), shown,
                                     LabelDigits(CC_RgbDec_R), LabelDigits(CC_RgbDec_G), LabelDigits(CC_RgbDec_B));
            FillCustom();
        },
        [this](const std::exception& e) { RefuseStale(this, e); });
}

void Tpmx_main::PB_DeleteClick() {
    pm::gui::GuardedChange(
        this,
        [&] {
            const int row = SelectedRow(PB_List);
            if (row < 0 || row >= static_cast<int>(ColourRecords.size())) return;
            if (pm::gui::ShowMessage(this, pm::gui::MsgIcon::Question, "dialog-04", "dialog-05",
                                     pm::gui::MsgButtons::YesNo) != pm::gui::MsgAnswer::Yes)
                return;
            pm::store::DeleteColour(pm::gui::StoresForWriting(CustomClock), static_cast<std::size_t>(row),
                                    ColourRecords[static_cast<std::size_t>(row)]);
            FillCustom();
        },
        [this](const std::exception& e) { RefuseStale(this, e); });
}

namespace {

// A path as the file system takes it: the dialog's text in the local encoding.
std::filesystem::path LocalPath(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

QString Filter(std::string_view nameKey, const QString& patterns) {
    return ToQ(pm::MessageTexts().Get(nameKey)) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

// The formats in the order of palette::Format, each with its extension.
QStringList FormatFilters() {
    QStringList filters;
    for (const auto& f : pm::palette::Formats())
        filters << Filter(f.filter_key, QStringLiteral("*") + ToQ(f.extension));
    return filters;
}

}  // namespace

void Tpmx_main::PB_ExportClick() {
    pm::gui::Guarded(this, [&] {
        const auto choice = pm::gui::seams().fileDialog->SaveFile(
            this, ToQ(pm::MessageTexts().Get(pm::kExportCaptionKey)), FormatFilters());
        if (choice.file.isEmpty()) return;
        const auto last = static_cast<int>(pm::palette::Formats().size()) - 1;
        const pm::palette::Format chosen =
            pm::palette::Formats()[static_cast<std::size_t>(std::clamp(choice.filter, 0, last))].format;
        const pm::palette::ExportTarget target = pm::palette::ExportTargetFor(FromQ(choice.file), chosen);
        // The dialog asked about the name it was given, not about the one
        // with the extension added.
        const QString file = ToQ(target.file);
        if (file != choice.file && QFileInfo::exists(file)) {
            const QString question =
                ToQ(pm::MessageTexts().Get(pm::kReplaceFileKey)).replace(QStringLiteral("%s"), file);
            if (pm::gui::seams().messages->Show(this, pm::gui::MsgIcon::Question,
                                                ToQ(pm::MessageTexts().Get(pm::kExportCaptionKey)), question,
                                                pm::gui::MsgButtons::YesNo) != pm::gui::MsgAnswer::Yes)
                return;
        }
        // The store as the file holds it now, not as the list last showed it.
        const auto records = pm::StoresNotMadeYet(pm::gui::AppFolders())
                                 ? std::vector<ColourRecord>()
                                 : pm::store::LoadColours(pm::gui::Stores(CustomClock));
        pm::WriteUserFile(LocalPath(file), pm::palette::Export(records, target.format));
    });
}

void Tpmx_main::PB_ImportClick() {
    pm::gui::Guarded(this, [&] {
        QStringList patterns;
        for (const auto& f : pm::palette::Formats()) patterns << QStringLiteral("*") + ToQ(f.extension);
        patterns << QStringLiteral("*.txt");
        QStringList filters{Filter(pm::kPaletteFilesKey, patterns.join(QLatin1Char(' ')))};
        filters << FormatFilters() << Filter(pm::kAllFilesKey, QStringLiteral("*"));
        const auto choice =
            pm::gui::seams().fileDialog->OpenFile(this, ToQ(pm::MessageTexts().Get(pm::kImportCaptionKey)), filters);
        if (choice.file.isEmpty()) return;
        // What the file holds decides its format, whatever its name says.
        const pm::palette::Imported read = pm::palette::ReadFile(LocalPath(choice.file));
        // The whole file in one locked store operation.
        pm::store::AddColours(pm::gui::StoresForWriting(CustomClock), read.colours);
        FillCustom();
        if (const std::string summary = pm::ImportSummary(read.colours.size(), read.skipped, read.translucent);
            !summary.empty())
            pm::gui::seams().messages->Show(this, pm::gui::MsgIcon::Information,
                                            ToQ(pm::MessageTexts().Get(pm::kImportCaptionKey)), ToQ(summary),
                                            pm::gui::MsgButtons::Ok);
    });
}

void Tpmx_main::SB_DatabaseClick() {
    Tpmx_base* tools = pm::gui::windows().pmx_base;
    if (!tools) return;
    tools->exec();
    // Reindex and Empty change the stores behind both lists: reload them so
    // no row stands for a record that was renumbered or removed.
    pm::gui::Guarded(this, [&] { FillTemplate(); });
    pm::gui::Guarded(this, [&] { FillCustom(); });
}
