// The template name window: asks for the name of a new template. Its result
// goes back through the accepted flag: OK sets it, Cancel clears it.
#pragma once

#include <QDialog>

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

protected:
    void showEvent(QShowEvent* event) override;
};
