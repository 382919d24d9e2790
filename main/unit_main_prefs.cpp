// The main window's preferences: the settings button, the workspace and the
// language applied to every window.
#include "main/unit_main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <string_view>

#include "gui/accessible_names.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/text_fit.h"
#include "gui/windows.h"
#include "prefs/language.h"
#include "prefs/settings.h"
#include "prefs/unit_settings.h"
#include "prefs/workspace.h"

namespace {

using pm::gui::ToQ;

// The windows are known here only by their pointers in windows(); the widget
// behind each is found among the application's windows by its address, so a
// window that does not exist yet is simply skipped.
QWidget* WidgetAt(const void* window) {
    if (window == nullptr) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (static_cast<const void*>(w) == window) return w;
    return nullptr;
}

QWidget* FindWindow(Tpmx_main* main, std::string_view form) {
    const auto& w = pm::gui::windows();
    if (form == "pmx_main") return main;
    if (form == "pmx_settings") return w.pmx_settings;
    if (form == "pmx_picker") return WidgetAt(w.pmx_picker);
    if (form == "pmx_temhelp") return WidgetAt(w.pmx_temhelp);
    if (form == "pmx_template") return WidgetAt(w.pmx_template);
    if (form == "pmx_custom") return WidgetAt(w.pmx_custom);
    if (form == "pmx_tmcustom") return WidgetAt(w.pmx_tmcustom);
    if (form == "pmx_about") return WidgetAt(w.pmx_about);
    if (form == "pmx_net") return WidgetAt(w.pmx_net);
    if (form == "pmx_base") return WidgetAt(w.pmx_base);
    if (form == "pmx_web") return WidgetAt(w.pmx_web);
    if (form == "pmx_contrast") return WidgetAt(w.pmx_contrast);
    if (form == "pmx_vision") return WidgetAt(w.pmx_vision);
    return nullptr;
}

// A caption shows its text as it stands: "&" is no mnemonic marker.
QString Literal(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// Tool tips take rich text when it looks like markup; a translation is shown
// as typed.
QString PlainHint(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void SetCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setTextFormat(Qt::PlainText);
        // A label with a buddy reads "&" as its mnemonic marker.
        label->setText(label->buddy() != nullptr ? Literal(text) : text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(Literal(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(Literal(text));
    }
}

void SetColumn(QWidget* control, int column, const QString& text) {
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        if (column < tree->columnCount()) tree->headerItem()->setText(column, text);
    } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
        if (column < table->columnCount()) {
            if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
                item->setText(text);
            else
                table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        }
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        if (view->model() && column < view->model()->columnCount())
            view->model()->setHeaderData(column, Qt::Horizontal, text);
    }
}

void SetItem(QWidget* control, int index, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (index >= 0 && index < combo->count()) combo->setItemText(index, text);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        // A list row keeps its symbol in the first column; the text is its meaning.
        if (QTreeWidgetItem* row = tree->topLevelItem(index)) row->setText(tree->columnCount() - 1, text);
    }
}

void Apply(QWidget* window, const pm::TextTarget& target, const QString& text) {
    if (target.kind == pm::TargetKind::Title) {
        window->setWindowTitle(text);
        return;
    }
    const QString name = ToQ(target.object);
    QWidget* control = window->objectName() == name ? window : window->findChild<QWidget*>(name);
    if (control == nullptr) return;
    switch (target.kind) {
        case pm::TargetKind::Hint: control->setToolTip(PlainHint(text)); break;
        case pm::TargetKind::Caption: SetCaption(control, text); break;
        case pm::TargetKind::Column: SetColumn(control, target.column, text); break;
        case pm::TargetKind::Item: SetItem(control, target.column, text); break;
        case pm::TargetKind::Name: control->setProperty(pm::gui::kNameProperty, text); break;
        case pm::TargetKind::Title: break;
    }
}

int ToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Qt's own dialogs (colour, file) speak the chosen language through the
// toolkit's translations; where those are not installed they stay English.
void LoadToolkitTexts(const std::string& locale) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (locale.empty() || locale == "en") return;
    auto texts = std::make_unique<QTranslator>();
    if (!texts->load(QStringLiteral("qtbase_") + ToQ(locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(texts.get());
    installed = std::move(texts);
}

}  // namespace

void Tpmx_main::Language(int language) {
    const pm::LanguageTexts texts = pm::LoadLanguage(pm::gui::ProgramDir(), language);
    pm::PublishLanguage(texts);
    LoadToolkitTexts(texts.locale);

    std::map<std::string_view, QWidget*> found;
    for (const auto& t : texts.controls) {
        auto it = found.find(t.target->window);
        if (it == found.end()) it = found.emplace(t.target->window, FindWindow(this, t.target->window)).first;
        if (it->second != nullptr) Apply(it->second, *t.target, ToQ(t.text));
    }

    if (Tpmx_settings* settings = pm::gui::windows().pmx_settings) {
        const auto& info = pm::LanguageInfo();
        settings->SE_Lang_Active_Value->setText(ToQ(info.Name));
        settings->SE_Lang_Author_Value->setText(ToQ(info.Author));
        settings->SE_Lang_Email_Value->setText(ToQ(info.Email));
    }
    // Longer translations are shown whole in the places the windows give them.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (ShownWindowsOnly && !window->isVisible())
            pm::gui::FitTextsWhenShown(window);
        else
            pm::gui::FitTexts(window);
    }
    // Names for screen readers come from the texts just set.
    pm::gui::NameAllWindows();
}

void Tpmx_main::SB_SettingsClick() {
    pm::gui::Guarded(this, [&] {
        if (Tpmx_settings* settings = pm::gui::windows().pmx_settings) settings->exec();
        // However the window was left, the interface shows the language the
        // record names.
        Language(ToInt(pm::ProgramSettings().CurrentLanguage));
    });
}

void Tpmx_main::SB_WorkspaceClick() {
    pm::gui::Guarded(this, [&] {
        pm::TWorkspace w;
        w.FormatPanel = !FormatOut->isHidden();
        w.CustomPanel = !Palette->isHidden();
        w.MainLeft = x();
        w.MainTop = y();
        if (const QWidget* picker = WidgetAt(pm::gui::windows().pmx_picker)) {
            w.PickerLeft = picker->x();
            w.PickerTop = picker->y();
        } else {
            w.PickerLeft = pm::kPickerInitialLeft;
            w.PickerTop = pm::kPickerInitialTop;
        }
        w.Format = CE_Format->currentIndex();
        pm::PrepareForWrite(pm::gui::AppFolders());
        pm::WriteWorkspace(pm::gui::AppFolders().Workspace(), w);
        pm::gui::ShowMessage(this, pm::gui::MsgIcon::Information, "dialog-07", "dialog-06", pm::gui::MsgButtons::Ok);
    });
}

void Tpmx_main::LoadWorkspace() {
    const pm::TWorkspace w = pm::ReadWorkspace(pm::gui::AppFolders().Workspace());
    if (!w.FormatPanel) TB_Format->click();
    if (!w.CustomPanel) TB_Palette->click();

    pm::gui::PlaceFrameOnScreen(this, w.MainLeft, w.MainTop);

    // Only the selection shown: no change handler, no switch of the edit panel.
    const QSignalBlocker block(CE_Format);
    CE_Format->setCurrentIndex(w.Format >= 0 && w.Format < CE_Format->count() ? static_cast<int>(w.Format) : -1);
}
