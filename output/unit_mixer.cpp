/*
 * Implements the Mixer tool window. The constructor builds every widget in code, reads the To text
 * ("white") into ends_ and runs FillMix once before any showing. Each edit of an end text, space,
 * hue method, amount or count reparses as needed and recomputes the mix and up to kMaxShownSteps
 * steps into mix_ and steps_. The scheme is computed from the main window's current colour only
 * while the window is visible, and is redone on show and through follower_. A swatch click sends
 * its Rgb8 to the main window, Copy turns the end texts and steps into gradient CSS, and Add
 * stores every shown step and scheme colour in one call.
 */
#include "output/unit_mixer.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <optional>
#include <string>

#include "colour/colour_input.h"
#include "colour/css_colour.h"
#include "controls/qt_shape.h"
#include "controls/qt_widgets.h"
#include "gui/accessible_names.h"
#include "gui/app_paths.h"
#include "gui/guarded.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "prefs/message_texts.h"
#include "store/palette.h"

using pm::gui::ToQ;

namespace {

// Row i belongs to end i (0 From, 1 To), the same index used by MX_Ends, MX_Takes, ends_ and
// endTexts_; the columns give object names for the label, swatch, field and take button.
constexpr const char* kEndNames[2][4] = {
    // label, swatch, field, take button
    {"MX_From_Label", "MX_From_Shape", "MX_From", "MX_From_Take"},
    {"MX_To_Label", "MX_To_Shape", "MX_To", "MX_To_Take"},
};
// MX_Hue is filled in this order, and ChosenHue maps the combo index back through this table, so
// the two stay in step.
constexpr pm::css::HueMethod kHueMethods[] = {pm::css::HueMethod::Shorter, pm::css::HueMethod::Longer,
                                              pm::css::HueMethod::Increasing, pm::css::HueMethod::Decreasing};
// The starting step count; it must lie in the spin box range of kMinSteps..kMaxShownSteps.
constexpr int kDefaultSteps = 5;

QColor ToColour(pm::css::Rgb8 c) { return QColor(c.r, c.g, c.b); }

QString Message(std::string_view key) { return ToQ(pm::MessageTexts().Get(key)); }

// A swatch shows its colour, and a screen reader names it by its value.
void Show(TShape* swatch, pm::css::Rgb8 c) {
    // Both the name property and the accessible name get the hex text, so they change with every
    // new colour.
    swatch->SetBrushColor(ToColour(c));
    const QString hex = ToQ(pm::css::HexOf(c));
    swatch->setProperty(pm::gui::kNameProperty, hex);
    swatch->setAccessibleName(hex);
}

// A fixed square of the given side, so swatches in one row line up whatever their colour.
TShape* Swatch(QWidget* parent, const QString& name, int side) {
    auto* shape = new TShape(parent);
    shape->setObjectName(name);
    shape->setFixedSize(side, side);
    // Every swatch can be taken, by mouse or by key.
    shape->SetKeyboardPress(true);
    return shape;
}

QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QComboBox* Combo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// The spaces color-mix() takes, each once, in the order of the core's table.
std::vector<pm::css::Space> MixSpaces() {
    // A space is kept only if its name maps back through InterpolationSpace to that same space, so
    // ChosenSpace can recover it from the combo text.
    std::vector<pm::css::Space> spaces;
    for (const auto& info : pm::css::Spaces())
        if (pm::css::InterpolationSpace(info.name) == info.space) spaces.push_back(info.space);
    return spaces;
}

}  // namespace

