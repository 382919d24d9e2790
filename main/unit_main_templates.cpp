// The template output panel: the work template, the stored templates and the
// three slots that show stored templates expanded for the current colour.
#include "main/unit_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "controls/qt_widgets.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "io/text_codec.h"
#include "main/unit_template.h"
#include "main/unit_tmcustom.h"
#include "output/TTemplate.h"
#include "output/unit_temhelp.h"

namespace {

// Re-expands one slot; a slot with no chosen entry keeps its output.
void ExpandSlot(Tpmx_main* main, QComboBox* slot, QLineEdit* out) {
    pm::gui::Guarded(main, [&] {
        const int k = slot->currentIndex();
        if (k < 0 || k >= static_cast<int>(main->TemplateTexts.size())) return;
        out->setText(pm::gui::ToQ(
            pm::TTemplate::Expand(main->ConversionLists, main->TemplateTexts[static_cast<std::size_t>(k)])));
    });
}

void CopyOutput(Tpmx_main* main, const QLineEdit* out) {
    pm::gui::Guarded(main, [&] { pm::gui::seams().clipboard->SetText(out->text()); });
}

}  // namespace

void Tpmx_main::FillTemplate() {
    // Loading first: when the file cannot be read nothing here changes.
    std::vector<pm::store::TemplateRecord> records;
    if (!pm::StoresNotMadeYet(pm::gui::AppFolders())) records = pm::store::LoadTemplates(pm::gui::Stores());

    QStringList names;
    std::vector<std::string> texts;
    names.reserve(static_cast<qsizetype>(records.size()));
    texts.reserve(records.size());
    for (const auto& record : records) {
        names.append(pm::gui::ToQ(record.name));
        texts.push_back(record.text);
    }
    TemplateTexts = std::move(texts);

    // A filled combo box would choose its first entry: every list ends with
    // nothing chosen, and no slot expands while it is refilled.
    for (QComboBox* combo : {TO_Template_One, TO_Template_Two, TO_Template_Three, TO_Name}) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(names);
        combo->setCurrentIndex(-1);
    }
    for (QLineEdit* out : {TO_Template_One_Out, TO_Template_Two_Out, TO_Template_Three_Out}) out->clear();
}

void Tpmx_main::TO_Template_OneChange() { ExpandSlot(this, TO_Template_One, TO_Template_One_Out); }
void Tpmx_main::TO_Template_TwoChange() { ExpandSlot(this, TO_Template_Two, TO_Template_Two_Out); }
void Tpmx_main::TO_Template_ThreeChange() { ExpandSlot(this, TO_Template_Three, TO_Template_Three_Out); }

void Tpmx_main::TO_Template_One_ButtonClick() { CopyOutput(this, TO_Template_One_Out); }
void Tpmx_main::TO_Template_Two_ButtonClick() { CopyOutput(this, TO_Template_Two_Out); }
void Tpmx_main::TO_Template_Three_ButtonClick() { CopyOutput(this, TO_Template_Three_Out); }

void Tpmx_main::TO_AddClick() {
    pm::gui::Guarded(this, [&] {
        // Characters as pmx counts them: one emoji is one.
        if (pm::CharacterCount(pm::gui::FromQ(TO_Code->text())) < 2) {
            pm::gui::ShowMessage(this, pm::gui::MsgIcon::Warning, "dialog-01", "dialog-02", pm::gui::MsgButtons::Ok);
            return;
        }
        if (Tpmx_template* preview = pm::gui::windows().pmx_template) preview->exec();
        FillTemplate();
    });
}

void Tpmx_main::TO_QuickClick() {
    pm::gui::Guarded(this, [&] {
        std::string name;
        if (!pm::gui::AskTemplateName(name)) return;
        pm::store::AddTemplate(pm::gui::StoresForWriting(), name, pm::gui::FromQ(TO_Code->text()));
        FillTemplate();
    });
}

void Tpmx_main::TO_EditClick() {
    pm::gui::Guarded(this, [&] {
        const int k = TO_Name->currentIndex();
        if (k < 0 || k >= static_cast<int>(TemplateTexts.size())) return;
        if (!TO_Code->text().isEmpty() &&
            pm::gui::ShowMessage(this, pm::gui::MsgIcon::Question, "dialog-04", "dialog-03",
                                 pm::gui::MsgButtons::YesNo) != pm::gui::MsgAnswer::Yes)
            return;
        // A stored template may be longer than can be typed; it is loaded whole.
        pm::gui::SetTextPastLimit(TO_Code, pm::gui::ToQ(TemplateTexts[static_cast<std::size_t>(k)]));
    });
}

void Tpmx_main::TO_HelpClick() {
    pm::gui::Guarded(this, [&] {
        if (Tpmx_temhelp* symbols = pm::gui::windows().pmx_temhelp) pm::gui::ShowBeside(symbols);
    });
}
