// The database tools window: the counters of both record stores and, for
// each store, Reindex (ids 1..N in file order) and Empty (no records).
#pragma once

#include <QDialog>

#include "store/record_store.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace pm::gui {
// The four numbers the window last read (Next Index and Total of each store).
extern pm::store::Counters BaseCounters;
}  // namespace pm::gui

class Tpmx_base : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_base(QWidget* parent = nullptr);

    QGroupBox* DS_Templ = nullptr;
    QLabel* DS_Templ_Total = nullptr;
    QLabel* Label2 = nullptr;  // Total of the templates
    QLabel* DS_Templ_Next = nullptr;
    QLabel* Label4 = nullptr;  // Next Index of the templates
    QFrame* Shape1 = nullptr;
    QToolButton* DS_Templ_Reindex = nullptr;
    QToolButton* DS_Templ_Clear = nullptr;

    QGroupBox* DS_Color = nullptr;
    QLabel* DS_Color_Total = nullptr;
    QLabel* Label6 = nullptr;  // Total of the custom colours
    QLabel* DS_Color_Next = nullptr;
    QLabel* Label8 = nullptr;  // Next Index of the custom colours
    QFrame* Shape2 = nullptr;
    QToolButton* DS_Color_Reindex = nullptr;
    QToolButton* DS_Color_Clear = nullptr;

    QPushButton* DS_Close = nullptr;

    // Reads the counters afresh and shows them; on every showing and after
    // every action.
    void FormShow();

public slots:
    void DS_Templ_ReindexClick();
    void DS_Color_ReindexClick();
    void DS_Templ_ClearClick();
    void DS_Color_ClearClick();
    void DS_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReindexStore(pm::store::Store store, const char* noticeKey);
    void EmptyStore(pm::store::Store store, const char* noticeKey);
};
