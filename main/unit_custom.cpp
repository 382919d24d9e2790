/*
 * Builds a fixed-size modal dialog with a name field and a description field, each held to a field
 * rule that is applied again on every text change, plus Cancel and OK buttons. Each showing
 * centres the dialog on the main window and then empties both fields and puts the focus into the
 * name. Every way of finishing goes through done(), which records in the shared accepted flag
 * whether the result was Accepted; callers read that flag once the dialog is finished.
 */
#include "main/unit_custom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/qt_widgets.h"
#include "gui/qt_font.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "main/unit_main.h"
#include "store/record_store.h"

namespace {

// Every label here is 110 by 13 pixels at the given point and starts with an empty text; the
// constructor calls ApplyTexts once every control exists.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    return pm::gui::PlainLabel(parent, name, text, QRect(x, y, 110, 13));
}

}  // namespace

Tpmx_custom::Tpmx_custom(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pmx_custom"));
    // A tool window with only a title and a close box: it has no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(329, 96);
    setModal(true);
    setFont(pm::gui::ProgramFont());

    CC_Name_Label = MakeLabel(this, "CC_Name_Label", QString(), 8, 12);
    CC_Desc_Label = MakeLabel(this, "CC_Desc_Label", QString(), 8, 36);

    CC_Name = new QLineEdit(this);
    CC_Name->setObjectName(QStringLiteral("CC_Name"));
    CC_Name->setGeometry(120, 8, 201, 21);
    // "|" separates the fields of a record and a line break ends it.
    pm::gui::SetFieldRule(CC_Name, {pm::store::kColourNameLimit, true});

    CC_Desc = new QLineEdit(this);
    CC_Desc->setObjectName(QStringLiteral("CC_Desc"));
    CC_Desc->setGeometry(120, 32, 201, 21);
    pm::gui::SetFieldRule(CC_Desc, {pm::store::kDescriptionLimit, true});

    CC_Cancel = new QPushButton(this);
    CC_Cancel->setObjectName(QStringLiteral("CC_Cancel"));
    CC_Cancel->setGeometry(168, 64, 75, 25);
    // With Cancel not auto-default and OK the default button, Enter presses OK even while Cancel
    // has the focus.
    CC_Cancel->setAutoDefault(false);

    CC_Ok = new QPushButton(this);
    CC_Ok->setObjectName(QStringLiteral("CC_Ok"));
    CC_Ok->setGeometry(248, 64, 75, 25);
    CC_Ok->setDefault(true);

    // Both buttons take the focus by Tab as well as by a click, so the tab chain set below reaches
    // them.
    for (QWidget* w : {static_cast<QWidget*>(CC_Cancel), static_cast<QWidget*>(CC_Ok)})
        w->setFocusPolicy(Qt::StrongFocus);
    // The chain runs Cancel, OK, name, description. The first field still gets the focus on
    // showing, because FormShow sets it.
    setTabOrder(CC_Cancel, CC_Ok);
    setTabOrder(CC_Ok, CC_Name);
    setTabOrder(CC_Name, CC_Desc);

    connect(CC_Name, &QLineEdit::textChanged, this, &Tpmx_custom::CC_NameChange);
    connect(CC_Desc, &QLineEdit::textChanged, this, &Tpmx_custom::CC_DescChange);
    connect(CC_Cancel, &QPushButton::clicked, this, &Tpmx_custom::CC_CancelClick);
    connect(CC_Ok, &QPushButton::clicked, this, &Tpmx_custom::CC_OkClick);
    // Called last, so every named control already exists when the texts are applied.
    pm::gui::ApplyTexts(this);
}

void Tpmx_custom::FormShow() {
    CC_Name->clear();
    CC_Desc->clear();
    CC_Name->setFocus(Qt::OtherFocusReason);
}

// FormShow runs after the base handler and on every showing, so a reopened dialog never keeps what
// was typed the last time.
void Tpmx_custom::showEvent(QShowEvent* event) {
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
    FormShow();
}

void Tpmx_custom::CC_NameChange() { pm::gui::ApplyFieldRule(CC_Name); }

void Tpmx_custom::CC_DescChange() { pm::gui::ApplyFieldRule(CC_Desc); }

void Tpmx_custom::CC_CancelClick() { reject(); }

void Tpmx_custom::CC_OkClick() { accept(); }

// accept() and reject() both end here, so the flag is true only for Accepted and false for any
// other result.
void Tpmx_custom::done(int result) {
    pm::gui::AcceptedFlag() = result == QDialog::Accepted;
    QDialog::done(result);
}
