/*
 * Builds the small modal name window used for every new template and exposes AskTemplateName,
 * which runs it and returns the typed name. Closing by any route passes through done, which
 * records the result in the shared AcceptedFlag. FormShow empties the field on each showing, so a
 * name typed earlier never carries over.
 */
#include "main/unit_tmcustom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/qt_widgets.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "main/unit_main.h"
#include "store/record_store.h"

Tpmx_tmcustom::Tpmx_tmcustom(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("pmx_tmcustom"));
    setFont(pm::gui::ProgramFont());
    setFixedSize(329, 74);
    setModal(true);

    TC_Name_Label = new QLabel(this);
    TC_Name_Label->setObjectName(QStringLiteral("TC_Name_Label"));
    TC_Name_Label->setTextFormat(Qt::PlainText);
    TC_Name_Label->setGeometry(8, 12, 110, 14);

    TC_Name = new QLineEdit(this);
    TC_Name->setObjectName(QStringLiteral("TC_Name"));
    TC_Name->setGeometry(120, 8, 201, 21);
    // "|" separates the fields of a record and a line break ends it.
    pm::gui::SetFieldRule(TC_Name, {pm::store::kTemplateNameLimit, true});
    TC_Name_Label->setBuddy(TC_Name);

    TC_Cancel = new QPushButton(this);
    TC_Cancel->setObjectName(QStringLiteral("TC_Cancel"));
    TC_Cancel->setGeometry(168, 40, 75, 25);
    TC_Cancel->setAutoDefault(false);

    TC_Ok = new QPushButton(this);
    TC_Ok->setObjectName(QStringLiteral("TC_Ok"));
    TC_Ok->setGeometry(248, 40, 75, 25);
    // The default button, so pressing Enter in the name field accepts; Cancel is kept from
    // becoming the default when it has focus.
    TC_Ok->setDefault(true);

    setTabOrder(TC_Name, TC_Cancel);
    setTabOrder(TC_Cancel, TC_Ok);

    connect(TC_Name, &QLineEdit::textChanged, this, &Tpmx_tmcustom::TC_NameChange);
    connect(TC_Ok, &QPushButton::clicked, this, &Tpmx_tmcustom::TC_OkClick);
    connect(TC_Cancel, &QPushButton::clicked, this, &Tpmx_tmcustom::TC_CancelClick);
    pm::gui::ApplyTexts(this);
}

void Tpmx_tmcustom::showEvent(QShowEvent* event) {
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
    FormShow();
}

// Runs on every show: an empty field and the caret in it, ready for a new name.
void Tpmx_tmcustom::FormShow() {
    TC_Name->clear();
    TC_Name->setFocus();
}

void Tpmx_tmcustom::TC_NameChange() { pm::gui::ApplyFieldRule(TC_Name); }

void Tpmx_tmcustom::TC_OkClick() { accept(); }

void Tpmx_tmcustom::TC_CancelClick() { reject(); }

// accept, reject and the window's close button all end in done, so the flag always matches the
// value exec() returns.
void Tpmx_tmcustom::done(int result) {
    pm::gui::AcceptedFlag() = result == QDialog::Accepted;
    QDialog::done(result);
}

bool pm::gui::AskTemplateName(std::string& name) {
    Tpmx_tmcustom* window = windows().pmx_tmcustom;
    // With no name window, nothing is asked and the caller stores nothing.
    if (!window) return false;
    if (window->exec() != QDialog::Accepted) return false;
    name = FromQ(window->TC_Name->text());
    return true;
}
