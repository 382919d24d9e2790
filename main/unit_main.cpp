#include "main/unit_main.h"

#include "controls/qt_widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

#include <exception>
#include <functional>
#include <string>

#include "colour/TCoColor.h"
#include "colour/number_text.h"
#include "controls/qt_shape.h"
#include "controls/qt_updown.h"
#include "controls/umEdit.h"
#include "gui/app_paths.h"
#include "gui/design_colours.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "output/notations.h"
#include "prefs/language.h"
#include "prefs/settings.h"

static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace {

using pm::gui::FromQ;
using pm::gui::ToQ;

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

QToolButton* FlatButton(QWidget* parent, const char* name, int x, int y, int size, const char* icon, const char* hint) {
    return pm::gui::FlatButton(parent, name, QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon)),
                               size >= 30 ? size - 10 : size - 6, QLatin1String(hint), QRect(x, y, size, size));
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return pm::gui::PlainLabel(parent, name, text, QRect(x, y, w, h), align);
}

void SetTextColour(QLabel* l, const QColor& c, bool bold) {
    pm::gui::SetDesignTextColour(l, c);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title, int x, int y, int w, int h) {
    auto* g = new QGroupBox(QLatin1String(title), parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(x, y, w, h);
    return g;
}

// A label such as "[128]": the characters between the brackets.
QString Inner(const QLabel* l, int count) { return l->text().mid(1, count); }

}  // namespace

