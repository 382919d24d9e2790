#include "main/unit_main.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QToolButton>

#include <charconv>
#include <exception>
#include <string>

#include "colour/number_text.h"
#include "controls/qt_shape.h"
#include "controls/umEdit.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "output/unit_temhelp.h"
#include "picker/unit_picker.h"

namespace {

// A saved channel label (two hexadecimal digits) as a field value; an empty
// or unreadable text counts as 0.
std::int32_t ChannelValue(const QLabel* label) {
    const std::string dec = pm::BaseConvert(pm::gui::FromQ(label->text()), 16, 10);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(dec.data(), dec.data() + dec.size(), v);
    if (ec != std::errc() || end != dec.data() + dec.size()) return 0;
    return v > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(v);
}

}  // namespace

std::string Tpmx_main::SlotTemplate(int slot) const {
    const QComboBox* combos[] = {TO_Template_One, TO_Template_Two, TO_Template_Three};
    if (slot < 0 || slot > 2) return {};
    const int k = combos[slot]->currentIndex();
    if (k < 0 || k >= static_cast<int>(TemplateTexts.size())) return {};
    return TemplateTexts[static_cast<std::size_t>(k)];
}

void Tpmx_main::SB_PickerClick() {
    auto& w = pm::gui::windows();
    if (!w.pmx_picker) return;
    pm::gui::Guarded(this, [&] {
        if (w.pmx_temhelp) w.pmx_temhelp->close();
        hide();
        // Modal, but not exec(): a portal pick hides the picker for a moment,
        // and hiding a dialog ends its exec().
        Tpmx_picker* picker = w.pmx_picker;
        QEventLoop loop;
        QObject::connect(picker, &QDialog::finished, &loop, &QEventLoop::quit);
        picker->setWindowModality(Qt::ApplicationModal);
        picker->show();
        loop.exec(QEventLoop::DialogExec);
    });
    // Shown again whatever happened; showing runs the show handler once more.
    show();
}

void Tpmx_main::SB_UpdateClick() {
    pm::gui::Guarded(this, [&] {
        CE_RgbH_R->SetValue(ChannelValue(Label2));
        CE_RgbH_G->SetValue(ChannelValue(Label4));
        CE_RgbH_B->SetValue(ChannelValue(Label6));
        CC_Color->SetBrushColor(SB_Shape->BrushColor());
        ccRgbH();
        CE_Select->click();
    });
}
