/*
 * Builds the main window: an editor that shows one of five colour formats at a time, a box with
 * the same colour in every format and a swatch, a column of notation outputs, three template
 * slots, the custom colour list and the button strips. Tables of member pointers give, for each
 * format, notation and slot, its object names, members and handlers, so one loop creates and wires
 * them all and later code finds a format's fields, spins and labels by index. Editing a field
 * moves its spin button and converts the panel's values; ConvertColors rewrites every conversion
 * label, sets the swatch from the hexadecimal labels, refreshes the notations and template slots
 * and emits ColourConverted. Showing a panel reads its values back from those labels while
 * PanelFilling is set, so it never converts. The constructor builds the controls and loads the
 * language catalogue and settings in FormCreate; the first programmed show applies the language
 * and loads the stores and then the workspace.
 */
#include "main/unit_main.h"

#include "controls/qt_widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QScopeGuard>
#include <QShortcut>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>

#include "colour/TCoColor.h"
#include "colour/number_text.h"
#include "controls/qt_shape.h"
#include "controls/qt_updown.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/design_colours.h"
#include "gui/guarded.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/startup_clock.h"
#include "gui/text_fit.h"
#include "gui/window_texts.h"
#include "output/notations.h"
#include "pigmenta/version.h"
#include "prefs/language.h"
#include "prefs/settings.h"

// Q_INIT_RESOURCE has to be used outside any namespace. The constructor calls this function before
// building, so the ":/icons/" pictures can be found when the first button is made.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace {

using pm::gui::FromQ;
using pm::gui::ToQ;

// The colours of the captions, the format names and the picker's R, G and B rows. The green is
// half strength (0x80), not full.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

// The icon is 10 pixels smaller than a button of 30 pixels or more and 6 pixels smaller than a
// smaller one: a 38-pixel button gets a 28-pixel icon and a 22-pixel button a 16-pixel icon.
QToolButton* FlatButton(QWidget* parent, const char* name, int x, int y, int size, const char* icon) {
    return pm::gui::FlatButton(parent, name, QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon)),
                               size >= 30 ? size - 10 : size - 6, QString(), QRect(x, y, size, size));
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return pm::gui::PlainLabel(parent, name, text, QRect(x, y, w, h), align);
}

// The colour is always set. Bold is only ever added, never cleared.
void SetTextColour(QLabel* l, const QColor& c, bool bold) {
    pm::gui::SetDesignTextColour(l, c);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

// The title comes with the window's texts.
QGroupBox* Group(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(x, y, w, h);
    return g;
}

// A label such as "[128]": the characters between the brackets.
QString Inner(const QLabel* l, int count) { return l->text().mid(1, count); }

// The main window's controls of each format, in the order of the formats'
// table: the edit panel and its caption, the fields (named prefix_letter,
// their spin buttons prefix_letter_Spin) and the conversion row (prefix_letter).
struct FormatControls {
    const char* panel;
    const char* caption;
    const char* fields;
    const char* row;
    // Member pointers let a loop both store a new control into its member and read it back later
    // by format index.
    QWidget* Tpmx_main::*panelMember;
    QLabel* Tpmx_main::*captionMember;
    // Only CMYK fills the fourth entry. Every loop over these arrays stops at the format's channel
    // count, so the null entries of three-channel formats are never used.
    std::array<TumNumberEdit * Tpmx_main::*, 4> field;
    std::array<TUpDown * Tpmx_main::*, 4> spin;
    std::array<QLabel * Tpmx_main::*, 4> label;
    std::array<void (Tpmx_main::*)(QObject*), 4> change;
    std::array<void (Tpmx_main::*)(int), 4> spinClick;
};

using M = Tpmx_main;
// The rows must stay in the order of pm::Formats(): one index p picks the FormatInfo and these
// names, the list entry of CE_Format and the list in ConversionLists. Row 0, decimal RGB, also
// supplies the labels that EditChannels reads for the hexadecimal panel.
const std::array<FormatControls, 5> kFormatControls{{
    {"CE_Panel_RgbD",
     "CE_Rgb_Label",
     "CE_Rgb",
     "CC_RgbDec",
     &M::CE_Panel_RgbD,
     &M::CE_Rgb_Label,
     {&M::CE_Rgb_R, &M::CE_Rgb_G, &M::CE_Rgb_B, nullptr},
     {&M::CE_Rgb_R_Spin, &M::CE_Rgb_G_Spin, &M::CE_Rgb_B_Spin, nullptr},
     {&M::CC_RgbDec_R, &M::CC_RgbDec_G, &M::CC_RgbDec_B, nullptr},
     {&M::CE_Rgb_RChange, &M::CE_Rgb_GChange, &M::CE_Rgb_BChange, nullptr},
     {&M::CE_Rgb_R_SpinClick, &M::CE_Rgb_G_SpinClick, &M::CE_Rgb_B_SpinClick, nullptr}},
    {"CE_Panel_RgbH",
     "CE_RgbH_Label",
     "CE_RgbH",
     "CC_RgbHex",
     &M::CE_Panel_RgbH,
     &M::CE_RgbH_Label,
     {&M::CE_RgbH_R, &M::CE_RgbH_G, &M::CE_RgbH_B, nullptr},
     {&M::CE_RgbH_R_Spin, &M::CE_RgbH_G_Spin, &M::CE_RgbH_B_Spin, nullptr},
     {&M::CC_RgbHex_R, &M::CC_RgbHex_G, &M::CC_RgbHex_B, nullptr},
     {&M::CE_RgbH_RChange, &M::CE_RgbH_GChange, &M::CE_RgbH_BChange, nullptr},
     {&M::CE_RgbH_R_SpinClick, &M::CE_RgbH_G_SpinClick, &M::CE_RgbH_B_SpinClick, nullptr}},
    {"CE_Panel_Hsv",
     "CE_Hsv_Label",
     "CE_Hsv",
     "CC_Hsv",
     &M::CE_Panel_Hsv,
     &M::CE_Hsv_Label,
     {&M::CE_Hsv_H, &M::CE_Hsv_S, &M::CE_Hsv_V, nullptr},
     {&M::CE_Hsv_H_Spin, &M::CE_Hsv_S_Spin, &M::CE_Hsv_V_Spin, nullptr},
     {&M::CC_Hsv_H, &M::CC_Hsv_S, &M::CC_Hsv_V, nullptr},
     {&M::CE_Hsv_HChange, &M::CE_Hsv_SChange, &M::CE_Hsv_VChange, nullptr},
     {&M::CE_Hsv_H_SpinClick, &M::CE_Hsv_S_SpinClick, &M::CE_Hsv_V_SpinClick, nullptr}},
    {"CE_Panel_Cmy",
     "CE_Cmy_Label",
     "CE_Cmy",
     "CC_Cmy",
     &M::CE_Panel_Cmy,
     &M::CE_Cmy_Label,
     {&M::CE_Cmy_C, &M::CE_Cmy_M, &M::CE_Cmy_Y, nullptr},
     {&M::CE_Cmy_C_Spin, &M::CE_Cmy_M_Spin, &M::CE_Cmy_Y_Spin, nullptr},
     {&M::CC_Cmy_C, &M::CC_Cmy_M, &M::CC_Cmy_Y, nullptr},
     {&M::CE_Cmy_CChange, &M::CE_Cmy_MChange, &M::CE_Cmy_YChange, nullptr},
     {&M::CE_Cmy_C_SpinClick, &M::CE_Cmy_M_SpinClick, &M::CE_Cmy_Y_SpinClick, nullptr}},
    {"CE_Panel_Cmyk",
     "CE_Cmyk_Label",
     "CE_Cmyk",
     "CC_Cmyk",
     &M::CE_Panel_Cmyk,
     &M::CE_Cmyk_Label,
     {&M::CE_Cmyk_C, &M::CE_Cmyk_M, &M::CE_Cmyk_Y, &M::CE_Cmyk_K},
     {&M::CE_Cmyk_C_Spin, &M::CE_Cmyk_M_Spin, &M::CE_Cmyk_Y_Spin, &M::CE_Cmyk_K_Spin},
     {&M::CC_Cmyk_C, &M::CC_Cmyk_M, &M::CC_Cmyk_Y, &M::CC_Cmyk_K},
     {&M::CE_Cmyk_CChange, &M::CE_Cmyk_MChange, &M::CE_Cmyk_YChange, &M::CE_Cmyk_KChange},
     {&M::CE_Cmyk_C_SpinClick, &M::CE_Cmyk_M_SpinClick, &M::CE_Cmyk_Y_SpinClick, &M::CE_Cmyk_K_SpinClick}},
}};

// The output field and copy button of each notation, in the order of the
// notations' captions.
struct NotationControls {
    const char* edit;
    const char* button;
    TumEdit* Tpmx_main::*editMember;
    QToolButton* Tpmx_main::*buttonMember;
    void (Tpmx_main::*click)();
};
const std::array<NotationControls, 6> kNotationControls{{
    {"FO_Delphi_Edit", "FO_Delphi_Button", &M::FO_Delphi_Edit, &M::FO_Delphi_Button, &M::FO_Delphi_ButtonClick},
    {"FO_C_Edit", "FO_C_Button", &M::FO_C_Edit, &M::FO_C_Button, &M::FO_C_ButtonClick},
    {"FO_VB_Edit", "FO_VB_Button", &M::FO_VB_Edit, &M::FO_VB_Button, &M::FO_VB_ButtonClick},
    {"FO_Java_Edit", "FO_Java_Button", &M::FO_Java_Edit, &M::FO_Java_Button, &M::FO_Java_ButtonClick},
    {"FO_Html_Edit", "FO_Html_Button", &M::FO_Html_Edit, &M::FO_Html_Button, &M::FO_Html_ButtonClick},
    {"FO_Php_Edit", "FO_Php_Button", &M::FO_Php_Edit, &M::FO_Php_Button, &M::FO_Php_ButtonClick},
}};
// Adding a notation caption without a row of controls here stops the build. MainFormatOutput still
// keeps its own list of the six fields.
static_assert(kNotationControls.size() == pm::kNotationCaptions.size());

// The three template slots: a list, its output and its copy button.
struct SlotControls {
    const char* combo;
    QComboBox* Tpmx_main::*comboMember;
    QLineEdit* Tpmx_main::*outMember;
    QToolButton* Tpmx_main::*buttonMember;
    void (Tpmx_main::*change)();
    void (Tpmx_main::*click)();
};
const std::array<SlotControls, 3> kSlotControls{{
    {"TO_Template_One", &M::TO_Template_One, &M::TO_Template_One_Out, &M::TO_Template_One_Button,
     &M::TO_Template_OneChange, &M::TO_Template_One_ButtonClick},
    {"TO_Template_Two", &M::TO_Template_Two, &M::TO_Template_Two_Out, &M::TO_Template_Two_Button,
     &M::TO_Template_TwoChange, &M::TO_Template_Two_ButtonClick},
    {"TO_Template_Three", &M::TO_Template_Three, &M::TO_Template_Three_Out, &M::TO_Template_Three_Button,
     &M::TO_Template_ThreeChange, &M::TO_Template_Three_ButtonClick},
}};

}  // namespace

