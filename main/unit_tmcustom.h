// The template name window: asks for the name of a new template. Its result
// goes back through the accepted flag: OK sets it, Cancel clears it.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class Tpmx_tmcustom : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_tmcustom(QWidget* parent = nullptr);

    QLabel* TC_Name_Label = nullptr;
    QLineEdit* TC_Name = nullptr;
    QPushButton* TC_Cancel = nullptr;
    QPushButton* TC_Ok = nullptr;

    void FormShow();

public slots:
    void TC_NameChange();
    void TC_OkClick();
    void TC_CancelClick();

    // Every way of closing sets the accepted flag to what exec() returns.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

namespace pm::gui {

// Clears the accepted flag, shows the template name window modally and, when
// it was left with OK, stores the typed name as UTF-8 bytes and returns true.
bool AskTemplateName(std::string& name);

}  // namespace pm::gui
