// The Contrast window: the current colour as text over a background colour,
// the WCAG ratio and its four verdicts, the nearest lightness that reaches
// AA for normal text, the APCA contrast with the use levels it reaches, and
// the pair as people with each colour-vision deficiency see it. The background is the last picked colour, a
// custom colour from the list, or any CSS colour text. Not modal: it follows
// the current colour while it is open. Every decision is the core's; the
// window only shows.
#pragma once

#include <QMetaObject>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "colour/css_colour.h"
#include "gui/main_window.h"
#include "store/record_store.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TShape;

class Tpmx_contrast : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_contrast(QWidget* parent = nullptr);

    QLabel* CT_Text_Label = nullptr;
    TShape* CT_Text_Shape = nullptr;
    QLineEdit* CT_Text = nullptr;  // the current colour, "#rrggbb"
    QLabel* CT_Back_Label = nullptr;
    TShape* CT_Back_Shape = nullptr;
    QLineEdit* CT_Back = nullptr;  // the background, "#rrggbb"
    QPushButton* CT_Picked = nullptr;
    QLabel* CT_List_Label = nullptr;
    QComboBox* CT_List = nullptr;  // the custom colours, in file order
    QLabel* CT_Paste_Label = nullptr;
    QLineEdit* CT_Paste = nullptr;
    QPushButton* CT_Use = nullptr;
    QLabel* CT_Status = nullptr;  // why a background could not be taken
    QFrame* CT_Sample = nullptr;  // filled with the background
    QLabel* CT_Normal = nullptr;  // sample texts in the current colour
    QLabel* CT_Large = nullptr;
    QLabel* CT_Ratio_Label = nullptr;
    QLabel* CT_Ratio = nullptr;
    // AA normal, AA large, AAA normal, AAA large.
    std::array<QLabel*, 4> CT_Verdict_Labels{};
    std::array<QLabel*, 4> CT_Verdicts{};
    QLabel* CT_Suggest_Label = nullptr;
    TShape* CT_Suggest_Shape = nullptr;
    QLabel* CT_Suggest = nullptr;
    QPushButton* CT_Suggest_Use = nullptr;
    QPushButton* CT_Close = nullptr;
    QLabel* CT_Apca_Label = nullptr;
    QLabel* CT_Apca = nullptr;       // "Lc 63.1"
    QLabel* CT_Apca_Pass = nullptr;  // the use levels reached: "✓ Lc 60, 45, 30, 15"
    QLabel* CT_Apca_Fail = nullptr;  // and those missed: "✗ Lc 90, 75"
    QLabel* CT_Vision_Title = nullptr;
    // Protanopia, deuteranopia, tritanopia, achromatopsia: the name, the
    // sample as seen, and the WCAG ratio of the seen pair with its AA verdict.
    std::array<QLabel*, 4> CT_Vision_Labels{};
    std::array<QLabel*, 4> CT_Vision_Samples{};
    std::array<QLabel*, 4> CT_Vision_Ratios{};

    // The colour behind the sample texts; white until one is chosen.
    pm::css::Rgb8 Background() const { return background_; }

public slots:
    // Rewrites everything from the current colour and the background.
    void FillCheck();
    // Reloads the custom colours into CT_List.
    void FillList();
    void CT_PickedClick();
    void CT_ListChange(int index);
    void CT_UseClick();
    // Enter in the text or background field: the typed colour takes that role.
    void CT_TextEntered();
    void CT_BackEntered();
    void CT_Suggest_UseClick();
    void CT_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetBackground(pm::css::Rgb8 colour);
    void ShowStatus(const QString& text);
    // The colour a field holds as any CSS colour; nullopt (and the reason
    // shown) when it cannot be read.
    std::optional<pm::css::Rgb8> ReadColour(const QLineEdit* field);

    pm::css::Rgb8 background_{255, 255, 255};
    std::vector<pm::store::ColourRecord> listed_;  // parallel to CT_List
    std::optional<pm::css::Rgb8> suggestion_;
    // Follows the current colour of the main window.
    pm::gui::MainWindowFollower follower_;
};
