// The Web Colors window: the current colour in the nine web forms, each with
// a copy button, and a field that takes any CSS colour text and makes it the
// current colour. Not modal: it follows the current colour while it is open.
#pragma once

#include <QWidget>

#include <array>

#include "gui/main_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TShape;

class Tpmx_web : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_web(QWidget* parent = nullptr);

    // hex, rgb, hsl, hwb, lab, lch, oklab, oklch, name, in that order.
    std::array<QLabel*, 9> WB_Labels{};
    std::array<QLineEdit*, 9> WB_Forms{};
    std::array<QToolButton*, 9> WB_Copy{};
    TShape* WB_Shape = nullptr;  // the current colour
    QLabel* WB_Paste_Label = nullptr;
    QLineEdit* WB_Paste = nullptr;
    QPushButton* WB_Use = nullptr;
    QLabel* WB_Status = nullptr;   // what could not be read
    QCheckBox* WB_Dark = nullptr;  // light-dark(A, B) pasted reads as B
    QPushButton* WB_Close = nullptr;

    // Shows the window centred on the main window; one already shown stays
    // where it is.
    void ShowBeside();

public slots:
    // Rewrites the forms from the main window's current colour.
    void FillForms();
    void WB_CopyClick(int row);
    // Reads WB_Paste and converts it as an RGB entry of the main window.
    void WB_UseClick();
    void WB_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Follows the current colour of the main window.
    pm::gui::MainWindowFollower follower_;
};