Tpmx_mixer::Tpmx_mixer(QWidget* parent) : QWidget(parent, Qt::Tool) {
    pm::gui::CloseOnEscape(this);
    setObjectName(QStringLiteral("pmx_mixer"));
    // This replaces the flags given to the base constructor, keeping Tool and adding a title bar
    // and close button only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(pm::gui::OwnWindowFont());
    // Laid out, not placed: the window grows with its font, its language and
    // the scale factor.
    const int line = fontMetrics().height();
    // Step, scheme and mix swatches are two text lines tall; the end swatches use line + 8.
    const int side = line * 2;
    using pm::gui::PlainLabel;

    auto* ends = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        MX_End_Labels[i] = PlainLabel(this, kEndNames[i][0], QString(), QRect());
        MX_End_Shapes[i] = Swatch(this, QLatin1String(kEndNames[i][1]), line + 8);
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(kEndNames[i][2]));
        // Wide enough for a long oklch() text plus a margin, so typical CSS colours fit without
        // scrolling.
        field->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("oklch(0.6283 0.1366 241.23)")) + 16);
        pm::gui::HoldWholeText(field);
        MX_Ends[i] = field;
        MX_Takes[i] = Button(this, kEndNames[i][3]);
        MX_End_Labels[i]->setBuddy(field);
        ends->addWidget(MX_End_Labels[i], i, 0);
        ends->addWidget(MX_End_Shapes[i], i, 1);
        ends->addWidget(field, i, 2);
        ends->addWidget(MX_Takes[i], i, 3);
    }
    ends->setColumnStretch(2, 1);
    MX_Status = PlainLabel(this, "MX_Status", QString(), QRect(), Qt::AlignLeft | Qt::AlignTop);
    MX_Status->setWordWrap(true);

    MX_Space_Label = PlainLabel(this, "MX_Space_Label", QString(), QRect());
    MX_Space = Combo(this, "MX_Space");
    // CSS's own names: the same in every language.
    for (const pm::css::Space s : MixSpaces()) {
        MX_Space->addItem(ToQ(pm::css::Info(s).name));
        // Oklab is picked while filling, before any signal is connected, so no FillMix runs here.
        if (s == pm::css::Space::Oklab) MX_Space->setCurrentIndex(MX_Space->count() - 1);
    }
    MX_Hue_Label = PlainLabel(this, "MX_Hue_Label", QString(), QRect());
    MX_Hue = Combo(this, "MX_Hue");
    for (const pm::css::HueMethod m : kHueMethods) MX_Hue->addItem(ToQ(pm::css::HueMethodName(m)));
    MX_Space_Label->setBuddy(MX_Space);
    MX_Hue_Label->setBuddy(MX_Hue);
    auto* how = new QHBoxLayout;
    how->addWidget(MX_Space_Label);
    how->addWidget(MX_Space);
    how->addSpacing(line);
    how->addWidget(MX_Hue_Label);
    how->addWidget(MX_Hue);
    how->addStretch(1);

    MX_Amount_Label = PlainLabel(this, "MX_Amount_Label", QString(), QRect());
    MX_Amount = new QSlider(Qt::Horizontal, this);
    MX_Amount->setObjectName(QStringLiteral("MX_Amount"));
    // The value is the percent of To in the mix: 0 is pure From, 100 pure To, 50 an even mix.
    MX_Amount->setRange(0, 100);
    MX_Amount->setValue(50);
    MX_Amount->setPageStep(10);
    MX_Amount->setMinimumWidth(line * 10);
    MX_Amount_Value = PlainLabel(this, "MX_Amount_Value", QString(), QRect(), Qt::AlignRight | Qt::AlignVCenter);
    MX_Amount_Value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    MX_Mix_Shape = Swatch(this, QStringLiteral("MX_Mix_Shape"), side);
    MX_Mix = PlainLabel(this, "MX_Mix", QString(), QRect());
    MX_Mix->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("#888888")) + 4);
    MX_Mix->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* mix = new QHBoxLayout;
    mix->addWidget(MX_Amount_Label);
    mix->addWidget(MX_Amount, 1);
    mix->addWidget(MX_Amount_Value);
    mix->addWidget(MX_Mix_Shape);
    mix->addWidget(MX_Mix);

    MX_Count_Label = PlainLabel(this, "MX_Count_Label", QString(), QRect());
    MX_Count = new QSpinBox(this);
    MX_Count->setObjectName(QStringLiteral("MX_Count"));
    MX_Count->setRange(pm::css::kMinSteps, kMaxShownSteps);
    MX_Count->setValue(kDefaultSteps);
    MX_Count_Label->setBuddy(MX_Count);
    MX_Copy = Button(this, "MX_Copy");
    auto* count = new QHBoxLayout;
    count->addWidget(MX_Count_Label);
    count->addWidget(MX_Count);
    count->addStretch(1);
    count->addWidget(MX_Copy);
    auto* steps = new QHBoxLayout;
    // All kMaxShownSteps swatches exist from the start; FillMix hides those beyond steps_.size().
    for (int i = 0; i < kMaxShownSteps; ++i) {
        MX_Steps[i] = Swatch(this, QStringLiteral("MX_Step_%1").arg(i + 1), side);
        steps->addWidget(MX_Steps[i]);
    }
    steps->addStretch(1);

    MX_Kind_Label = PlainLabel(this, "MX_Kind_Label", QString(), QRect());
    MX_Kind = Combo(this, "MX_Kind");
    // The names come with the language.
    for (std::size_t i = 0; i < std::size(pm::kSchemeKindKeys); ++i) MX_Kind->addItem(QString());
    MX_Kind_Label->setBuddy(MX_Kind);
    auto* kind = new QHBoxLayout;
    kind->addWidget(MX_Kind_Label);
    kind->addWidget(MX_Kind);
    kind->addStretch(1);
    auto* scheme = new QHBoxLayout;
    for (int i = 0; i < kMaxSchemeColours; ++i) {
        MX_Schemes[i] = Swatch(this, QStringLiteral("MX_Scheme_%1").arg(i + 1), side);
        scheme->addWidget(MX_Schemes[i]);
    }
    MX_Scheme_Status = PlainLabel(this, "MX_Scheme_Status", QString(), QRect(), Qt::AlignLeft | Qt::AlignVCenter);
    MX_Scheme_Status->setWordWrap(true);
    MX_Scheme_Status->setMinimumHeight(side);
    scheme->addWidget(MX_Scheme_Status, 1);

    MX_Add = Button(this, "MX_Add");
    MX_Close = Button(this, "MX_Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MX_Add);
    buttons->addStretch(1);
    buttons->addWidget(MX_Close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ends);
    layout->addWidget(MX_Status);
    layout->addLayout(how);
    layout->addLayout(mix);
    layout->addSpacing(line / 2);
    layout->addLayout(count);
    layout->addLayout(steps);
    layout->addSpacing(line / 2);
    layout->addLayout(kind);
    layout->addLayout(scheme);
    layout->addStretch(1);
    layout->addLayout(buttons);
    pm::gui::ApplyTexts(this);

    // The ends start as black and white; the first showing takes the
    // current colour into From.
    MX_Ends[1]->setText(QStringLiteral("white"));
    ReadEnd(1);
    for (int i = 0; i < 2; ++i) {
        // A text that fails to parse leaves ends_[i] as it was, so the mix and steps keep showing
        // the last colour read.
        connect(MX_Ends[i], &QLineEdit::textChanged, this, [this, i] {
            ReadEnd(i);
            FillMix();
        });
        connect(MX_Takes[i], &QPushButton::clicked, this, [this, i] { MX_TakeClick(i); });
        // The end swatch hands back the parsed colour, converted to 8-bit RGB, not the field text.
        connect(MX_End_Shapes[i], &TShape::MouseDown, this, [this, i] { UseColour(pm::css::ToRgb8(ends_[i])); });
    }
    connect(MX_Space, qOverload<int>(&QComboBox::currentIndexChanged), this, &Tpmx_mixer::FillMix);
    connect(MX_Hue, qOverload<int>(&QComboBox::currentIndexChanged), this, &Tpmx_mixer::FillMix);
    connect(MX_Amount, &QSlider::valueChanged, this, &Tpmx_mixer::FillMix);
    connect(MX_Count, qOverload<int>(&QSpinBox::valueChanged), this, &Tpmx_mixer::FillMix);
    connect(MX_Kind, qOverload<int>(&QComboBox::currentIndexChanged), this, &Tpmx_mixer::FillScheme);
    // A new language renames the kinds: the words about a grey and about a
    // text that is no colour are said anew.
    connect(MX_Kind->model(), &QAbstractItemModel::dataChanged, this, [this] {
        FillScheme();
        ShowStatus();
    });
    connect(MX_Mix_Shape, &TShape::MouseDown, this, [this] { UseColour(mix_); });
    for (int i = 0; i < kMaxShownSteps; ++i)
        connect(MX_Steps[i], &TShape::MouseDown, this, [this, i] {
            // Hidden swatches stay connected; this guard ignores any click past the current steps.
            if (static_cast<std::size_t>(i) < steps_.size()) UseColour(steps_[static_cast<std::size_t>(i)]);
        });
    for (int i = 0; i < kMaxSchemeColours; ++i)
        connect(MX_Schemes[i], &TShape::MouseDown, this, [this, i] {
            if (static_cast<std::size_t>(i) < scheme_.size()) UseColour(scheme_[static_cast<std::size_t>(i)]);
        });
    connect(MX_Copy, &QPushButton::clicked, this, &Tpmx_mixer::MX_CopyClick);
    connect(MX_Add, &QPushButton::clicked, this, &Tpmx_mixer::MX_AddClick);
    connect(MX_Close, &QPushButton::clicked, this, &Tpmx_mixer::MX_CloseClick);
    // Fills the mix and steps once; FillScheme is left to the first show since it returns early
    // while hidden.
    FillMix();
}

