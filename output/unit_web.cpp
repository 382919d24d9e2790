/*
 * Shows the main window's current colour in nine text forms beside a swatch of that colour. Each
 * form has a row with a label, a read-only field and a copy button. The order of kRows is also the
 * index into WB_Labels, WB_Forms, WB_Copy and the forms that FormsOf returns. While the window is
 * shown, a follower calls FillForms on each change of the current colour. The paste field works
 * the other way: WB_UseClick parses its text and sets the main window's colour, reporting parse
 * failures or dropped transparency in WB_Status.
 */
#include "output/unit_web.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <charconv>
#include <exception>
#include <string>

#include "colour/colour_input.h"
#include "colour/css_colour.h"
#include "controls/qt_shape.h"
#include "controls/qt_widgets.h"
#include "gui/guarded.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "prefs/message_texts.h"

using pm::gui::ToQ;

namespace {

// Object names of each row's three widgets; a row's index here is its index into the widget arrays
// and into the forms that FillForms writes.
constexpr std::array<std::array<const char*, 3>, 9> kRows{{
    // label, field, copy button
    {"WB_Hex_Label", "WB_Hex", "WB_Hex_Button"},
    {"WB_Rgb_Label", "WB_Rgb", "WB_Rgb_Button"},
    {"WB_Hsl_Label", "WB_Hsl", "WB_Hsl_Button"},
    {"WB_Hwb_Label", "WB_Hwb", "WB_Hwb_Button"},
    {"WB_Lab_Label", "WB_Lab", "WB_Lab_Button"},
    {"WB_Lch_Label", "WB_Lch", "WB_Lch_Button"},
    {"WB_Oklab_Label", "WB_Oklab", "WB_Oklab_Button"},
    {"WB_Oklch_Label", "WB_Oklch", "WB_Oklch_Button"},
    {"WB_Name_Label", "WB_Name", "WB_Name_Button"},
}};

// The main window's current colour as 8 bits.
pm::css::Rgb8 CurrentRgb(const pm::gui::MainWindowLink& main) { return pm::Rgb8Of(main.Conversions()); }

}  // namespace

