// The template preview and save window: lists the stored templates, shows a
// template text expanded for the current colour, and adds, replaces and
// erases stored templates.
#pragma once

#include <QDialog>

#include <vector>

#include "store/record_store.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QFrame;

class Tpmx_template : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_template(QWidget* parent = nullptr);

    QGroupBox* Existing = nullptr;
    QTreeWidget* EX_List = nullptr;
    QGroupBox* Preview = nullptr;
    QLabel* PR_Templ_Label = nullptr;
    QLineEdit* PR_Templ = nullptr;
    QLabel* PR_Out_Label = nullptr;
    QLineEdit* PR_Out = nullptr;
    QToolButton* BT_Replace = nullptr;
    QToolButton* BT_Add = nullptr;
    QToolButton* BT_Erase = nullptr;
    QFrame* Line = nullptr;
    QPushButton* BT_Close = nullptr;

    // The records as last loaded, parallel to the rows of EX_List (raw bytes,
    // so a replaced line keeps its id and name exactly).
    std::vector<pm::store::TemplateRecord> Records;

    // Reloads EX_List from the store; throws StoreError when the file cannot
    // be read (the list is then empty).
    void FillList();
    void FormShow();

public slots:
    void PR_TemplChange();
    void BT_AddClick();
    void BT_ReplaceClick();
    void BT_EraseClick();
    void BT_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int SelectedRow() const;
    // Shows the error and reloads the list when the file no longer holds the
    // selected record at its row.
    void Refused(const std::exception& e);
};