pm::css::Space Tpmx_mixer::ChosenSpace() const {
    const auto space = pm::css::InterpolationSpace(pm::gui::FromQ(MX_Space->currentText()));
    // The combo text is a CSS name from MixSpaces; a text that maps to no space falls back to
    // Oklab.
    return space.value_or(pm::css::Space::Oklab);
}

pm::css::HueMethod Tpmx_mixer::ChosenHue() const {
    const int i = MX_Hue->currentIndex();
    // An index of -1 (no selection) or one past the table falls back to Shorter.
    return i >= 0 && i < static_cast<int>(std::size(kHueMethods)) ? kHueMethods[i] : pm::css::HueMethod::Shorter;
}

void Tpmx_mixer::showEvent(QShowEvent* event) {
    // FillScheme is given as the callback, so the scheme is recomputed when follower_ calls it.
    follower_.Follow(this, [this] { FillScheme(); });
    // An empty From field takes the main window's colour; setText fires textChanged, which runs
    // ReadEnd and FillMix.
    if (MX_Ends[0]->text().isEmpty()) MX_TakeClick(0);
    // Catches up on any scheme change skipped while the window was hidden.
    FillScheme();
    QWidget::showEvent(event);
}

void Tpmx_mixer::ShowBeside() { pm::gui::ShowBeside(this); }

