// The settings window: the five options and the choice of language. It edits
// ProgramSettings; the main window applies the language after it has closed.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class Tpmx_settings : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_settings(QWidget* parent = nullptr);

    QGroupBox* ST_Sett = nullptr;  // "Saving Workspace: "
    QCheckBox* SE_Sett_Auto = nullptr;
    QCheckBox* SE_Sett_Conf = nullptr;

    QGroupBox* SE_Other = nullptr;  // "Other Options: "
    QCheckBox* SE_Other_Splash = nullptr;
    QCheckBox* SE_Other_Format = nullptr;
    QCheckBox* SE_Other_Exit = nullptr;

    QGroupBox* SE_Lang = nullptr;  // "Language Settings: "
    QLabel* SE_Lang_Total = nullptr;
    QLabel* SE_Lang_Total_Value = nullptr;
    QFrame* SE_Lang_Line1 = nullptr;
    QLabel* SE_Lang_Active = nullptr;
    QLabel* SE_Lang_Active_Value = nullptr;
    QLabel* SE_Lang_Author = nullptr;
    QLabel* SE_Lang_Author_Value = nullptr;
    QLabel* SE_Lang_Email = nullptr;
    QLabel* SE_Lang_Email_Value = nullptr;
    QFrame* SE_Lang_Line2 = nullptr;
    QLabel* SE_Lang_Change = nullptr;
    QComboBox* SE_Langs = nullptr;
    QToolButton* SE_Select = nullptr;

    QPushButton* SE_Cancel = nullptr;
    QPushButton* SE_Save = nullptr;

    void FormCreate();
    void FormShow();

public slots:
    void SE_Sett_AutoClick();
    void SE_SelectClick();
    void SE_SaveClick();
    void SE_CancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow();
};
