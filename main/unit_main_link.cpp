// The main window's side of gui/main_window.h.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "colour/css_colour.h"
#include "controls/qt_shape.h"
#include "controls/qt_widgets.h"
#include "gui/guarded.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "main/unit_main.h"
#include "output/unit_temhelp.h"
#include "prefs/message_texts.h"

namespace pm::gui {

MainWindowLink* MainWindow() { return windows().pmx_main; }

}  // namespace pm::gui

QString Tpmx_main::TemplateCode() const { return TO_Code ? TO_Code->text() : QString(); }

void Tpmx_main::AppendToTemplateCode(const QString& text) {
    if (!TO_Code) return;
    pm::gui::SetTextPastLimit(TO_Code, TO_Code->text() + text);
}

void Tpmx_main::TakePickedSample(const QString& red, const QString& green, const QString& blue, const QColor& colour) {
    Label2->setText(red);
    Label4->setText(green);
    Label6->setText(blue);
    SB_Shape->SetBrushColor(colour);
}

void Tpmx_main::UseRgb(int red, int green, int blue) {
    // Like every other entry: an RGB input through ConvertColors, then the
    // edit panel of the chosen format is filled from the result.
    ConvertColors({std::to_string(red), std::to_string(green), std::to_string(blue)}, 1);
    CE_Select->click();
}

void Tpmx_main::PasteColour() {
    auto* clipboard = pm::gui::seams().clipboard;
    if (!clipboard) return;
    pm::css::Rgb8 c;
    std::string reason;
    if (!pm::css::ParseLenient(pm::gui::FromQ(clipboard->Text()), c, &reason)) {
        // The words of the Web Colors window's paste field.
        const auto& texts = pm::MessageTexts();
        pm::gui::seams().messages->Show(
            this, pm::gui::MsgIcon::Warning, pm::gui::ToQ(texts.Get("dialog-01")),
            pm::gui::ToQ(texts.Get("dialog-30")) + QStringLiteral(": ") + pm::gui::ToQ(reason),
            pm::gui::MsgButtons::Ok);
        return;
    }
    pm::gui::Guarded(this, [&] { UseRgb(c.r, c.g, c.b); });
}

QMetaObject::Connection Tpmx_main::OnColourConverted(QObject* context, std::function<void()> follow) {
    return connect(this, &Tpmx_main::ColourConverted, context, std::move(follow));
}