Tpmx_web::Tpmx_web(QWidget* parent) : QWidget(parent, Qt::Tool) {
    pm::gui::CloseOnEscape(this);
    setObjectName(QStringLiteral("pmx_web"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(pm::gui::OwnWindowFont());

    // Laid out, not placed: the window grows with its font, its language and
    // the scale factor, and has room for more rows.
    auto* forms = new QGridLayout;
    WB_Shape = new TShape(this);
    WB_Shape->setObjectName(QStringLiteral("WB_Shape"));
    // Four line heights keep the swatch in proportion at any font size.
    WB_Shape->setMinimumWidth(fontMetrics().height() * 4);
    // The swatch spans column 0 across every row; labels, fields and buttons go in columns 1 to 3.
    forms->addWidget(WB_Shape, 0, 0, static_cast<int>(kRows.size()), 1);
    // Room for the longest form a colour can take.
    const int formWidth = fontMetrics().horizontalAdvance(QStringLiteral("oklab(0.6283 -0.1366 -0.1234)")) + 16;
    for (int i = 0; i < static_cast<int>(kRows.size()); ++i) {
        const auto& names = kRows[static_cast<std::size_t>(i)];
        WB_Labels[i] = pm::gui::PlainLabel(this, names[0], QString(), QRect());
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(names[1]));
        field->setReadOnly(true);
        field->setMinimumWidth(formWidth);
        WB_Forms[i] = field;
        WB_Copy[i] = pm::gui::FlatButton(this, names[2], QStringLiteral(":/icons/copy.svg"), 16, QString(), QRect());
        // i is captured by value, so each button copies its own row.
        connect(WB_Copy[i], &QToolButton::clicked, this, [this, i] { WB_CopyClick(i); });
        forms->addWidget(WB_Labels[i], i, 1);
        forms->addWidget(field, i, 2);
        forms->addWidget(WB_Copy[i], i, 3);
    }
    // Only the field column stretches when the window widens.
    forms->setColumnStretch(2, 1);

    WB_Paste_Label = pm::gui::PlainLabel(this, "WB_Paste_Label", QString(), QRect());
    WB_Paste = new QLineEdit(this);
    WB_Paste->setObjectName(QStringLiteral("WB_Paste"));
    WB_Paste->setPlaceholderText(QStringLiteral("oklch(0.7 0.15 50), #ff8000, rebeccapurple"));
    WB_Use = new QPushButton(this);
    WB_Use->setObjectName(QStringLiteral("WB_Use"));
    WB_Paste_Label->setBuddy(WB_Paste);
    auto* paste = new QHBoxLayout;
    paste->addWidget(WB_Paste, 1);
    paste->addWidget(WB_Use);
    WB_Status = pm::gui::PlainLabel(this, "WB_Status", QString(), QRect(), Qt::AlignLeft | Qt::AlignTop);
    WB_Status->setWordWrap(true);
    WB_Dark = new QCheckBox(this);
    WB_Dark->setObjectName(QStringLiteral("WB_Dark"));
    WB_Close = new QPushButton(this);
    WB_Close->setObjectName(QStringLiteral("WB_Close"));
    auto* close = new QHBoxLayout;
    close->addWidget(WB_Dark);
    close->addStretch(1);
    close->addWidget(WB_Close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(forms);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(WB_Paste_Label);
    layout->addLayout(paste);
    layout->addWidget(WB_Status);
    layout->addStretch(1);
    layout->addLayout(close);
    pm::gui::ApplyTexts(this);

    connect(WB_Use, &QPushButton::clicked, this, &Tpmx_web::WB_UseClick);
    connect(WB_Paste, &QLineEdit::returnPressed, this, &Tpmx_web::WB_UseClick);
    connect(WB_Close, &QPushButton::clicked, this, &Tpmx_web::WB_CloseClick);
    setTabOrder(WB_Paste, WB_Use);
    setTabOrder(WB_Use, WB_Dark);
    setTabOrder(WB_Dark, WB_Close);
}

void Tpmx_web::showEvent(QShowEvent* event) {
    // The follower is set up on every show and the forms are filled at once, because FillForms
    // returns without changes while the window is hidden.
    follower_.Follow(this, [this] { FillForms(); });
    FillForms();
    QWidget::showEvent(event);
}

// Users open this window to paste: the field is ready for the keys.
void Tpmx_web::ShowBeside() { pm::gui::ShowBeside(this, WB_Paste); }

void Tpmx_web::FillForms() {
    const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    if (!main || !isVisible()) return;  // a hidden window catches up when shown
    const pm::css::Rgb8 c = CurrentRgb(*main);
    const pm::css::Forms forms = pm::css::FormsOf(c);
    // Form i goes into field i, in kRows order.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        WB_Forms[i]->setText(ToQ(forms[i]));
        // Putting the cursor at 0 shows the start of a form that is longer than its field.
        WB_Forms[i]->setCursorPosition(0);
    }
    WB_Shape->SetBrushColor(QColor(c.r, c.g, c.b));
}

void Tpmx_web::WB_CopyClick(int row) {
    // A row outside 0 to 8 is ignored, and nothing is copied when no clipboard is provided.
    if (row < 0 || row >= static_cast<int>(WB_Forms.size())) return;
    if (auto* clipboard = pm::gui::seams().clipboard)
        clipboard->SetText(WB_Forms[static_cast<std::size_t>(row)]->text());
}

void Tpmx_web::WB_UseClick() {
    pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    if (!main) return;
    pm::css::Colour colour;
    std::string reason;
    pm::css::ParseOptions options;
    // The Dark box is read at each use, so toggling it takes effect on the next Use.
    options.dark = WB_Dark->isChecked();
    // On failure the status shows a fixed message text followed by the parser's reason, and the
    // current colour stays unchanged.
    if (!pm::css::ParseColourLenient(pm::gui::FromQ(WB_Paste->text()), colour, &reason, options)) {
        WB_Status->setText(ToQ(pm::MessageTexts().Get("dialog-30")) + QStringLiteral(": ") + ToQ(reason));
        return;
    }
    // The current colour is opaque: a colour with transparency is used as if
    // over nothing, and the window says so.
    if (colour.missing[3] || colour.alpha < 1)
        WB_Status->setText(ToQ(pm::MessageTexts().Get(pm::kWebOpaqueKey)));
    else
        WB_Status->clear();
    // Conversion to 8 bits happens only after a successful parse; any note set above stays shown
    // after the colour is applied.
    const pm::css::Rgb8 c = pm::css::ToRgb8(colour);
    // The main window receives the colour as one RGB entry.
    pm::gui::Guarded(this, [&] { main->UseRgb(c.r, c.g, c.b); });
}

void Tpmx_web::WB_CloseClick() { close(); }