// Every member control is created in BuildWindow. The shortcuts below connect to SB_Help and
// TB_Exit, so they have to come after it.
Tpmx_main::Tpmx_main(QWidget* parent) : QWidget(parent) {
    InitIconResources();
    setObjectName(QStringLiteral("pmx_main"));
    setWindowTitle(QStringLiteral("Pigmenta ") + QLatin1String(pm::kShortVersion));
    // Fixed size: single border, minimise but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The desktop's icon, as the pictures the build rendered from it.
    QIcon icon;
    // Each size is read from its own resource. A picture whose byte count is not size × size × 4
    // is skipped (16 needs 1024 bytes), and so is a missing resource, whose data is empty. An icon
    // with no pictures is then set as it is.
    for (int size : {16, 24, 32, 48, 64}) {
        const QByteArray bytes = QResource(QStringLiteral(":/app_icon/%1.rgba").arg(size)).uncompressedData();
        if (bytes.size() != qsizetype(size) * size * 4) continue;
        // The QImage borrows the bytes without copying them. QPixmap::fromImage makes its own copy
        // within the same iteration, while bytes is still alive.
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bytes.constData()), size, size,
                                                 size * 4, QImage::Format_RGBA8888_Premultiplied)));
    }
    setWindowIcon(icon);
    setFont(pm::gui::ProgramFont());
    // 623 by 494 is the height with every group shown. The two panel toggles change only the
    // height, by 160 pixels at a time.
    setFixedSize(623, 494);
    BuildWindow();
    pm::gui::StartupMark("main controls");
    // The keys users try first, on the roads of the buttons.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, SB_Help, &QToolButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, TB_Exit,
            &QToolButton::click);
    // An editable field overrides the key and pastes into itself.
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this, &Tpmx_main::PasteColour);
    // Applied after BuildWindow, so every named control exists when the texts are applied.
    pm::gui::ApplyTexts(this);
    // Fields start below their frame's title, whatever the style draws.
    pm::gui::ClearFrameTops(this);
    // FormCreate runs inside Guarded, so a failure while loading the settings is handled there
    // instead of ending construction.
    pm::gui::Guarded(this, [&] { FormCreate(); });
}

Tpmx_main::~Tpmx_main() = default;

// ---- building -----------------------------------------------------------------