void Tpmx_mixer::ReadEnd(int end) {
    pm::css::Colour colour;
    std::string reason;
    const std::string text = pm::gui::FromQ(MX_Ends[end]->text());
    // Read as pmx reads its operands, so that the copy is what pmx gives.
    if (pm::css::ParseColour(text, colour, &reason)) {
        ends_[end] = colour;
        endTexts_[end] = text;
        endErrors_[end].reset();
        Show(MX_End_Shapes[end], pm::css::ToRgb8(colour));
    } else {
        endErrors_[end] = reason;
    }
    ShowStatus();
}

void Tpmx_mixer::ShowStatus() {
    // From's error wins; a To error shows only while From reads cleanly.
    const auto& error = endErrors_[0] ? endErrors_[0] : endErrors_[1];
    MX_Status->setText(error ? Message("dialog-30") + QStringLiteral(": ") + ToQ(*error) : QString());
    // An empty status is hidden so it takes no room in the layout.
    MX_Status->setVisible(!MX_Status->text().isEmpty());
}

void Tpmx_mixer::FillMix() {
    const pm::css::Space space = ChosenSpace();
    // A hue method only means something where there is a hue.
    MX_Hue->setEnabled(pm::css::Info(space).polar);
    const pm::css::HueMethod hue = ChosenHue();
    const int amount = MX_Amount->value();
    MX_Amount_Value->setText(QString::number(amount) + QLatin1Char('%'));
    // From weighs 100 - amount and To weighs amount: at 30, From gets 70 and To 30. A failed mix
    // leaves mix_ as a value-initialised Rgb8.
    const auto mixed = pm::css::Mix(space, hue, ends_[0], 100.0 - amount, ends_[1], static_cast<double>(amount));
    mix_ = mixed ? pm::css::ToRgb8(*mixed) : pm::css::Rgb8{};
    Show(MX_Mix_Shape, mix_);
    MX_Mix->setText(ToQ(pm::css::HexOf(mix_)));

    steps_.clear();
    // Visibility below follows the number of colours Steps returns, not the spin box value.
    for (const auto& c : pm::css::Steps(ends_[0], ends_[1], MX_Count->value(), space, hue))
        steps_.push_back(pm::css::ToRgb8(c));
    // With 5 steps, swatches 0..4 show and 5..15 are hidden.
    for (std::size_t i = 0; i < MX_Steps.size(); ++i) {
        MX_Steps[i]->setVisible(i < steps_.size());
        if (i < steps_.size()) Show(MX_Steps[i], steps_[i]);
    }
}

