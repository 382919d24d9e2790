// The main window's preferences: the settings button, the workspace and the
// language applied to every window.
#include "main/unit_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTranslator>

#include <exception>
#include <limits>
#include <memory>
#include <set>
#include <string_view>

#include "gui/accessible_names.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/text_fit.h"
#include "gui/window_texts.h"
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
    if (form == "pmx_mixer") return WidgetAt(w.pmx_mixer);
    // The help window is made at its first use: found by name when it exists.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == ToQ(form)) return top;
    return nullptr;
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

    std::set<std::string_view> forms;
    for (const auto& t : texts.controls) forms.insert(t.target->window);
    for (std::string_view form : forms) pm::gui::ApplyTexts(FindWindow(this, form));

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

void Tpmx_main::LanguageReached(std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows) {
        if (window == nullptr) continue;
        if (window->isVisible())
            pm::gui::FitTexts(window);
        else
            pm::gui::FitTextsWhenShown(window);
        pm::gui::NameControls(window);
    }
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