void Tpmx_main::BuildWindow() {
    // Created in the order of the keyboard's tab chain.
    BuildColourEdit();
    BuildColourConversion();
    BuildFormatOutput();
    BuildTemplateOutput();
    BuildCustomColours();
    BuildToolBar();
    BuildToolsStrip();
    BuildPickerPanel();

    // The keyboard starts at the format list.
    CE_Format->setFocus();

    // Every flat button gets the filter that turns Return or Enter into a click. Buttons whose
    // parent is a TUpDown are left to that control.
    for (QToolButton* b : findChildren<QToolButton*>()) {
        if (qobject_cast<TUpDown*>(b->parentWidget())) continue;
        b->installEventFilter(this);
    }
}

// Each spec becomes a square flat button of the given size, is stored through its member pointer
// and gets its click handler. Buttons are created in list order, which is also their tab order.
void Tpmx_main::AddButtons(QWidget* parent, int size, std::initializer_list<ButtonSpec> buttons) {
    for (const ButtonSpec& b : buttons) {
        QToolButton* button = FlatButton(parent, b.name, b.x, b.y, size, b.icon);
        this->*b.member = button;
        connect(button, &QToolButton::clicked, this, b.click);
    }
}

void Tpmx_main::BuildColourEdit() {
    ColorEdit = Group(this, "ColorEdit", 48, 46, 281, 121);
    CE_Format_Name = Label(ColorEdit, "CE_Format_Name", QString(), 8, 18, 84, 21);
    CE_Format = new QComboBox(ColorEdit);
    CE_Format->setObjectName(QStringLiteral("CE_Format"));
    CE_Format->setGeometry(94, 18, 150, 21);
    // One entry per format, in table order, so the current index is the format number that
    // CE_SelectClick and ShowPanel use.
    for (const pm::FormatInfo& f : pm::Formats()) CE_Format->addItem(ToQ(f.caption));
    CE_Format->setCurrentIndex(0);
    CE_Format_Name->setBuddy(CE_Format);
    CE_Select = FlatButton(ColorEdit, "CE_Select", 250, 17, 22, "select");

    QFont letterFont = pm::gui::ProgramFont();
    letterFont.setPixelSize(17);
    letterFont.setBold(true);
    // p indexes pm::Formats() and kFormatControls alike.
    for (std::size_t p = 0; p < kFormatControls.size(); ++p) {
        const pm::FormatInfo& format = pm::Formats()[p];
        const FormatControls& names = kFormatControls[p];
        auto* panel = new QWidget(ColorEdit);
        panel->setObjectName(QLatin1String(names.panel));
        // All five panels lie on the same rectangle; only the one for the chosen format is
        // visible.
        panel->setGeometry(8, 44, 265, 71);
        this->*names.panelMember = panel;

        auto* strip = new QFrame(panel);
        strip->setGeometry(0, 0, 265, 17);
        strip->setAutoFillBackground(true);
        pm::gui::SetWindowShade(strip, 106);
        auto* caption = Label(strip, names.caption, QString(), 4, 0, 170, 17);
        SetTextColour(caption, kRed, true);
        this->*names.captionMember = caption;
        // The object name is the caption's name with "_Format" added, for example
        // "CE_Rgb_Label_Format".
        auto* shown = Label(strip, nullptr, ToQ(format.caption), 170, 0, 91, 17, Qt::AlignRight | Qt::AlignVCenter);
        shown->setObjectName(QStringLiteral("%1_Format").arg(QLatin1String(names.caption)));
        SetTextColour(shown, kBlue, true);

        // 56 pixels is a field (41) plus its spin button (15). Three channels: span 2×92+56 = 240,
        // left (265−240)/2 = 12, so x is 12, 104 and 196. Four channels: span 3×68+56 = 260, left
        // 2, so x is 2, 70, 138 and 206.
        const int n = format.channels;
        const int step = n == 3 ? 92 : 68;
        const int left = (265 - ((n - 1) * step + 56)) / 2;
        for (int c = 0; c < n; ++c) {
            const int x = left + c * step;
            const QChar letter = QLatin1Char(format.letters[static_cast<std::size_t>(c)]);
            const int maximum = format.maxima[static_cast<std::size_t>(c)];
            auto* letterLabel = Label(panel, nullptr, QString(letter), x, 20, 41, 20, Qt::AlignCenter);
            letterLabel->setFont(letterFont);

            auto* field = new TumNumberEdit(panel);
            // For example "CE_Rgb_R" or "CE_Cmyk_K": the table's field prefix and the channel
            // letter.
            field->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names.fields)).arg(letter));
            field->setGeometry(x, 44, 41, 21);
            // Two characters for a hexadecimal channel ("FF"), three for a decimal one ("255").
            // The value limit comes from the format's maxima, as for the spin button.
            field->setMaxLength(format.hexadecimal ? 2 : 3);
            field->SetAlignment(TAlignment::taRightJustify);
            field->SetKind(format.hexadecimal ? TumNumberEditKind::neHex : TumNumberEditKind::neDec);
            field->SetMaxValue(maximum);
            field->SetValue(0);
            // The filter turns Up and Down in this field into a step of its spin button.
            field->installEventFilter(this);
            this->*names.field[c] = field;
            // One handler per field and per spin button.
            connect(field, &TumNumberEdit::OnChange, this, names.change[c]);

            auto* spin = new TUpDown(panel);
            spin->setObjectName(QStringLiteral("%1_Spin").arg(field->objectName()));
            spin->setGeometry(x + 41, 44, 15, 21);
            spin->SetRange(0, maximum);
            this->*names.spin[c] = spin;
            // A spin click writes the new position into the field through SpinClick. The field's
            // change then runs FieldChange, which converts.
            connect(spin, &TUpDown::Click, this, names.spinClick[c]);
        }
        // At the start only the first panel, decimal RGB, is visible, matching list entry 0.
        panel->setVisible(p == 0);
    }
    // Only a pick by the user: showing a panel selects its entry by code.
    connect(CE_Format, &QComboBox::activated, this, &Tpmx_main::CE_FormatChange);
    connect(CE_Select, &QToolButton::clicked, this, &Tpmx_main::CE_SelectClick);
}

