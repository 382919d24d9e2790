// The screen colour picker window: press on the pick button, drag anywhere
// over the screen, and the channel labels and the swatch follow the pixel
// under the pointer; Save hands the last sample to the main window's picker
// panel, Cancel leaves that panel alone. The last sample stays for the next
// opening.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QFrame;
class QPushButton;
class QToolButton;
class TShape;

namespace pm::gui {
class TPickLoupe;
}

class Tpmx_picker : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_picker(QWidget* parent = nullptr);
    ~Tpmx_picker() override;

    // True until the first showing has placed the window from workspace.ini;
    // the main window sets it again at its creation.
    bool FirstShow = true;
    bool Picking = false;  // between a press and a release on PI_Pick

    QToolButton* PI_Front = nullptr;  // hidden holders of the two pictures
    QToolButton* PI_Back = nullptr;
    QToolButton* PI_Pick = nullptr;
    QLabel* Label1 = nullptr;  // "R:"
    QLabel* Label2 = nullptr;  // "G:"
    QLabel* Label3 = nullptr;  // "B:"
    QLabel* Label4 = nullptr;  // red, two hexadecimal digits
    QLabel* Label5 = nullptr;  // green
    QLabel* Label6 = nullptr;  // blue
    TShape* PI_Shape = nullptr;
    QLabel* PI_Status = nullptr;  // says why nothing was picked (no portal)
    QFrame* Shape1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Save"
    QPushButton* Button2 = nullptr;  // "Cancel"
    pm::gui::TPickLoupe* Loupe = nullptr;

    // Shows a sampled pixel value (red in the low byte) in the labels and the
    // swatch, with the classic "$00" text arithmetic.
    void ShowPixel(std::uint32_t pixel);

public slots:
    void PI_PickMouseDown();
    void PI_PickMouseMove();
    void PI_PickMouseUp();
    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public:
    void FormCreate();
    void FormShow();

private:
    void ShowProblem(const QString& text);
    void EndPick();
};
