// The small modal window that asks for a custom colour's name and
// description. Its result is the accepted flag (windows.h): OK sets it,
// Cancel clears it, the title-bar close leaves it as the caller cleared it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class Tpmx_custom : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_custom(QWidget* parent = nullptr);

    QLabel* CC_Name_Label = nullptr;
    QLabel* CC_Desc_Label = nullptr;
    QLineEdit* CC_Name = nullptr;  // at most kColourNameLimit characters
    QLineEdit* CC_Desc = nullptr;  // at most 200 characters
    QPushButton* CC_Cancel = nullptr;
    QPushButton* CC_Ok = nullptr;  // default button

    // Empties both fields and puts the focus into the name; runs on every showing.
    void FormShow();

public slots:
    void CC_NameChange();
    void CC_DescChange();
    void CC_CancelClick();
    void CC_OkClick();

    // Every way of closing sets the accepted flag to what exec() returns.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};