void Tpmx_main::BuildColourConversion() {
    ColorConv = Group(this, "ColorConv", 336, 46, 281, 121);
    // Values end at one right edge; the CMYK row starts a column earlier.
    const int columnWidth = 36;
    const int right = 226;
    for (std::size_t r = 0; r < kFormatControls.size(); ++r) {
        const pm::FormatInfo& format = pm::Formats()[r];
        // The rows are 19 pixels apart: y is 19, 38, 57, 76 and 95 for the five formats.
        const int y = 19 + static_cast<int>(r) * 19;
        Label(ColorConv, nullptr, ToQ(format.caption) + QLatin1Char(':'), 8, y, 72, 15);
        const int n = format.channels;
        for (int c = 0; c < n; ++c) {
            // x = 226 − (n − c) × 36. Three channels give 118, 154 and 190; four give 82, 118, 154
            // and 190, so every row ends at 226.
            const int x = right - (n - c) * columnWidth;
            const QString name = QStringLiteral("%1_%2")
                                     .arg(QLatin1String(kFormatControls[r].row))
                                     .arg(QLatin1Char(format.letters[static_cast<std::size_t>(c)]));
            // Named for example "CC_RgbDec_R". The bracketed placeholder sets the text's width,
            // and Inner later reads only the digits between the brackets.
            this->*kFormatControls[r].label[c] =
                Label(ColorConv, name.toLatin1().constData(),
                      format.hexadecimal ? QStringLiteral("[00]") : QStringLiteral("[000]"), x, y, columnWidth, 15,
                      Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    CC_Color = new TShape(ColorConv);
    CC_Color->setObjectName(QStringLiteral("CC_Color"));
    CC_Color->setGeometry(232, 18, 41, 97);
    CC_Color->SetBrushColor(Qt::black);
    CC_Color->setCursor(Qt::PointingHandCursor);
    // The swatch reacts to the keyboard as well as the mouse. Its MouseDown opens the colour
    // dialog.
    CC_Color->SetKeyboardPress(true);
    connect(CC_Color, &TShape::MouseDown, this, &Tpmx_main::CC_ColorMouseDown);
}

void Tpmx_main::BuildFormatOutput() {
    FormatOut = Group(this, "FormatOut", 48, 170, 281, 156);
    for (std::size_t i = 0; i < kNotationControls.size(); ++i) {
        const NotationControls& names = kNotationControls[i];
        // The rows are 22 pixels apart, from y 18 to 128. Each copy button sits one pixel higher
        // so it lines up with its field.
        const int y = 18 + static_cast<int>(i) * 22;
        Label(FormatOut, nullptr, ToQ(pm::kNotationCaptions[i]), 8, y, 108, 21);
        auto* e = new TumEdit(FormatOut);
        e->setObjectName(QLatin1String(names.edit));
        e->setGeometry(120, y, 121, 21);
        e->setReadOnly(true);
        e->SetAlignment(TAlignment::taRightJustify);
        this->*names.editMember = e;
        AddButtons(FormatOut, 22, {{names.buttonMember, names.button, 245, y - 1, "copy", names.click}});
    }
}

void Tpmx_main::BuildTemplateOutput() {
    TemplateOut = Group(this, "TemplateOut", 336, 170, 281, 156);
    TO_Name = new QComboBox(TemplateOut);
    TO_Name->setObjectName(QStringLiteral("TO_Name"));
    TO_Name->setGeometry(8, 18, 190, 21);
    AddButtons(TemplateOut, 22,
               {{&Tpmx_main::TO_Edit, "TO_Edit", 203, 17, "edit", &Tpmx_main::TO_EditClick},
                {&Tpmx_main::TO_Quick, "TO_Quick", 227, 17, "quick", &Tpmx_main::TO_QuickClick},
                {&Tpmx_main::TO_Add, "TO_Add", 251, 17, "wizard", &Tpmx_main::TO_AddClick}});
    TO_Code = new QLineEdit(TemplateOut);
    TO_Code->setObjectName(QStringLiteral("TO_Code"));
    TO_Code->setGeometry(8, 43, 238, 21);
    // Pasted line breaks become blanks.
    pm::gui::SetFieldRule(TO_Code, {pm::store::kWorkTemplateLimit, false});
    // The rule is applied again after every change, so typed and pasted text alike is held to it.
    connect(TO_Code, &QLineEdit::textChanged, this, [this] { pm::gui::ApplyFieldRule(TO_Code); });
    AddButtons(TemplateOut, 22, {{&Tpmx_main::TO_Help, "TO_Help", 251, 42, "help", &Tpmx_main::TO_HelpClick}});
    auto* line = new QFrame(TemplateOut);
    line->setObjectName(QStringLiteral("TO_Line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 69, 265, 2);
    for (std::size_t i = 0; i < kSlotControls.size(); ++i) {
        const SlotControls& slot = kSlotControls[i];
        // The slots are 24 pixels apart: y is 77, 101 and 125.
        const int y = 77 + static_cast<int>(i) * 24;
        auto* combo = new QComboBox(TemplateOut);
        combo->setObjectName(QLatin1String(slot.combo));
        combo->setGeometry(8, y, 100, 21);
        this->*slot.comboMember = combo;
        // activated, not a change of index: only a pick by the user reruns the slot, while
        // ConvertColors calls the three handlers itself.
        connect(combo, &QComboBox::activated, this, slot.change);
        auto* out = new QLineEdit(TemplateOut);
        out->setObjectName(QStringLiteral("%1_Out").arg(QLatin1String(slot.combo)));
        out->setGeometry(112, y, 134, 21);
        out->setReadOnly(true);
        pm::gui::HoldWholeText(out);  // Copy Output copies it whole
        this->*slot.outMember = out;
        // The button name, for example "TO_Template_One_Button", is kept in a local string. Its
        // c_str is used only during the AddButtons call.
        const std::string button = std::string(slot.combo) + "_Button";
        AddButtons(TemplateOut, 22, {{slot.buttonMember, button.c_str(), 251, y - 1, "copy", slot.click}});
    }
}

void Tpmx_main::BuildCustomColours() {
    Palette = Group(this, "Palette", 48, 330, 569, 156);
    AddButtons(Palette, 22,
               {{&Tpmx_main::PB_Up, "PB_Up", 8, 20, "use", &Tpmx_main::PB_UpClick},
                {&Tpmx_main::PB_Add, "PB_Add", 8, 44, "add", &Tpmx_main::PB_AddClick},
                {&Tpmx_main::PB_Edit, "PB_Edit", 8, 68, "replace", &Tpmx_main::PB_EditClick},
                {&Tpmx_main::PB_Delete, "PB_Delete", 8, 92, "delete", &Tpmx_main::PB_DeleteClick}});
    PB_List = new QTreeWidget(Palette);
    PB_List->setObjectName(QStringLiteral("PB_List"));
    // The list gives up a column at its right to the file buttons.
    PB_List->setGeometry(36, 16, 501, 132);
    // The six column widths add up to 480 of the list's 501 pixels. Only the r, g and b columns
    // are held at a fixed width.
    PB_List->setColumnCount(6);
    // "r", "g" and "b" in every language; the other titles come with the texts.
    PB_List->setHeaderLabels(
        {QString(), QString(), QStringLiteral("r"), QStringLiteral("g"), QStringLiteral("b"), QString()});
    PB_List->setRootIsDecorated(false);
    PB_List->setItemsExpandable(false);
    PB_List->setUniformRowHeights(true);
    PB_List->setAllColumnsShowFocus(true);
    PB_List->setSelectionMode(QAbstractItemView::SingleSelection);
    PB_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    PB_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PB_List->setSortingEnabled(false);
    PB_List->setItemDelegate(new pm::gui::GridDelegate(PB_List));
    QHeaderView* h = PB_List->header();
    h->setStretchLastSection(false);
    h->setSectionsMovable(false);
    const int widths[6] = {35, 120, 38, 38, 38, 211};
    for (int i = 0; i < 6; ++i) PB_List->setColumnWidth(i, widths[i]);
    for (int i = 2; i <= 4; ++i) h->setSectionResizeMode(i, QHeaderView::Fixed);
    // These three are made directly, with a 16-pixel icon in the list's right-hand column. As tool
    // buttons they still get the Return filter in BuildWindow.
    PB_Export = pm::gui::FlatButton(Palette, "PB_Export", QStringLiteral(":/icons/export.svg"), 16, QString(),
                                    QRect(541, 20, 22, 22));
    PB_Import = pm::gui::FlatButton(Palette, "PB_Import", QStringLiteral(":/icons/import.svg"), 16, QString(),
                                    QRect(541, 44, 22, 22));
    PB_Vision = pm::gui::FlatButton(Palette, "PB_Vision", QStringLiteral(":/icons/vision.svg"), 16, QString(),
                                    QRect(541, 68, 22, 22));
    connect(PB_Export, &QToolButton::clicked, this, &Tpmx_main::PB_ExportClick);
    connect(PB_Import, &QToolButton::clicked, this, &Tpmx_main::PB_ImportClick);
    connect(PB_Vision, &QToolButton::clicked, this, &Tpmx_main::PB_VisionClick);
}

void Tpmx_main::BuildToolBar() {
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // A 42 by 132 column at the window's left edge: two buttons, a rule, then Exit.
    ToolBar->setGeometry(0, 0, 42, 132);
    AddButtons(ToolBar, 38,
               {{&Tpmx_main::TB_Format, "TB_Format", 2, 2, "output", &Tpmx_main::TB_FormatClick},
                {&Tpmx_main::TB_Palette, "TB_Palette", 2, 42, "palette", &Tpmx_main::TB_PaletteClick}});
    TB_Line = new QFrame(ToolBar);
    TB_Line->setObjectName(QStringLiteral("TB_Line"));
    TB_Line->setFrameShape(QFrame::HLine);
    TB_Line->setFrameShadow(QFrame::Plain);
    TB_Line->setGeometry(2, 84, 38, 1);
    AddButtons(ToolBar, 38, {{&Tpmx_main::TB_Exit, "TB_Exit", 2, 88, "exit", &Tpmx_main::TB_ExitClick}});
}

void Tpmx_main::BuildToolsStrip() {
    Tools = new QWidget(this);
    Tools->setObjectName(QStringLiteral("Tools"));
    // Wider than the six buttons of old: room for the Web Colors, Contrast and Mixer windows.
    Tools->setGeometry(48, 0, 359, 42);
    // The buttons are 39 pixels apart: x runs from 2 to 314 in steps of 39.
    AddButtons(Tools, 38,
               {{&Tpmx_main::SB_Settings, "SB_Settings", 2, 2, "settings", &Tpmx_main::SB_SettingsClick},
                {&Tpmx_main::SB_Database, "SB_Database", 41, 2, "database", &Tpmx_main::SB_DatabaseClick},
                {&Tpmx_main::SB_Workspace, "SB_Workspace", 80, 2, "workspace", &Tpmx_main::SB_WorkspaceClick},
                {&Tpmx_main::SB_Help, "SB_Help", 119, 2, "help", &Tpmx_main::SB_HelpClick},
                {&Tpmx_main::SB_About, "SB_About", 158, 2, "about", &Tpmx_main::SB_AboutClick},
                {&Tpmx_main::SB_Internet, "SB_Internet", 197, 2, "internet", &Tpmx_main::SB_InternetClick},
                {&Tpmx_main::SB_Web, "SB_Web", 236, 2, "web", &Tpmx_main::SB_WebClick},
                {&Tpmx_main::SB_Contrast, "SB_Contrast", 275, 2, "contrast", &Tpmx_main::SB_ContrastClick},
                {&Tpmx_main::SB_Mixer, "SB_Mixer", 314, 2, "mixer", &Tpmx_main::SB_MixerClick}});
}

void Tpmx_main::BuildPickerPanel() {
    Picker = new QWidget(this);
    Picker->setObjectName(QStringLiteral("Picker"));
    Picker->setGeometry(445, 0, 174, 42);
    AddButtons(Picker, 38, {{&Tpmx_main::SB_Picker, "SB_Picker", 2, 2, "picker", &Tpmx_main::SB_PickerClick}});
    struct Row {
        QLabel* Tpmx_main::*name;
        QLabel* Tpmx_main::*value;
        const char* nameId;
        const char* valueId;
        const char* letter;
        QColor colour;
    };
    // Each row holds a letter label and a two-digit value label, both bold in the row's colour.
    const Row rows[3] = {{&Tpmx_main::Label1, &Tpmx_main::Label2, "Label1", "Label2", "R:", kRed},
                         {&Tpmx_main::Label3, &Tpmx_main::Label4, "Label3", "Label4", "G:", kGreen},
                         {&Tpmx_main::Label5, &Tpmx_main::Label6, "Label5", "Label6", "B:", kBlue}};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        // The rows are 12 pixels apart: y is 2, 14 and 26.
        this->*r.name = Label(Picker, r.nameId, QLatin1String(r.letter), 44, 2 + i * 12, 24, 13);
        SetTextColour(this->*r.name, r.colour, true);
        this->*r.value =
            Label(Picker, r.valueId, QStringLiteral("00"), 69, 2 + i * 12, 16, 13, Qt::AlignRight | Qt::AlignVCenter);
        SetTextColour(this->*r.value, r.colour, true);
    }
    SB_Shape = new TShape(Picker);
    SB_Shape->setObjectName(QStringLiteral("SB_Shape"));
    SB_Shape->setGeometry(88, 2, 38, 38);
    SB_Shape->SetBrushColor(Qt::black);
    AddButtons(Picker, 38, {{&Tpmx_main::SB_Update, "SB_Update", 132, 2, "update", &Tpmx_main::SB_UpdateClick}});
}

// Only key presses are handled here. Every other event, and every key this code does not take,
// goes on to the base class.
bool Tpmx_main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (auto* button = qobject_cast<QToolButton*>(watched)) {
            // Only a bare Return or Enter clicks the button and is eaten. With any modifier the
            // key passes on.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                button->click();
                return true;
            }
        } else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            for (int f = 0; f < 5; ++f)
                for (const EditChannel& c : EditChannels(f))
                    if (c.field == watched) {
                        c.spin->Step(key->key() == Qt::Key_Up ? 1 : -1);
                        return true;
                    }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- lifecycle -----------------------------------------------------------------

void Tpmx_main::FormCreate() {
    // The flags start cleared. ccRgb converts the decimal RGB panel's initial zeros, which fills
    // every conversion label and makes the swatch black. The click then refills the panel chosen
    // in the list from those labels.
    SplashShown = false;
    PanelFilling = false;
    ccRgb();
    CE_Select->click();
    // Set here and cleared by the first FormShow, so the workspace is loaded once.
    FirstShow = true;
    // The picker window's own first-show flag is set by the picker window.
    // Language catalogue, then settings; both tolerate missing files.
    pm::LanguageNames() = pm::LoadLanguageNames(pm::gui::ProgramDir());
    // Loaded after the language catalogue. On a first start the language is then replaced by the
    // one FirstStartLanguage picks.
    pm::ProgramSettings() = pm::LoadSettings(pm::gui::AppFolders().Settings());
    // A first start speaks the user's language; a choice once saved stands.
    if (!pm::LanguageChosen(pm::gui::AppFolders().Settings()))
        pm::ProgramSettings().CurrentLanguage = pm::FirstStartLanguage(pm::gui::ProgramDir(), pm::ProcessEnvironment());
}

void Tpmx_main::FormShow() {
    // Each step is an action of its own: a failing one is reported and the
    // next runs, so one unreadable store cannot hide the other or keep the
    // workspace from being restored.
    const auto step = [this](const std::function<void()>& action) { pm::gui::Guarded(this, action); };
    pm::gui::StartupMark("naming");
    step([this] {
        // Hidden windows are fitted to their texts when they are first shown.
        ShownWindowsOnly = FirstShow;
        const auto reset = qScopeGuard([this] { ShownWindowsOnly = false; });
        Language(static_cast<int>(pm::ProgramSettings().CurrentLanguage));
    });
    pm::gui::StartupMark("language");
    step([this] {
        // The splash runs on every programmed show while the setting is on, not only on the first.
        if (pm::ProgramSettings().ShowSplash) SplashScreen();
    });
    // The template and custom colour stores are read again on every programmed show.
    step([this] { FillTemplate(); });
    step([this] { FillCustom(); });
    pm::gui::StartupMark("stores");
    step([this] {
        if (!FirstShow) return;
        FirstShow = false;
        LoadWorkspace();
    });
    pm::gui::StartupMark("workspace");
}

void Tpmx_main::showEvent(QShowEvent* event) {
    // The base handler runs first, then the show steps.
    QWidget::showEvent(event);
    // Not when the window manager restores a minimised window.
    if (!event->spontaneous()) FormShow();
}

bool Tpmx_main::FormCloseQuery() {
    using pm::gui::MsgAnswer;
    using pm::gui::MsgButtons;
    using pm::gui::MsgIcon;
    // Returns false only when exit is confirmed and the answer is not Yes. The workspace save can
    // be declined, but the close goes on either way.
    const pm::TProgramSettings& s = pm::ProgramSettings();
    if (s.ConfirmExit &&
        pm::gui::ShowMessage(this, MsgIcon::Warning, "dialog-04", "dialog-10", MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    if (s.AutoSaveWorkspace) {
        if (!s.ConfirmWorkspaceSave || pm::gui::ShowMessage(this, MsgIcon::Information, "dialog-04", "dialog-11",
                                                            MsgButtons::YesNo) == MsgAnswer::Yes)
            SB_Workspace->click();
    }
    return true;
}

void Tpmx_main::closeEvent(QCloseEvent* event) {
    // close stays true unless FormCloseQuery returns false. If Guarded's action ends without
    // returning, the window still closes.
    bool close = true;
    pm::gui::Guarded(this, [&] { close = FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}

// close() goes through closeEvent, so Exit and Ctrl+Q ask the same questions as the close box.
void Tpmx_main::TB_ExitClick() { close(); }

// ---- colour editing ------------------------------------------------------------

QWidget* Tpmx_main::EditPanel(int format) const {
    // Returns null for an index outside the five formats.
    if (format < 0 || format >= static_cast<int>(kFormatControls.size())) return nullptr;
    return this->*kFormatControls[static_cast<std::size_t>(format)].panelMember;
}

std::vector<Tpmx_main::EditChannel> Tpmx_main::EditChannels(int format) const {
    if (format < 0 || format >= static_cast<int>(kFormatControls.size())) return {};
    const FormatControls& names = kFormatControls[static_cast<std::size_t>(format)];
    // The hexadecimal fields are filled from the decimal labels.
    const FormatControls& source =
        kFormatControls[pm::Formats()[static_cast<std::size_t>(format)].hexadecimal ? 0
                                                                                    : static_cast<std::size_t>(format)];
    std::vector<EditChannel> channels;
    // One entry per channel of the format, and an empty list for an index out of range.
    for (int c = 0; c < pm::Formats()[static_cast<std::size_t>(format)].channels; ++c)
        channels.push_back({this->*names.field[static_cast<std::size_t>(c)],
                            this->*names.spin[static_cast<std::size_t>(c)],
                            this->*source.label[static_cast<std::size_t>(c)]});
    return channels;
}

void Tpmx_main::ConvertColors(pm::ColourList list, int type) {
    pm::TCoColor converter;
    // Type 1 is RGB, 2 HSV, 3 CMY and 4 CMYK. Any other type gives the converter no input list.
    switch (type) {
        case 1: converter.SetRgbList(std::move(list)); break;
        case 2: converter.SetHsvList(std::move(list)); break;
        case 3: converter.SetCmyList(std::move(list)); break;
        case 4: converter.SetCmykList(std::move(list)); break;
        default: break;
    }
    converter.SetConvertType(type);
    converter.ColorConvert();
    // The hexadecimal list is derived from the RGB result.
    pm::ColourList hex = RgbDecHex(converter.RgbList);
    // Stored in table row order (decimal RGB, hexadecimal, HSV, CMY, CMYK), so
    // ConversionLists[row] matches kFormatControls[row].
    ConversionLists = {std::move(converter.RgbList), std::move(hex), std::move(converter.HsvList),
                       std::move(converter.CmyList), std::move(converter.CmykList)};

    for (std::size_t row = 0; row < kFormatControls.size(); ++row) {
        const pm::FormatInfo& format = pm::Formats()[row];
        const pm::ColourList& values = ConversionLists[row];
        for (std::size_t c = 0; c < static_cast<std::size_t>(format.channels); ++c) {
            // A missing value is an empty string, which FormatZeros pads to the row's width.
            const std::string& v = c < values.size() ? values[c] : std::string();
            (this->*kFormatControls[row].label[c])->setText(ToQ(FormatZeros(v, format.hexadecimal ? 2 : 3)));
        }
    }

    // The swatch is read back from the hexadecimal labels ("$00BBGGRR").
    bool ok = false;
    // Labels "[12]", "[34]" and "[56]" for R, G and B give "00563412", so bgr is 0x563412: red
    // 0x12, green 0x34 and blue 0x56. Text that does not parse gives black.
    const uint bgr =
        (QStringLiteral("00") + Inner(CC_RgbHex_B, 2) + Inner(CC_RgbHex_G, 2) + Inner(CC_RgbHex_R, 2)).toUInt(&ok, 16);
    CC_Color->SetBrushColor(ok ? QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF))
                               : QColor(Qt::black));

    // Once the labels and swatch are set, the notations and the three template slots are
    // refreshed, then ColourConverted is emitted.
    MainFormatOutput();
    TO_Template_OneChange();
    TO_Template_TwoChange();
    TO_Template_ThreeChange();
    emit ColourConverted();
}

pm::ColourList Tpmx_main::RgbDecHex(const pm::ColourList& list) { return pm::RgbDecHex(list); }

std::string Tpmx_main::FormatZeros(const std::string& text, int width) { return pm::FormatZeros(text, width); }

// The swatch holds the colour of the last conversion.
QColor Tpmx_main::CurrentColour() const { return CC_Color->BrushColor(); }

void Tpmx_main::ConvertPanel(int format, int type) {
    // While ShowPanel fills the fields, their changes do not convert.
    if (PanelFilling) return;
    pm::ColourList list;
    // Each field's value is passed to the converter as decimal text.
    for (const EditChannel& c : EditChannels(format)) list.push_back(std::to_string(c.field->Value()));
    ConvertColors(std::move(list), type);
}

void Tpmx_main::ccRgb() { ConvertPanel(0, 1); }
// The hexadecimal panel converts as RGB (type 1): its fields hold the same channel values as the
// decimal panel.
void Tpmx_main::ccRgbH() { ConvertPanel(1, 1); }
void Tpmx_main::ccHsv() { ConvertPanel(2, 2); }
void Tpmx_main::ccCmy() { ConvertPanel(3, 3); }
void Tpmx_main::ccCmyk() { ConvertPanel(4, 4); }

void Tpmx_main::ShowPanel(int format) {
    for (int f = 0; f < 5; ++f) EditPanel(f)->setVisible(f == format);
    // Setting the index in code does not emit activated, so CE_FormatChange does not run.
    CE_Format->setCurrentIndex(format);
    // Filling the fields runs their change handlers but never converts, so
    // showing a panel cannot change the colour.
    PanelFilling = true;
    // The destructor clears PanelFilling even if a SetValue throws.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{PanelFilling};
    // A grey's hue "NAN" shows 0; the field keeps to its own maximum.
    for (const EditChannel& c : EditChannels(format))
        c.field->SetValue(pm::DecimalChannel(FromQ(Inner(c.source, 3)), std::numeric_limits<std::int32_t>::max()));
}

void Tpmx_main::showpanel_rgbd() { ShowPanel(0); }
void Tpmx_main::showpanel_rgbh() { ShowPanel(1); }
void Tpmx_main::showpanel_hsv() { ShowPanel(2); }
void Tpmx_main::showpanel_cmy() { ShowPanel(3); }
void Tpmx_main::showpanel_cmyk() { ShowPanel(4); }

// Maps the list's index to its panel. An index of −1 (no entry) does nothing.
void Tpmx_main::CE_SelectClick() {
    pm::gui::Guarded(this, [&] {
        switch (CE_Format->currentIndex()) {
            case 0: showpanel_rgbd(); break;
            case 1: showpanel_rgbh(); break;
            case 2: showpanel_hsv(); break;
            case 3: showpanel_cmy(); break;
            case 4: showpanel_cmyk(); break;
            default: break;
        }
    });
}

void Tpmx_main::CE_FormatChange() {
    // Picking an entry shows its panel at once only when the setting asks for it.
    if (pm::ProgramSettings().ChangeFormatOnSelect) CE_Select->click();
}

void Tpmx_main::FieldChange(TumNumberEdit* field, TUpDown* spin, void (Tpmx_main::*convert)()) {
    pm::gui::Guarded(this, [&] {
        // The spin follows the field before the conversion, so both show the same value.
        spin->SetPosition(field->Value());
        (this->*convert)();
    });
}

void Tpmx_main::SpinClick(TUpDown* spin, TumNumberEdit* field) { field->SetValue(spin->Position()); }

// Each handler passes its field, that field's spin and its panel's conversion.
void Tpmx_main::CE_Rgb_RChange(QObject*) { FieldChange(CE_Rgb_R, CE_Rgb_R_Spin, &Tpmx_main::ccRgb); }
void Tpmx_main::CE_Rgb_GChange(QObject*) { FieldChange(CE_Rgb_G, CE_Rgb_G_Spin, &Tpmx_main::ccRgb); }
void Tpmx_main::CE_Rgb_BChange(QObject*) { FieldChange(CE_Rgb_B, CE_Rgb_B_Spin, &Tpmx_main::ccRgb); }
void Tpmx_main::CE_RgbH_RChange(QObject*) { FieldChange(CE_RgbH_R, CE_RgbH_R_Spin, &Tpmx_main::ccRgbH); }
void Tpmx_main::CE_RgbH_GChange(QObject*) { FieldChange(CE_RgbH_G, CE_RgbH_G_Spin, &Tpmx_main::ccRgbH); }
void Tpmx_main::CE_RgbH_BChange(QObject*) { FieldChange(CE_RgbH_B, CE_RgbH_B_Spin, &Tpmx_main::ccRgbH); }
void Tpmx_main::CE_Hsv_HChange(QObject*) { FieldChange(CE_Hsv_H, CE_Hsv_H_Spin, &Tpmx_main::ccHsv); }
void Tpmx_main::CE_Hsv_SChange(QObject*) { FieldChange(CE_Hsv_S, CE_Hsv_S_Spin, &Tpmx_main::ccHsv); }
void Tpmx_main::CE_Hsv_VChange(QObject*) { FieldChange(CE_Hsv_V, CE_Hsv_V_Spin, &Tpmx_main::ccHsv); }
void Tpmx_main::CE_Cmy_CChange(QObject*) { FieldChange(CE_Cmy_C, CE_Cmy_C_Spin, &Tpmx_main::ccCmy); }
void Tpmx_main::CE_Cmy_MChange(QObject*) { FieldChange(CE_Cmy_M, CE_Cmy_M_Spin, &Tpmx_main::ccCmy); }
void Tpmx_main::CE_Cmy_YChange(QObject*) { FieldChange(CE_Cmy_Y, CE_Cmy_Y_Spin, &Tpmx_main::ccCmy); }
void Tpmx_main::CE_Cmyk_CChange(QObject*) { FieldChange(CE_Cmyk_C, CE_Cmyk_C_Spin, &Tpmx_main::ccCmyk); }
void Tpmx_main::CE_Cmyk_MChange(QObject*) { FieldChange(CE_Cmyk_M, CE_Cmyk_M_Spin, &Tpmx_main::ccCmyk); }
void Tpmx_main::CE_Cmyk_YChange(QObject*) { FieldChange(CE_Cmyk_Y, CE_Cmyk_Y_Spin, &Tpmx_main::ccCmyk); }
void Tpmx_main::CE_Cmyk_KChange(QObject*) { FieldChange(CE_Cmyk_K, CE_Cmyk_K_Spin, &Tpmx_main::ccCmyk); }

void Tpmx_main::CE_Rgb_R_SpinClick(int) { SpinClick(CE_Rgb_R_Spin, CE_Rgb_R); }
void Tpmx_main::CE_Rgb_G_SpinClick(int) { SpinClick(CE_Rgb_G_Spin, CE_Rgb_G); }
void Tpmx_main::CE_Rgb_B_SpinClick(int) { SpinClick(CE_Rgb_B_Spin, CE_Rgb_B); }
void Tpmx_main::CE_RgbH_R_SpinClick(int) { SpinClick(CE_RgbH_R_Spin, CE_RgbH_R); }
void Tpmx_main::CE_RgbH_G_SpinClick(int) { SpinClick(CE_RgbH_G_Spin, CE_RgbH_G); }
void Tpmx_main::CE_RgbH_B_SpinClick(int) { SpinClick(CE_RgbH_B_Spin, CE_RgbH_B); }
void Tpmx_main::CE_Hsv_H_SpinClick(int) { SpinClick(CE_Hsv_H_Spin, CE_Hsv_H); }
void Tpmx_main::CE_Hsv_S_SpinClick(int) { SpinClick(CE_Hsv_S_Spin, CE_Hsv_S); }
void Tpmx_main::CE_Hsv_V_SpinClick(int) { SpinClick(CE_Hsv_V_Spin, CE_Hsv_V); }
void Tpmx_main::CE_Cmy_C_SpinClick(int) { SpinClick(CE_Cmy_C_Spin, CE_Cmy_C); }
void Tpmx_main::CE_Cmy_M_SpinClick(int) { SpinClick(CE_Cmy_M_Spin, CE_Cmy_M); }
void Tpmx_main::CE_Cmy_Y_SpinClick(int) { SpinClick(CE_Cmy_Y_Spin, CE_Cmy_Y); }
void Tpmx_main::CE_Cmyk_C_SpinClick(int) { SpinClick(CE_Cmyk_C_Spin, CE_Cmyk_C); }
void Tpmx_main::CE_Cmyk_M_SpinClick(int) { SpinClick(CE_Cmyk_M_Spin, CE_Cmyk_M); }
void Tpmx_main::CE_Cmyk_Y_SpinClick(int) { SpinClick(CE_Cmyk_Y_Spin, CE_Cmyk_Y); }
void Tpmx_main::CE_Cmyk_K_SpinClick(int) { SpinClick(CE_Cmyk_K_Spin, CE_Cmyk_K); }

void Tpmx_main::CC_ColorMouseDown() {
    pm::gui::Guarded(this, [&] {
        // A cancelled dialog still gives back its preset colour.
        const QColor c = pm::gui::seams().colourDialog->Choose(this, CC_Color->BrushColor());
        // The colour goes into the hexadecimal panel's fields. ccRgbH converts from them, then the
        // click refills whichever panel the list shows from the new labels.
        CE_RgbH_R->SetValue(c.red());
        CE_RgbH_G->SetValue(c.green());
        CE_RgbH_B->SetValue(c.blue());
        ccRgbH();
        CE_Select->click();
    });
}

// ---- notations -----------------------------------------------------------------

void Tpmx_main::MainFormatOutput() {
    const std::string rr = FromQ(Inner(CC_RgbHex_R, 2));
    const std::string gg = FromQ(Inner(CC_RgbHex_G, 2));
    const std::string bb = FromQ(Inner(CC_RgbHex_B, 2));
    // 255 is passed as the limit for each decimal RGB channel. The hexadecimal texts come from
    // their labels as they are.
    const int r = pm::DecimalChannel(FromQ(Inner(CC_RgbDec_R, 3)), 255);
    const int g = pm::DecimalChannel(FromQ(Inner(CC_RgbDec_G, 3)), 255);
    const int b = pm::DecimalChannel(FromQ(Inner(CC_RgbDec_B, 3)), 255);
    const auto n = pm::Notations(rr, gg, bb, r, g, b);
    // In the order of kNotationControls and of the notation captions.
    TumEdit* const fields[6] = {FO_Delphi_Edit, FO_C_Edit, FO_VB_Edit, FO_Java_Edit, FO_Html_Edit, FO_Php_Edit};
    for (std::size_t i = 0; i < n.size(); ++i) fields[i]->setText(ToQ(n[i].text));
}

void Tpmx_main::CopyText(const QString& text) {
    // The copy goes through the clipboard seam, inside Guarded.
    pm::gui::Guarded(this, [&] { pm::gui::seams().clipboard->SetText(text); });
}

void Tpmx_main::FO_Delphi_ButtonClick() { CopyText(FO_Delphi_Edit->text()); }
void Tpmx_main::FO_C_ButtonClick() { CopyText(FO_C_Edit->text()); }
void Tpmx_main::FO_VB_ButtonClick() { CopyText(FO_VB_Edit->text()); }
void Tpmx_main::FO_Java_ButtonClick() { CopyText(FO_Java_Edit->text()); }
void Tpmx_main::FO_Html_ButtonClick() { CopyText(FO_Html_Edit->text()); }
void Tpmx_main::FO_Php_ButtonClick() { CopyText(FO_Php_Edit->text()); }

// ---- panel toggles -------------------------------------------------------------

// The outer height changes by the 160 pixels of the hidden row; the top-left
// corner stays where it is.
void Tpmx_main::TB_FormatClick() {
    // Hiding both output groups moves the custom colour list up to their top, y 170. 494 − 160 =
    // 334.
    if (!FormatOut->isHidden()) {
        FormatOut->hide();
        TemplateOut->hide();
        Palette->move(48, 170);
        setFixedSize(width(), height() - 160);
    } else {
        FormatOut->show();
        TemplateOut->show();
        Palette->move(48, 330);
        setFixedSize(width(), height() + 160);
    }
}

void Tpmx_main::TB_PaletteClick() {
    // The list keeps its position. With both toggles hidden the window is 494 − 160 − 160 = 174
    // pixels high.
    if (!Palette->isHidden()) {
        Palette->hide();
        setFixedSize(width(), height() - 160);
    } else {
        Palette->show();
        setFixedSize(width(), height() + 160);
    }
}
