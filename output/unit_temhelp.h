// The template symbol window: lists the colour symbols and the common
// characters a template may hold and appends one to the work template of the
// main window. It is not modal, so the user can go on typing meanwhile.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class TShape;

class Tpmx_temhelp : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_temhelp(QWidget* parent = nullptr);

    TShape* TC_Shape = nullptr;  // the sky-blue title band
    QLabel* TC_Label = nullptr;
    QToolButton* TC_Add = nullptr;
    QToolButton* TC_Copy = nullptr;
    QToolButton* TC_Close = nullptr;
    QToolButton* TC_Colors = nullptr;
    QToolButton* TC_Common = nullptr;
    QToolButton* TC_Web = nullptr;
    QTreeWidget* TC_List_Colors = nullptr;
    QTreeWidget* TC_List_Common = nullptr;
    QTreeWidget* TC_List_Web = nullptr;  // %{hex} ... %{name}

public slots:
    void TC_AddClick();
    void TC_ColorsClick();
    void TC_CommonClick();
    void TC_WebClick();
    void TC_CloseClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowList(QTreeWidget* list);
    QTreeWidget* VisibleList() const;
};