Tpmx_main::Tpmx_main(QWidget* parent) : QWidget(parent) {
    InitIconResources();
    setObjectName(QStringLiteral("pmx_main"));
    setWindowTitle(QStringLiteral("Pigmenta 1.3"));
    // Fixed size: single border, minimise but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/pigmenta.svg")));
    setFont(pm::gui::ProgramFont());
    setFixedSize(623, 494);
    BuildWindow();
    // The keys users try first, on the roads of the buttons.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, SB_Help, &QToolButton::click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, TB_Exit,
            &QToolButton::click);
    try {
        FormCreate();
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

Tpmx_main::~Tpmx_main() = default;

// ---- building -----------------------------------------------------------------

void Tpmx_main::BuildWindow() {
    // Created in the order of the keyboard's tab chain.

    // Color Edit
    ColorEdit = Group(this, "ColorEdit", "Color Edit: ", 48, 46, 281, 121);
    CE_Format_Name = Label(ColorEdit, "CE_Format_Name", QStringLiteral("Color Format:"), 8, 18, 84, 21);
    CE_Format = new QComboBox(ColorEdit);
    CE_Format->setObjectName(QStringLiteral("CE_Format"));
    CE_Format->setGeometry(94, 18, 150, 21);
    for (const char* entry : {"RGB [dec]", "RGB [hex]", "HSV", "CMY", "CMYK"}) CE_Format->addItem(QLatin1String(entry));
    CE_Format->setCurrentIndex(0);
    CE_Format_Name->setBuddy(CE_Format);
    CE_Select = FlatButton(ColorEdit, "CE_Select", 250, 17, 22, "select", "Select this Format");

    struct PanelSpec {
        const char* name;
        const char* label;
        const char* format;
        const char* letters;
    };
    const PanelSpec panels[5] = {{"CE_Panel_RgbD", "CE_Rgb_Label", "RGB [dec]", "RGB"},
                                 {"CE_Panel_RgbH", "CE_RgbH_Label", "RGB [hex]", "RGB"},
                                 {"CE_Panel_Hsv", "CE_Hsv_Label", "HSV", "HSV"},
                                 {"CE_Panel_Cmy", "CE_Cmy_Label", "CMY", "CMY"},
                                 {"CE_Panel_Cmyk", "CE_Cmyk_Label", "CMYK", "CMYK"}};
    QWidget** panelMembers[5] = {&CE_Panel_RgbD, &CE_Panel_RgbH, &CE_Panel_Hsv, &CE_Panel_Cmy, &CE_Panel_Cmyk};
    QLabel** labelMembers[5] = {&CE_Rgb_Label, &CE_RgbH_Label, &CE_Hsv_Label, &CE_Cmy_Label, &CE_Cmyk_Label};
    TumNumberEdit** fieldMembers[5][4] = {{&CE_Rgb_R, &CE_Rgb_G, &CE_Rgb_B, nullptr},
                                          {&CE_RgbH_R, &CE_RgbH_G, &CE_RgbH_B, nullptr},
                                          {&CE_Hsv_H, &CE_Hsv_S, &CE_Hsv_V, nullptr},
                                          {&CE_Cmy_C, &CE_Cmy_M, &CE_Cmy_Y, nullptr},
                                          {&CE_Cmyk_C, &CE_Cmyk_M, &CE_Cmyk_Y, &CE_Cmyk_K}};
    TUpDown** spinMembers[5][4] = {{&CE_Rgb_R_Spin, &CE_Rgb_G_Spin, &CE_Rgb_B_Spin, nullptr},
                                   {&CE_RgbH_R_Spin, &CE_RgbH_G_Spin, &CE_RgbH_B_Spin, nullptr},
                                   {&CE_Hsv_H_Spin, &CE_Hsv_S_Spin, &CE_Hsv_V_Spin, nullptr},
                                   {&CE_Cmy_C_Spin, &CE_Cmy_M_Spin, &CE_Cmy_Y_Spin, nullptr},
                                   {&CE_Cmyk_C_Spin, &CE_Cmyk_M_Spin, &CE_Cmyk_Y_Spin, &CE_Cmyk_K_Spin}};
    const int maxima[5][4] = {
        {255, 255, 255, 0}, {255, 255, 255, 0}, {360, 100, 255, 0}, {100, 100, 100, 0}, {100, 100, 100, 100}};
    const char* fieldNames[5][4] = {{"CE_Rgb_R", "CE_Rgb_G", "CE_Rgb_B", nullptr},
                                    {"CE_RgbH_R", "CE_RgbH_G", "CE_RgbH_B", nullptr},
                                    {"CE_Hsv_H", "CE_Hsv_S", "CE_Hsv_V", nullptr},
                                    {"CE_Cmy_C", "CE_Cmy_M", "CE_Cmy_Y", nullptr},
                                    {"CE_Cmyk_C", "CE_Cmyk_M", "CE_Cmyk_Y", "CE_Cmyk_K"}};

    QFont letterFont = pm::gui::ProgramFont();
    letterFont.setPixelSize(17);
    letterFont.setBold(true);
    for (int p = 0; p < 5; ++p) {
        auto* panel = new QWidget(ColorEdit);
        panel->setObjectName(QLatin1String(panels[p].name));
        panel->setGeometry(8, 44, 265, 71);
        *panelMembers[p] = panel;

        auto* strip = new QFrame(panel);
        strip->setGeometry(0, 0, 265, 17);
        strip->setAutoFillBackground(true);
        pm::gui::SetWindowShade(strip, 106);
        auto* caption = Label(strip, panels[p].label, QStringLiteral("Selected Color Format:"), 4, 0, 170, 17);
        SetTextColour(caption, kRed, true);
        *labelMembers[p] = caption;
        auto* format =
            Label(strip, nullptr, QLatin1String(panels[p].format), 170, 0, 91, 17, Qt::AlignRight | Qt::AlignVCenter);
        format->setObjectName(QStringLiteral("%1_Format").arg(QLatin1String(panels[p].label)));
        SetTextColour(format, kBlue, true);

        const int n = p == 4 ? 4 : 3;
        const int step = n == 3 ? 92 : 68;
        const int left = (265 - ((n - 1) * step + 56)) / 2;
        for (int c = 0; c < n; ++c) {
            const int x = left + c * step;
            auto* letter =
                Label(panel, nullptr, QString(QLatin1Char(panels[p].letters[c])), x, 20, 41, 20, Qt::AlignCenter);
            letter->setFont(letterFont);

            auto* field = new TumNumberEdit(panel);
            field->setObjectName(QLatin1String(fieldNames[p][c]));
            field->setGeometry(x, 44, 41, 21);
            field->setMaxLength(p == 1 ? 2 : 3);
            field->SetAlignment(TAlignment::taRightJustify);
            field->SetKind(p == 1 ? TumNumberEditKind::neHex : TumNumberEditKind::neDec);
            field->SetMaxValue(maxima[p][c]);
            field->SetValue(0);
            field->installEventFilter(this);
            *fieldMembers[p][c] = field;

            auto* spin = new TUpDown(panel);
            spin->setObjectName(QStringLiteral("%1_Spin").arg(QLatin1String(fieldNames[p][c])));
            spin->setGeometry(x + 41, 44, 15, 21);
            spin->SetRange(0, maxima[p][c]);
            *spinMembers[p][c] = spin;
        }
        panel->setVisible(p == 0);
    }
    // One handler per field and per spin button.
    connect(CE_Rgb_R, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Rgb_RChange);
    connect(CE_Rgb_G, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Rgb_GChange);
    connect(CE_Rgb_B, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Rgb_BChange);
    connect(CE_RgbH_R, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_RgbH_RChange);
    connect(CE_RgbH_G, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_RgbH_GChange);
    connect(CE_RgbH_B, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_RgbH_BChange);
    connect(CE_Hsv_H, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Hsv_HChange);
    connect(CE_Hsv_S, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Hsv_SChange);
    connect(CE_Hsv_V, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Hsv_VChange);
    connect(CE_Cmy_C, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmy_CChange);
    connect(CE_Cmy_M, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmy_MChange);
    connect(CE_Cmy_Y, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmy_YChange);
    connect(CE_Cmyk_C, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmyk_CChange);
    connect(CE_Cmyk_M, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmyk_MChange);
    connect(CE_Cmyk_Y, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmyk_YChange);
    connect(CE_Cmyk_K, &TumNumberEdit::OnChange, this, &Tpmx_main::CE_Cmyk_KChange);
    connect(CE_Rgb_R_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Rgb_R_SpinClick);
    connect(CE_Rgb_G_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Rgb_G_SpinClick);
    connect(CE_Rgb_B_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Rgb_B_SpinClick);
    connect(CE_RgbH_R_Spin, &TUpDown::Click, this, &Tpmx_main::CE_RgbH_R_SpinClick);
    connect(CE_RgbH_G_Spin, &TUpDown::Click, this, &Tpmx_main::CE_RgbH_G_SpinClick);
    connect(CE_RgbH_B_Spin, &TUpDown::Click, this, &Tpmx_main::CE_RgbH_B_SpinClick);
    connect(CE_Hsv_H_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Hsv_H_SpinClick);
    connect(CE_Hsv_S_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Hsv_S_SpinClick);
    connect(CE_Hsv_V_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Hsv_V_SpinClick);
    connect(CE_Cmy_C_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmy_C_SpinClick);
    connect(CE_Cmy_M_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmy_M_SpinClick);
    connect(CE_Cmy_Y_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmy_Y_SpinClick);
    connect(CE_Cmyk_C_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmyk_C_SpinClick);
    connect(CE_Cmyk_M_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmyk_M_SpinClick);
    connect(CE_Cmyk_Y_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmyk_Y_SpinClick);
    connect(CE_Cmyk_K_Spin, &TUpDown::Click, this, &Tpmx_main::CE_Cmyk_K_SpinClick);
    // Only a pick by the user: showing a panel selects its entry by code.
    connect(CE_Format, &QComboBox::activated, this, &Tpmx_main::CE_FormatChange);
    connect(CE_Select, &QToolButton::clicked, this, &Tpmx_main::CE_SelectClick);

    // Color Conversion
    ColorConv = Group(this, "ColorConv", "Color Conversion: ", 336, 46, 281, 121);
    {
        const char* captions[5] = {"RGB [dec]:", "RGB [hex]:", "HSV:", "CMY:", "CMYK:"};
        QLabel** rows[5][4] = {{&CC_RgbDec_R, &CC_RgbDec_G, &CC_RgbDec_B, nullptr},
                               {&CC_RgbHex_R, &CC_RgbHex_G, &CC_RgbHex_B, nullptr},
                               {&CC_Hsv_H, &CC_Hsv_S, &CC_Hsv_V, nullptr},
                               {&CC_Cmy_C, &CC_Cmy_M, &CC_Cmy_Y, nullptr},
                               {&CC_Cmyk_C, &CC_Cmyk_M, &CC_Cmyk_Y, &CC_Cmyk_K}};
        const char* names[5][4] = {{"CC_RgbDec_R", "CC_RgbDec_G", "CC_RgbDec_B", nullptr},
                                   {"CC_RgbHex_R", "CC_RgbHex_G", "CC_RgbHex_B", nullptr},
                                   {"CC_Hsv_H", "CC_Hsv_S", "CC_Hsv_V", nullptr},
                                   {"CC_Cmy_C", "CC_Cmy_M", "CC_Cmy_Y", nullptr},
                                   {"CC_Cmyk_C", "CC_Cmyk_M", "CC_Cmyk_Y", "CC_Cmyk_K"}};
        // Values end at one right edge; the CMYK row starts a column earlier.
        const int columnWidth = 36;
        const int right = 226;
        for (int r = 0; r < 5; ++r) {
            const int y = 19 + r * 19;
            Label(ColorConv, nullptr, QLatin1String(captions[r]), 8, y, 72, 15);
            const int n = r == 4 ? 4 : 3;
            for (int c = 0; c < n; ++c) {
                const int x = right - (n - c) * columnWidth;
                *rows[r][c] = Label(ColorConv, names[r][c], r == 1 ? QStringLiteral("[00]") : QStringLiteral("[000]"),
                                    x, y, columnWidth, 15, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    CC_Color = new TShape(ColorConv);
    CC_Color->setObjectName(QStringLiteral("CC_Color"));
    CC_Color->setGeometry(232, 18, 41, 97);
    CC_Color->SetBrushColor(Qt::black);
    CC_Color->setCursor(Qt::PointingHandCursor);
    CC_Color->setToolTip(QStringLiteral("Click To Select Color"));
    CC_Color->SetKeyboardPress(true);
    connect(CC_Color, &TShape::MouseDown, this, &Tpmx_main::CC_ColorMouseDown);

    // Format Output
    FormatOut = Group(this, "FormatOut", "Format Output: ", 48, 170, 281, 156);
    {
        const char* captions[6] = {"Delphi:", "C / C++:", "Visual Basic:", "Java:", "HTML / CSS:", "PHP / GD:"};
        const char* edits[6] = {"FO_Delphi_Edit", "FO_C_Edit",    "FO_VB_Edit",
                                "FO_Java_Edit",   "FO_Html_Edit", "FO_Php_Edit"};
        const char* buttons[6] = {"FO_Delphi_Button", "FO_C_Button",    "FO_VB_Button",
                                  "FO_Java_Button",   "FO_Html_Button", "FO_Php_Button"};
        TumEdit** editMembers[6] = {&FO_Delphi_Edit, &FO_C_Edit,    &FO_VB_Edit,
                                    &FO_Java_Edit,   &FO_Html_Edit, &FO_Php_Edit};
        QToolButton** buttonMembers[6] = {&FO_Delphi_Button, &FO_C_Button,    &FO_VB_Button,
                                          &FO_Java_Button,   &FO_Html_Button, &FO_Php_Button};
        for (int i = 0; i < 6; ++i) {
            const int y = 18 + i * 22;
            Label(FormatOut, nullptr, QLatin1String(captions[i]), 8, y, 108, 21);
            auto* e = new TumEdit(FormatOut);
            e->setObjectName(QLatin1String(edits[i]));
            e->setGeometry(120, y, 121, 21);
            e->setReadOnly(true);
            e->SetAlignment(TAlignment::taRightJustify);
            *editMembers[i] = e;
            *buttonMembers[i] = FlatButton(FormatOut, buttons[i], 245, y - 1, 22, "copy", "Copy Output");
        }
    }
    connect(FO_Delphi_Button, &QToolButton::clicked, this, &Tpmx_main::FO_Delphi_ButtonClick);
    connect(FO_C_Button, &QToolButton::clicked, this, &Tpmx_main::FO_C_ButtonClick);
    connect(FO_VB_Button, &QToolButton::clicked, this, &Tpmx_main::FO_VB_ButtonClick);
    connect(FO_Java_Button, &QToolButton::clicked, this, &Tpmx_main::FO_Java_ButtonClick);
    connect(FO_Html_Button, &QToolButton::clicked, this, &Tpmx_main::FO_Html_ButtonClick);
    connect(FO_Php_Button, &QToolButton::clicked, this, &Tpmx_main::FO_Php_ButtonClick);

    // Template Output
    TemplateOut = Group(this, "TemplateOut", "Template Output: ", 336, 170, 281, 156);
    TO_Name = new QComboBox(TemplateOut);
    TO_Name->setObjectName(QStringLiteral("TO_Name"));
    TO_Name->setGeometry(8, 18, 190, 21);
    TO_Edit = FlatButton(TemplateOut, "TO_Edit", 203, 17, 22, "edit", "Edit Selected Template");
    TO_Quick = FlatButton(TemplateOut, "TO_Quick", 227, 17, 22, "quick", "Quick Add Template");
    TO_Add = FlatButton(TemplateOut, "TO_Add", 251, 17, 22, "wizard", "Add Template Wizard");
    TO_Code = new QLineEdit(TemplateOut);
    TO_Code->setObjectName(QStringLiteral("TO_Code"));
    TO_Code->setGeometry(8, 43, 238, 21);
    // Typing stops at 255 characters; pasted line breaks become blanks.
    pm::gui::SetFieldRule(TO_Code, {255, false});
    connect(TO_Code, &QLineEdit::textChanged, this, [this] { pm::gui::ApplyFieldRule(TO_Code); });
    TO_Help = FlatButton(TemplateOut, "TO_Help", 251, 42, 22, "help", "Template Help");
    {
        auto* line = new QFrame(TemplateOut);
        line->setObjectName(QStringLiteral("TO_Line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(8, 69, 265, 2);
        const char* combos[3] = {"TO_Template_One", "TO_Template_Two", "TO_Template_Three"};
        QComboBox** comboMembers[3] = {&TO_Template_One, &TO_Template_Two, &TO_Template_Three};
        QLineEdit** outMembers[3] = {&TO_Template_One_Out, &TO_Template_Two_Out, &TO_Template_Three_Out};
        QToolButton** buttonMembers[3] = {&TO_Template_One_Button, &TO_Template_Two_Button, &TO_Template_Three_Button};
        for (int i = 0; i < 3; ++i) {
            const int y = 77 + i * 24;
            auto* combo = new QComboBox(TemplateOut);
            combo->setObjectName(QLatin1String(combos[i]));
            combo->setGeometry(8, y, 100, 21);
            *comboMembers[i] = combo;
            auto* out = new QLineEdit(TemplateOut);
            out->setObjectName(QStringLiteral("%1_Out").arg(QLatin1String(combos[i])));
            out->setGeometry(112, y, 134, 21);
            out->setReadOnly(true);
            pm::gui::HoldWholeText(out);  // Copy Output copies it whole
            *outMembers[i] = out;
            const std::string button = std::string(combos[i]) + "_Button";
            *buttonMembers[i] = FlatButton(TemplateOut, button.c_str(), 251, y - 1, 22, "copy", "Copy Output");
        }
    }
    connect(TO_Edit, &QToolButton::clicked, this, &Tpmx_main::TO_EditClick);
    connect(TO_Quick, &QToolButton::clicked, this, &Tpmx_main::TO_QuickClick);
    connect(TO_Add, &QToolButton::clicked, this, &Tpmx_main::TO_AddClick);
    connect(TO_Help, &QToolButton::clicked, this, &Tpmx_main::TO_HelpClick);
    connect(TO_Template_One, &QComboBox::activated, this, &Tpmx_main::TO_Template_OneChange);
    connect(TO_Template_Two, &QComboBox::activated, this, &Tpmx_main::TO_Template_TwoChange);
    connect(TO_Template_Three, &QComboBox::activated, this, &Tpmx_main::TO_Template_ThreeChange);
    connect(TO_Template_One_Button, &QToolButton::clicked, this, &Tpmx_main::TO_Template_One_ButtonClick);
    connect(TO_Template_Two_Button, &QToolButton::clicked, this, &Tpmx_main::TO_Template_Two_ButtonClick);
    connect(TO_Template_Three_Button, &QToolButton::clicked, this, &Tpmx_main::TO_Template_Three_ButtonClick);

    // Custom Colors
    Palette = Group(this, "Palette", "Custom Colors: ", 48, 330, 569, 156);
    PB_Up = FlatButton(Palette, "PB_Up", 8, 20, 22, "use", "Use Selected Color");
    PB_Add = FlatButton(Palette, "PB_Add", 8, 44, 22, "add", "Add to Custom Colors");
    PB_Edit = FlatButton(Palette, "PB_Edit", 8, 68, 22, "replace", "Replace Selected Color");
    PB_Delete = FlatButton(Palette, "PB_Delete", 8, 92, 22, "delete", "Delete Selected Color");
    PB_List = new QTreeWidget(Palette);
    PB_List->setObjectName(QStringLiteral("PB_List"));
    // The list gives up a column at its right to the file buttons.
    PB_List->setGeometry(36, 16, 501, 132);
    PB_List->setColumnCount(6);
    PB_List->setHeaderLabels({QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("r"), QStringLiteral("g"),
                              QStringLiteral("b"), QStringLiteral("description")});
    PB_List->setRootIsDecorated(false);
    PB_List->setItemsExpandable(false);
    PB_List->setUniformRowHeights(true);
    PB_List->setAllColumnsShowFocus(true);
    PB_List->setSelectionMode(QAbstractItemView::SingleSelection);
    PB_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    PB_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PB_List->setSortingEnabled(false);
    PB_List->setItemDelegate(new pm::gui::GridDelegate(PB_List));
    {
        QHeaderView* h = PB_List->header();
        h->setStretchLastSection(false);
        h->setSectionsMovable(false);
        const int widths[6] = {35, 120, 38, 38, 38, 211};
        for (int i = 0; i < 6; ++i) PB_List->setColumnWidth(i, widths[i]);
        for (int i = 2; i <= 4; ++i) h->setSectionResizeMode(i, QHeaderView::Fixed);
    }
    connect(PB_Up, &QToolButton::clicked, this, &Tpmx_main::PB_UpClick);
    connect(PB_Add, &QToolButton::clicked, this, &Tpmx_main::PB_AddClick);
    connect(PB_Edit, &QToolButton::clicked, this, &Tpmx_main::PB_EditClick);
    connect(PB_Delete, &QToolButton::clicked, this, &Tpmx_main::PB_DeleteClick);
    PB_Export = pm::gui::FlatButton(Palette, "PB_Export", QStringLiteral(":/icons/export.svg"), 16,
                                    QStringLiteral("Export\u2026"), QRect(541, 20, 22, 22));
    PB_Import = pm::gui::FlatButton(Palette, "PB_Import", QStringLiteral(":/icons/import.svg"), 16,
                                    QStringLiteral("Import\u2026"), QRect(541, 44, 22, 22));
    connect(PB_Export, &QToolButton::clicked, this, &Tpmx_main::PB_ExportClick);
    connect(PB_Import, &QToolButton::clicked, this, &Tpmx_main::PB_ImportClick);

    // Tool bar (left strip)
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setGeometry(0, 0, 42, 132);
    TB_Format = FlatButton(ToolBar, "TB_Format", 2, 2, 38, "output", "Show / Hide Output Panel");
    TB_Palette = FlatButton(ToolBar, "TB_Palette", 2, 42, 38, "palette", "Show / Hide Custom Colors Panel");
    TB_Line = new QFrame(ToolBar);
    TB_Line->setObjectName(QStringLiteral("TB_Line"));
    TB_Line->setFrameShape(QFrame::HLine);
    TB_Line->setFrameShadow(QFrame::Plain);
    TB_Line->setGeometry(2, 84, 38, 1);
    TB_Exit = FlatButton(ToolBar, "TB_Exit", 2, 88, 38, "exit", "Exit");
    connect(TB_Format, &QToolButton::clicked, this, &Tpmx_main::TB_FormatClick);
    connect(TB_Palette, &QToolButton::clicked, this, &Tpmx_main::TB_PaletteClick);
    connect(TB_Exit, &QToolButton::clicked, this, &Tpmx_main::TB_ExitClick);

    // Tools strip
    Tools = new QWidget(this);
    Tools->setObjectName(QStringLiteral("Tools"));
    // Wider than the six buttons of old: room for the Web Colors and Contrast windows.
    Tools->setGeometry(48, 0, 320, 42);
    SB_Settings = FlatButton(Tools, "SB_Settings", 2, 2, 38, "settings", "Settings");
    SB_Database = FlatButton(Tools, "SB_Database", 41, 2, 38, "database", "Database Tools");
    SB_Workspace = FlatButton(Tools, "SB_Workspace", 80, 2, 38, "workspace", "Save Workspace");
    SB_Help = FlatButton(Tools, "SB_Help", 119, 2, 38, "help", "Help");
    SB_About = FlatButton(Tools, "SB_About", 158, 2, 38, "about", "About");
    SB_Internet = FlatButton(Tools, "SB_Internet", 197, 2, 38, "internet", "Internet");
    SB_Web = FlatButton(Tools, "SB_Web", 236, 2, 38, "web", "Web Colors");
    SB_Contrast = FlatButton(Tools, "SB_Contrast", 275, 2, 38, "contrast", "Contrast");
    connect(SB_Settings, &QToolButton::clicked, this, &Tpmx_main::SB_SettingsClick);
    connect(SB_Database, &QToolButton::clicked, this, &Tpmx_main::SB_DatabaseClick);
    connect(SB_Workspace, &QToolButton::clicked, this, &Tpmx_main::SB_WorkspaceClick);
    connect(SB_Help, &QToolButton::clicked, this, &Tpmx_main::SB_HelpClick);
    connect(SB_About, &QToolButton::clicked, this, &Tpmx_main::SB_AboutClick);
    connect(SB_Internet, &QToolButton::clicked, this, &Tpmx_main::SB_InternetClick);
    connect(SB_Web, &QToolButton::clicked, this, &Tpmx_main::SB_WebClick);
    connect(SB_Contrast, &QToolButton::clicked, this, &Tpmx_main::SB_ContrastClick);

    // Picker panel
    Picker = new QWidget(this);
    Picker->setObjectName(QStringLiteral("Picker"));
    Picker->setGeometry(445, 0, 174, 42);
    SB_Picker = FlatButton(Picker, "SB_Picker", 2, 2, 38, "picker", "Color Picker Tool");
    {
        QLabel** names[3] = {&Label1, &Label3, &Label5};
        QLabel** values[3] = {&Label2, &Label4, &Label6};
        const char* nameIds[3] = {"Label1", "Label3", "Label5"};
        const char* valueIds[3] = {"Label2", "Label4", "Label6"};
        const char* letters[3] = {"R:", "G:", "B:"};
        const QColor colours[3] = {kRed, kGreen, kBlue};
        for (int i = 0; i < 3; ++i) {
            *names[i] = Label(Picker, nameIds[i], QLatin1String(letters[i]), 44, 2 + i * 12, 24, 13);
            SetTextColour(*names[i], colours[i], true);
            *values[i] = Label(Picker, valueIds[i], QStringLiteral("00"), 69, 2 + i * 12, 16, 13,
                               Qt::AlignRight | Qt::AlignVCenter);
            SetTextColour(*values[i], colours[i], true);
        }
    }
    SB_Shape = new TShape(Picker);
    SB_Shape->setObjectName(QStringLiteral("SB_Shape"));
    SB_Shape->setGeometry(88, 2, 38, 38);
    SB_Shape->SetBrushColor(Qt::black);
    SB_Update = FlatButton(Picker, "SB_Update", 132, 2, 38, "update", "Use Picked Color");
    connect(SB_Picker, &QToolButton::clicked, this, &Tpmx_main::SB_PickerClick);
    connect(SB_Update, &QToolButton::clicked, this, &Tpmx_main::SB_UpdateClick);

    // The keyboard starts at the format list.
    CE_Format->setFocus();

    for (QToolButton* b : findChildren<QToolButton*>()) {
        if (qobject_cast<TUpDown*>(b->parentWidget())) continue;
        b->installEventFilter(this);
    }
}

bool Tpmx_main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (auto* button = qobject_cast<QToolButton*>(watched)) {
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
    SplashShown = false;
    PanelFilling = false;
    ccRgb();
    CE_Select->click();
    FirstShow = true;
    // The picker window's own first-show flag is set by the picker window.
    // Language catalogue, then settings; both tolerate missing files.
    pm::LanguageNames() = pm::LoadLanguageNames(pm::gui::ProgramDir());
    pm::ProgramSettings() = pm::LoadSettings(pm::gui::AppFolders().Settings());
    // A first start speaks the user's language; a choice once saved stands.
    if (!pm::LanguageChosen(pm::gui::AppFolders().Settings()))
        pm::ProgramSettings().CurrentLanguage = pm::FirstStartLanguage(pm::gui::ProgramDir(), pm::ProcessEnvironment());
}

void Tpmx_main::FormShow() {
    // Each step is an action of its own: a failing one is reported and the
    // next runs, so one unreadable store cannot hide the other or keep the
    // workspace from being restored.
    const auto step = [this](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            pm::gui::ShowError(this, ToQ(e.what()));
        }
    };
    step([this] { Language(static_cast<int>(pm::ProgramSettings().CurrentLanguage)); });
    step([this] {
        if (pm::ProgramSettings().ShowSplash) SplashScreen();
    });
    step([this] { FillTemplate(); });
    step([this] { FillCustom(); });
    step([this] {
        if (!FirstShow) return;
        FirstShow = false;
        LoadWorkspace();
    });
}

void Tpmx_main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Not when the window manager restores a minimised window.
    if (!event->spontaneous()) FormShow();
}

bool Tpmx_main::FormCloseQuery() {
    using pm::gui::MsgAnswer;
    using pm::gui::MsgButtons;
    using pm::gui::MsgIcon;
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
    bool close = true;
    try {
        close = FormCloseQuery();
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}

void Tpmx_main::TB_ExitClick() { close(); }

// ---- colour editing ------------------------------------------------------------

QWidget* Tpmx_main::EditPanel(int format) const {
    switch (format) {
        case 0: return CE_Panel_RgbD;
        case 1: return CE_Panel_RgbH;
        case 2: return CE_Panel_Hsv;
        case 3: return CE_Panel_Cmy;
        case 4: return CE_Panel_Cmyk;
        default: return nullptr;
    }
}

std::vector<Tpmx_main::EditChannel> Tpmx_main::EditChannels(int format) const {
    switch (format) {
        case 0:
            return {{CE_Rgb_R, CE_Rgb_R_Spin, CC_RgbDec_R},
                    {CE_Rgb_G, CE_Rgb_G_Spin, CC_RgbDec_G},
                    {CE_Rgb_B, CE_Rgb_B_Spin, CC_RgbDec_B}};
        case 1:
            // The hexadecimal fields are filled from the decimal labels.
            return {{CE_RgbH_R, CE_RgbH_R_Spin, CC_RgbDec_R},
                    {CE_RgbH_G, CE_RgbH_G_Spin, CC_RgbDec_G},
                    {CE_RgbH_B, CE_RgbH_B_Spin, CC_RgbDec_B}};
        case 2:
            return {{CE_Hsv_H, CE_Hsv_H_Spin, CC_Hsv_H},
                    {CE_Hsv_S, CE_Hsv_S_Spin, CC_Hsv_S},
                    {CE_Hsv_V, CE_Hsv_V_Spin, CC_Hsv_V}};
        case 3:
            return {{CE_Cmy_C, CE_Cmy_C_Spin, CC_Cmy_C},
                    {CE_Cmy_M, CE_Cmy_M_Spin, CC_Cmy_M},
                    {CE_Cmy_Y, CE_Cmy_Y_Spin, CC_Cmy_Y}};
        case 4:
            return {{CE_Cmyk_C, CE_Cmyk_C_Spin, CC_Cmyk_C},
                    {CE_Cmyk_M, CE_Cmyk_M_Spin, CC_Cmyk_M},
                    {CE_Cmyk_Y, CE_Cmyk_Y_Spin, CC_Cmyk_Y},
                    {CE_Cmyk_K, CE_Cmyk_K_Spin, CC_Cmyk_K}};
        default: return {};
    }
}

void Tpmx_main::ConvertColors(pm::ColourList list, int type) {
    pm::TCoColor converter;
    switch (type) {
        case 1: converter.SetRgbList(std::move(list)); break;
        case 2: converter.SetHsvList(std::move(list)); break;
        case 3: converter.SetCmyList(std::move(list)); break;
        case 4: converter.SetCmykList(std::move(list)); break;
        default: break;
    }
    converter.SetConvertType(type);
    converter.ColorConvert();
    pm::ColourList hex = RgbDecHex(converter.RgbList);
    ConversionLists = {std::move(converter.RgbList), std::move(hex), std::move(converter.HsvList),
                       std::move(converter.CmyList), std::move(converter.CmykList)};

    QLabel* const labels[5][4] = {{CC_RgbDec_R, CC_RgbDec_G, CC_RgbDec_B, nullptr},
                                  {CC_RgbHex_R, CC_RgbHex_G, CC_RgbHex_B, nullptr},
                                  {CC_Hsv_H, CC_Hsv_S, CC_Hsv_V, nullptr},
                                  {CC_Cmy_C, CC_Cmy_M, CC_Cmy_Y, nullptr},
                                  {CC_Cmyk_C, CC_Cmyk_M, CC_Cmyk_Y, CC_Cmyk_K}};
    for (int row = 0; row < 5; ++row) {
        const pm::ColourList& values = ConversionLists[static_cast<std::size_t>(row)];
        for (int c = 0; c < 4 && labels[row][c]; ++c) {
            const std::string& v =
                static_cast<std::size_t>(c) < values.size() ? values[static_cast<std::size_t>(c)] : std::string();
            labels[row][c]->setText(ToQ(FormatZeros(v, row == 1 ? 2 : 3)));
        }
    }

    // The swatch is read back from the hexadecimal labels ("$00BBGGRR").
    bool ok = false;
    const uint bgr =
        (QStringLiteral("00") + Inner(CC_RgbHex_B, 2) + Inner(CC_RgbHex_G, 2) + Inner(CC_RgbHex_R, 2)).toUInt(&ok, 16);
    CC_Color->SetBrushColor(ok ? QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF))
                               : QColor(Qt::black));

    MainFormatOutput();
    TO_Template_OneChange();
    TO_Template_TwoChange();
    TO_Template_ThreeChange();
    emit ColourConverted();
}

pm::ColourList Tpmx_main::RgbDecHex(const pm::ColourList& list) { return pm::RgbDecHex(list); }

std::string Tpmx_main::FormatZeros(const std::string& text, int width) { return pm::FormatZeros(text, width); }

QColor Tpmx_main::CurrentColour() const { return CC_Color->BrushColor(); }

void Tpmx_main::ConvertPanel(int format, int type) {
    if (PanelFilling) return;
    pm::ColourList list;
    for (const EditChannel& c : EditChannels(format)) list.push_back(std::to_string(c.field->Value()));
    ConvertColors(std::move(list), type);
}

void Tpmx_main::ccRgb() { ConvertPanel(0, 1); }
void Tpmx_main::ccRgbH() { ConvertPanel(1, 1); }
void Tpmx_main::ccHsv() { ConvertPanel(2, 2); }
void Tpmx_main::ccCmy() { ConvertPanel(3, 3); }
void Tpmx_main::ccCmyk() { ConvertPanel(4, 4); }

void Tpmx_main::ShowPanel(int format) {
    for (int f = 0; f < 5; ++f) EditPanel(f)->setVisible(f == format);
    CE_Format->setCurrentIndex(format);
    // Filling the fields runs their change handlers but never converts, so
    // showing a panel cannot change the colour.
    PanelFilling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{PanelFilling};
    for (const EditChannel& c : EditChannels(format)) {
        bool ok = false;
        const int v = Inner(c.source, 3).toInt(&ok, 10);
        c.field->SetValue(ok ? v : 0);  // a grey's hue "NAN" shows 0
    }
}

void Tpmx_main::showpanel_rgbd() { ShowPanel(0); }
void Tpmx_main::showpanel_rgbh() { ShowPanel(1); }
void Tpmx_main::showpanel_hsv() { ShowPanel(2); }
void Tpmx_main::showpanel_cmy() { ShowPanel(3); }
void Tpmx_main::showpanel_cmyk() { ShowPanel(4); }

void Tpmx_main::CE_SelectClick() {
    try {
        switch (CE_Format->currentIndex()) {
            case 0: showpanel_rgbd(); break;
            case 1: showpanel_rgbh(); break;
            case 2: showpanel_hsv(); break;
            case 3: showpanel_cmy(); break;
            case 4: showpanel_cmyk(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_main::CE_FormatChange() {
    if (pm::ProgramSettings().ChangeFormatOnSelect) CE_Select->click();
}

void Tpmx_main::FieldChange(TumNumberEdit* field, TUpDown* spin, void (Tpmx_main::*convert)()) {
    try {
        spin->SetPosition(field->Value());
        (this->*convert)();
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_main::SpinClick(TUpDown* spin, TumNumberEdit* field) { field->SetValue(spin->Position()); }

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
    try {
        // A cancelled dialog still gives back its preset colour.
        const QColor c = pm::gui::seams().colourDialog->Choose(this, CC_Color->BrushColor());
        CE_RgbH_R->SetValue(c.red());
        CE_RgbH_G->SetValue(c.green());
        CE_RgbH_B->SetValue(c.blue());
        ccRgbH();
        CE_Select->click();
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

// ---- notations -----------------------------------------------------------------

void Tpmx_main::MainFormatOutput() {
    const std::string rr = FromQ(Inner(CC_RgbHex_R, 2));
    const std::string gg = FromQ(Inner(CC_RgbHex_G, 2));
    const std::string bb = FromQ(Inner(CC_RgbHex_B, 2));
    const int r = Inner(CC_RgbDec_R, 3).toInt();
    const int g = Inner(CC_RgbDec_G, 3).toInt();
    const int b = Inner(CC_RgbDec_B, 3).toInt();
    const auto n = pm::Notations(rr, gg, bb, r, g, b);
    TumEdit* const fields[6] = {FO_Delphi_Edit, FO_C_Edit, FO_VB_Edit, FO_Java_Edit, FO_Html_Edit, FO_Php_Edit};
    for (std::size_t i = 0; i < n.size(); ++i) fields[i]->setText(ToQ(n[i].text));
}

void Tpmx_main::CopyText(const QString& text) {
    try {
        pm::gui::seams().clipboard->SetText(text);
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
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
    if (!Palette->isHidden()) {
        Palette->hide();
        setFixedSize(width(), height() - 160);
    } else {
        Palette->show();
        setFixedSize(width(), height() + 160);
    }
}