void Tpmx_mixer::FillScheme() {
    const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    // Nothing happens without a main window or while hidden; showEvent redoes it.
    if (!main || !isVisible()) return;  // a hidden window catches up when shown
    const pm::css::Rgb8 current = pm::Rgb8Of(main->Conversions());
    // A combo index of -1 becomes the first kind; the combo order must match css::SchemeKind.
    const auto kind = static_cast<pm::css::SchemeKind>(std::max(0, MX_Kind->currentIndex()));
    const auto scheme = pm::css::Scheme(pm::css::FromRgb8(current), kind);
    scheme_.clear();
    // A missing scheme leaves scheme_ empty, so every scheme swatch is hidden and the status text
    // names the colour's hex and the kind.
    if (scheme) {
        for (const auto& c : *scheme) scheme_.push_back(pm::css::ToRgb8(c));
        MX_Scheme_Status->clear();
    } else {
        MX_Scheme_Status->setText(
            ToQ(pm::Filled(pm::kNoHueKey, pm::css::HexOf(current), pm::gui::FromQ(MX_Kind->currentText()))));
    }
    for (std::size_t i = 0; i < MX_Schemes.size(); ++i) {
        MX_Schemes[i]->setVisible(i < scheme_.size());
        if (i < scheme_.size()) Show(MX_Schemes[i], scheme_[i]);
    }
}

void Tpmx_mixer::MX_TakeClick(int end) {
    const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    // Out-of-range ends are ignored; setText fires the field's textChanged connection, which
    // reparses and refills the mix.
    if (!main || end < 0 || end > 1) return;
    MX_Ends[end]->setText(ToQ(pm::css::HexOf(pm::Rgb8Of(main->Conversions()))));
}

void Tpmx_mixer::UseColour(pm::css::Rgb8 colour) {
    pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    if (!main) return;
    // UseRgb is called inside pm::gui::Guarded with this window.
    pm::gui::Guarded(this, [&] { main->UseRgb(colour.r, colour.g, colour.b); });
}

void Tpmx_mixer::MX_CopyClick() {
    // Steps are computed again in core colours instead of reusing the 8-bit steps_, and endTexts_
    // holds the last texts that parsed, not whatever the fields show now.
    const auto steps = pm::css::Steps(ends_[0], ends_[1], MX_Count->value(), ChosenSpace(), ChosenHue());
    const std::string css = pm::css::GradientCss(endTexts_[0], endTexts_[1], steps, ChosenSpace(), ChosenHue());
    if (auto* clipboard = pm::gui::seams().clipboard) clipboard->SetText(ToQ(css));
}

std::vector<pm::store::NewColour> Tpmx_mixer::ShownAsCustomColours() const {
    std::vector<pm::store::NewColour> colours;
    // Steps are named from kStepNameKey with a 1-based number; scheme colours get the kind's shown
    // text, a space and a number, such as the kind text followed by " 3".
    for (std::size_t i = 0; i < steps_.size(); ++i)
        colours.push_back(
            pm::palette::NewColourOf(pm::Filled(pm::kStepNameKey, std::to_string(i + 1)), std::string(), steps_[i]));
    const std::string kind = pm::gui::FromQ(MX_Kind->currentText());
    for (std::size_t i = 0; i < scheme_.size(); ++i)
        colours.push_back(pm::palette::NewColourOf(kind + " " + std::to_string(i + 1), std::string(), scheme_[i]));
    return colours;
}

void Tpmx_mixer::MX_AddClick() {
    pm::gui::Guarded(this, [&] {
        // One locked store operation: all of them or, on an error, none.
        pm::store::AddColours(pm::gui::StoresForWriting(), ShownAsCustomColours());
        // The main window is told only after AddColours returns.
        if (pm::gui::MainWindowLink* main = pm::gui::MainWindow()) main->CustomColoursChanged();
    });
}

void Tpmx_mixer::MX_CloseClick() { close(); }
