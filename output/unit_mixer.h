// The Mixer window: two colours and what lies between them (a mix at any
// amount, and N steps in any space color-mix() takes), and the colour scheme
// of the current colour. A click on any swatch makes it the current colour;
// the steps copy as a CSS gradient and every shown swatch goes into the
// custom colours at once. Not modal: the scheme follows the current colour
// while it is open. Every colour is the core's; the window only shows.
#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "colour/css_scheme.h"
#include "gui/main_window.h"
#include "store/record_store.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TShape;

class Tpmx_mixer : public QWidget {
    Q_OBJECT
public:
    explicit Tpmx_mixer(QWidget* parent = nullptr);

    static constexpr int kMaxShownSteps = 16;
    static constexpr int kMaxSchemeColours = 5;

    // The two ends: From (0) and To (1).
    std::array<QLabel*, 2> MX_End_Labels{};
    std::array<TShape*, 2> MX_End_Shapes{};
    std::array<QLineEdit*, 2> MX_Ends{};  // any CSS colour text
    std::array<QPushButton*, 2> MX_Takes{};
    QLabel* MX_Space_Label = nullptr;
    QComboBox* MX_Space = nullptr;  // every space color-mix() takes, by its CSS name
    QLabel* MX_Hue_Label = nullptr;
    QComboBox* MX_Hue = nullptr;  // shorter, longer, increasing, decreasing
    QLabel* MX_Amount_Label = nullptr;
    QSlider* MX_Amount = nullptr;  // the share of To in the mix, 0..100
    QLabel* MX_Amount_Value = nullptr;
    TShape* MX_Mix_Shape = nullptr;
    QLabel* MX_Mix = nullptr;     // the mix as "#rrggbb"
    QLabel* MX_Status = nullptr;  // why a colour text could not be read
    QLabel* MX_Count_Label = nullptr;
    QSpinBox* MX_Count = nullptr;  // how many steps, 2..16
    std::array<TShape*, kMaxShownSteps> MX_Steps{};
    QPushButton* MX_Copy = nullptr;
    QLabel* MX_Kind_Label = nullptr;
    QComboBox* MX_Kind = nullptr;  // in the order of css::SchemeKind
    std::array<TShape*, kMaxSchemeColours> MX_Schemes{};
    QLabel* MX_Scheme_Status = nullptr;  // a colour without hue has only greys
    QPushButton* MX_Add = nullptr;
    QPushButton* MX_Close = nullptr;

    // What the swatches show: the steps, then the scheme (empty when the
    // current colour has no hue for the kind), and the mix.
    const std::vector<pm::css::Rgb8>& ShownSteps() const { return steps_; }
    const std::vector<pm::css::Rgb8>& ShownScheme() const { return scheme_; }
    pm::css::Rgb8 ShownMix() const { return mix_; }
    // The interpolation as chosen.
    pm::css::Space ChosenSpace() const;
    pm::css::HueMethod ChosenHue() const;

    // Shows the window centred on the main window; one already shown stays
    // where it is.
    void ShowBeside();

public slots:
    // Rewrites the mix and the steps from the two ends and the choices.
    void FillMix();
    // Rewrites the scheme from the main window's current colour.
    void FillScheme();
    void MX_TakeClick(int end);
    void MX_CopyClick();
    void MX_AddClick();
    void MX_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the text of an end; a text that is no colour keeps the colour
    // read before and says why in MX_Status.
    void ReadEnd(int end);
    void ShowStatus();
    void UseColour(pm::css::Rgb8 colour);
    // The custom colours the shown swatches make, named as the window names them.
    std::vector<pm::store::NewColour> ShownAsCustomColours() const;

    std::array<pm::css::Colour, 2> ends_{};
    std::array<std::string, 2> endTexts_{};                  // the texts the ends were read from
    std::array<std::optional<std::string>, 2> endErrors_{};  // why a text is no colour
    std::vector<pm::css::Rgb8> steps_, scheme_;
    pm::css::Rgb8 mix_{};
    pm::gui::MainWindowFollower follower_;
};
