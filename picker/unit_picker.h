// The screen colour picker window: press on the pick button, drag anywhere
// over the screen, and the channel labels and the swatch follow the pixel
// under the pointer; Save hands the last sample to the main window's picker
// panel, Cancel leaves that panel alone. The last sample stays for the next
// opening.
//
// The quick road: a click on the pick button (press and release without
// moving) starts picking with pointer and keyboard captured; the readout and
// the loupe follow the pointer, arrow keys move it by one pixel (Shift: ten),
// the wheel zooms the loupe, a click or Enter takes the colour, Escape or a
// right click brings back the colour shown before. A taken colour goes into
// the history (swatches below) and, as set, onto the clipboard. Where the
// screen can only be read through the desktop portal, its colour pick serves,
// or else one screenshot picked from full-screen.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "picker/pick_options.h"
#include "picker/window_shade.h"

class QComboBox;
class QLabel;
class QFrame;
class QPushButton;
class QToolButton;
class TShape;

namespace pm::gui {
class ScreenSampler;
class TPickLoupe;
class TStillPick;
}  // namespace pm::gui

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
    QLabel* PI_NoPortal = nullptr;      // no portal can give a colour
    QLabel* PI_PortalFailed = nullptr;  // the portal answered without one
    QLabel* PI_ShotRefused = nullptr;   // the desktop refused the screenshot: allow it
    QFrame* Shape1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Save"
    QPushButton* Button2 = nullptr;  // "Cancel"
    pm::gui::TPickLoupe* Loupe = nullptr;
    // Below the classic controls: the last picks, then the two settings.
    std::array<TShape*, 16> PI_History{};
    QFrame* Shape2 = nullptr;
    QLabel* PI_Average_Label = nullptr;
    QComboBox* PI_Average = nullptr;  // 1x1, 3x3, 5x5
    QLabel* PI_Copy_Label = nullptr;
    QComboBox* PI_Copy = nullptr;  // nothing, six notations, three template slots
    QLabel* PI_Vision_Label = nullptr;
    QComboBox* PI_Vision = nullptr;  // what the loupe shows: normal vision or one of four deficiencies

    bool Quick = false;  // the quick road is running
    pm::PickerOptions Options;
    std::vector<std::uint32_t> History;    // newest first
    pm::gui::TStillPick* Still = nullptr;  // open while picking from a screenshot

    // The quick road; StartQuickPick is what a click on PI_Pick does.
    void StartQuickPick();
    void QuickMove(QPoint delta);
    void QuickTake();
    void QuickCancel();
    void QuickZoom(int steps);
    void LoadOptionsAndHistory();
    std::uint32_t ShownPixel() const { return shown_; }
    // The notice shown now ("" when none): why no colour could be had.
    QString Notice() const;

    // Shows a sampled pixel value (red in the low byte) in the labels and the
    // swatch, with the classic "$00" text arithmetic.
    void ShowPixel(std::uint32_t pixel);

signals:
    // A quick pick has ended: taken or cancelled, or no colour could be had.
    void QuickFinished(bool taken);

public slots:
    void PI_PickMouseDown();
    void PI_PickMouseMove();
    void PI_PickMouseUp();
    void Button1Click();
    void Button2Click();
    void PI_HistoryClick(int index);
    void PI_AverageChange(int index);
    void PI_CopyChange(int index);
    void PI_VisionChange(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public:
    void FormCreate();
    void FormShow();

private:
    enum class Problem { None, NoPortal, PortalFailed, ShotRefused };
    void ShowProblem(Problem problem);
    void EndPick();
    void QuickSample();
    void QuickEnd();
    void OpenStill(const QImage& shot);
    void StartAsyncPick();
    void AsyncAnswered(bool taken, bool cancelled, std::uint32_t pixel, bool noPortal);
    void Taken(std::uint32_t pixel);
    void ShowHistory();
    void SaveOptions();
    pm::gui::ScreenSampler& Live();

    std::uint32_t shown_ = 0;   // the pixel the labels and the swatch show
    std::uint32_t before_ = 0;  // what they showed when the quick road began
    QPoint pressAt_;
    bool dragged_ = false;
    int zoom_ = 8;
    std::unique_ptr<pm::gui::TStillPick> still_;
    // Our windows, hidden while the desktop picks (or shoots) for us.
    pm::gui::TWindowShade shade_;
};
