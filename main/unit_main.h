// The main window: the current colour and everything derived from it.
//
// The implementation is split by subject so several people can work on it:
//   unit_main.cpp            creation, show and close; colour editing and
//                            conversion; notations; panel toggles
//   unit_main_templates.cpp  the template output panel
//   unit_main_custom.cpp     the custom colours panel
//   unit_main_picker.cpp     the picker panel
//   unit_main_prefs.cpp      settings, workspace, Language
//   unit_main_info.cpp       help, about, internet, database tools buttons
//   unit_main_link.cpp       what the other windows may ask of it
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "colour/colour_input.h"
#include "gui/main_window.h"
#include "store/record_store.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QToolButton;
class QFrame;
class QLineEdit;
class QCloseEvent;
class QShowEvent;
class TumEdit;
class TumNumberEdit;
class TUpDown;
class TShape;

class Tpmx_main : public QWidget, public pm::gui::MainWindowLink {
    Q_OBJECT
public:
    explicit Tpmx_main(QWidget* parent = nullptr);
    ~Tpmx_main() override;

    // ---- state --------------------------------------------------------------
    pm::ConversionLists ConversionLists;  // RGB [dec], RGB [hex], HSV, CMY, CMYK
    bool FirstShow = false;
    // While the first showing sets the language: windows not shown yet are
    // fitted to their texts when they are shown.
    bool ShownWindowsOnly = false;
    bool SplashShown = false;
    bool PanelFilling = false;
    std::vector<std::string> TemplateTexts;              // parallel to TO_Name (raw bytes)
    std::vector<pm::store::ColourRecord> ColourRecords;  // as loaded, parallel to PB_List

    // ---- published helpers ---------------------------------------------------
    void ConvertColors(pm::ColourList list, int type);
    void MainFormatOutput();
    void FillTemplate();
    // The template text chosen in slot 0, 1 or 2; empty when none is chosen.
    std::string SlotTemplate(int slot) const override;
    void FillCustom();
    void LoadWorkspace();
    void Language(int language);
    // For windows made after Language ran: they took its texts when made;
    // this gives them its fitting and names.
    void LanguageReached(std::initializer_list<QWidget*> windows);
    void SplashScreen();
    void showpanel_rgbd();
    void showpanel_rgbh();
    void showpanel_hsv();
    void showpanel_cmy();
    void showpanel_cmyk();
    void ccRgb();
    void ccRgbH();
    void ccHsv();
    void ccCmy();
    void ccCmyk();
    static pm::ColourList RgbDecHex(const pm::ColourList& list);
    static std::string FormatZeros(const std::string& text, int width);
    // The swatch colour of the current conversion.
    QColor CurrentColour() const;

    // ---- what the other windows may ask (gui/main_window.h) -------------------
    QWidget* Widget() override { return this; }
    QString TemplateCode() const override;
    void AppendToTemplateCode(const QString& text) override;
    pm::ConversionLists Conversions() const override { return ConversionLists; }
    void TakePickedSample(const QString& red, const QString& green, const QString& blue, const QColor& colour) override;
    void UseRgb(int red, int green, int blue) override;
    QMetaObject::Connection OnColourConverted(QObject* context, std::function<void()> follow) override;
    void CustomColoursChanged() override { FillCustom(); }

    // ---- tool bar (left strip) ----------------------------------------------
    QWidget* ToolBar = nullptr;
    QToolButton* TB_Format = nullptr;
    QToolButton* TB_Palette = nullptr;
    QFrame* TB_Line = nullptr;
    QToolButton* TB_Exit = nullptr;

    // ---- tools strip ---------------------------------------------------------
    QWidget* Tools = nullptr;
    QToolButton* SB_Settings = nullptr;
    QToolButton* SB_Database = nullptr;
    QToolButton* SB_Workspace = nullptr;
    QToolButton* SB_Help = nullptr;
    QToolButton* SB_About = nullptr;
    QToolButton* SB_Internet = nullptr;
    QToolButton* SB_Web = nullptr;       // the Web Colors window
    QToolButton* SB_Contrast = nullptr;  // the Contrast window
    QToolButton* SB_Mixer = nullptr;     // the Mixer window

    // ---- picker panel --------------------------------------------------------
    QWidget* Picker = nullptr;
    QToolButton* SB_Picker = nullptr;
    QLabel* Label1 = nullptr;  // "R:"
    QLabel* Label3 = nullptr;  // "G:"
    QLabel* Label5 = nullptr;  // "B:"
    QLabel* Label2 = nullptr;  // saved red, two hex digits
    QLabel* Label4 = nullptr;  // saved green
    QLabel* Label6 = nullptr;  // saved blue
    TShape* SB_Shape = nullptr;
    QToolButton* SB_Update = nullptr;

    // ---- Color Edit ----------------------------------------------------------
    QGroupBox* ColorEdit = nullptr;
    QLabel* CE_Format_Name = nullptr;  // "Color Format:"
    QComboBox* CE_Format = nullptr;
    QToolButton* CE_Select = nullptr;
    QWidget* CE_Panel_RgbD = nullptr;
    QWidget* CE_Panel_RgbH = nullptr;
    QWidget* CE_Panel_Hsv = nullptr;
    QWidget* CE_Panel_Cmy = nullptr;
    QWidget* CE_Panel_Cmyk = nullptr;
    QLabel* CE_Rgb_Label = nullptr;  // "Selected Color Format:" of each panel
    QLabel* CE_RgbH_Label = nullptr;
    QLabel* CE_Hsv_Label = nullptr;
    QLabel* CE_Cmy_Label = nullptr;
    QLabel* CE_Cmyk_Label = nullptr;
    TumNumberEdit *CE_Rgb_R = nullptr, *CE_Rgb_G = nullptr, *CE_Rgb_B = nullptr;
    TumNumberEdit *CE_RgbH_R = nullptr, *CE_RgbH_G = nullptr, *CE_RgbH_B = nullptr;
    TumNumberEdit *CE_Hsv_H = nullptr, *CE_Hsv_S = nullptr, *CE_Hsv_V = nullptr;
    TumNumberEdit *CE_Cmy_C = nullptr, *CE_Cmy_M = nullptr, *CE_Cmy_Y = nullptr;
    TumNumberEdit *CE_Cmyk_C = nullptr, *CE_Cmyk_M = nullptr, *CE_Cmyk_Y = nullptr, *CE_Cmyk_K = nullptr;
    TUpDown *CE_Rgb_R_Spin = nullptr, *CE_Rgb_G_Spin = nullptr, *CE_Rgb_B_Spin = nullptr;
    TUpDown *CE_RgbH_R_Spin = nullptr, *CE_RgbH_G_Spin = nullptr, *CE_RgbH_B_Spin = nullptr;
    TUpDown *CE_Hsv_H_Spin = nullptr, *CE_Hsv_S_Spin = nullptr, *CE_Hsv_V_Spin = nullptr;
    TUpDown *CE_Cmy_C_Spin = nullptr, *CE_Cmy_M_Spin = nullptr, *CE_Cmy_Y_Spin = nullptr;
    TUpDown *CE_Cmyk_C_Spin = nullptr, *CE_Cmyk_M_Spin = nullptr, *CE_Cmyk_Y_Spin = nullptr, *CE_Cmyk_K_Spin = nullptr;

    // ---- Color Conversion ----------------------------------------------------
    QGroupBox* ColorConv = nullptr;
    QLabel *CC_RgbDec_R = nullptr, *CC_RgbDec_G = nullptr, *CC_RgbDec_B = nullptr;
    QLabel *CC_RgbHex_R = nullptr, *CC_RgbHex_G = nullptr, *CC_RgbHex_B = nullptr;
    QLabel *CC_Hsv_H = nullptr, *CC_Hsv_S = nullptr, *CC_Hsv_V = nullptr;
    QLabel *CC_Cmy_C = nullptr, *CC_Cmy_M = nullptr, *CC_Cmy_Y = nullptr;
    QLabel *CC_Cmyk_C = nullptr, *CC_Cmyk_M = nullptr, *CC_Cmyk_Y = nullptr, *CC_Cmyk_K = nullptr;
    TShape* CC_Color = nullptr;

    // ---- Format Output -------------------------------------------------------
    QGroupBox* FormatOut = nullptr;
    TumEdit *FO_Delphi_Edit = nullptr, *FO_C_Edit = nullptr, *FO_VB_Edit = nullptr, *FO_Java_Edit = nullptr,
            *FO_Html_Edit = nullptr, *FO_Php_Edit = nullptr;
    QToolButton *FO_Delphi_Button = nullptr, *FO_C_Button = nullptr, *FO_VB_Button = nullptr, *FO_Java_Button = nullptr,
                *FO_Html_Button = nullptr, *FO_Php_Button = nullptr;

    // ---- Template Output -----------------------------------------------------
    QGroupBox* TemplateOut = nullptr;
    QComboBox* TO_Name = nullptr;
    QToolButton* TO_Edit = nullptr;
    QToolButton* TO_Quick = nullptr;
    QToolButton* TO_Add = nullptr;
    QLineEdit* TO_Code = nullptr;
    QToolButton* TO_Help = nullptr;
    QComboBox *TO_Template_One = nullptr, *TO_Template_Two = nullptr, *TO_Template_Three = nullptr;
    QLineEdit *TO_Template_One_Out = nullptr, *TO_Template_Two_Out = nullptr, *TO_Template_Three_Out = nullptr;
    QToolButton *TO_Template_One_Button = nullptr, *TO_Template_Two_Button = nullptr,
                *TO_Template_Three_Button = nullptr;

    // ---- Custom Colors -------------------------------------------------------
    QGroupBox* Palette = nullptr;
    QToolButton* PB_Up = nullptr;
    QToolButton* PB_Add = nullptr;
    QToolButton* PB_Edit = nullptr;
    QToolButton* PB_Delete = nullptr;
    QTreeWidget* PB_List = nullptr;
    QToolButton* PB_Export = nullptr;  // the store as a palette file
    QToolButton* PB_Import = nullptr;  // a palette file added to the store
    QToolButton* PB_Vision = nullptr;  // the pairs others may confuse
    // Local time for the stamps of added and replaced colours; empty: the
    // clock. Tests set a fixed time.
    std::function<std::tm()> CustomClock;

signals:
    // Every ConvertColors ends with this: windows that show the current
    // colour follow it.
    void ColourConverted();

public slots:
    // lifecycle (unit_main.cpp)
    void TB_ExitClick();
    // colour editing (unit_main.cpp)
    void CE_SelectClick();
    void CE_FormatChange();
    void CC_ColorMouseDown();
    void FO_Delphi_ButtonClick();
    void FO_C_ButtonClick();
    void FO_VB_ButtonClick();
    void FO_Java_ButtonClick();
    void FO_Html_ButtonClick();
    void FO_Php_ButtonClick();
    // panel toggles (unit_main.cpp)
    void TB_FormatClick();
    void TB_PaletteClick();
    // channel fields and their spin buttons (unit_main.cpp)
    void CE_Rgb_RChange(QObject* sender);
    void CE_Rgb_GChange(QObject* sender);
    void CE_Rgb_BChange(QObject* sender);
    void CE_RgbH_RChange(QObject* sender);
    void CE_RgbH_GChange(QObject* sender);
    void CE_RgbH_BChange(QObject* sender);
    void CE_Hsv_HChange(QObject* sender);
    void CE_Hsv_SChange(QObject* sender);
    void CE_Hsv_VChange(QObject* sender);
    void CE_Cmy_CChange(QObject* sender);
    void CE_Cmy_MChange(QObject* sender);
    void CE_Cmy_YChange(QObject* sender);
    void CE_Cmyk_CChange(QObject* sender);
    void CE_Cmyk_MChange(QObject* sender);
    void CE_Cmyk_YChange(QObject* sender);
    void CE_Cmyk_KChange(QObject* sender);
    void CE_Rgb_R_SpinClick(int button);
    void CE_Rgb_G_SpinClick(int button);
    void CE_Rgb_B_SpinClick(int button);
    void CE_RgbH_R_SpinClick(int button);
    void CE_RgbH_G_SpinClick(int button);
    void CE_RgbH_B_SpinClick(int button);
    void CE_Hsv_H_SpinClick(int button);
    void CE_Hsv_S_SpinClick(int button);
    void CE_Hsv_V_SpinClick(int button);
    void CE_Cmy_C_SpinClick(int button);
    void CE_Cmy_M_SpinClick(int button);
    void CE_Cmy_Y_SpinClick(int button);
    void CE_Cmyk_C_SpinClick(int button);
    void CE_Cmyk_M_SpinClick(int button);
    void CE_Cmyk_Y_SpinClick(int button);
    void CE_Cmyk_K_SpinClick(int button);
    // templates (unit_main_templates.cpp)
    void TO_Template_OneChange();
    void TO_Template_TwoChange();
    void TO_Template_ThreeChange();
    void TO_Template_One_ButtonClick();
    void TO_Template_Two_ButtonClick();
    void TO_Template_Three_ButtonClick();
    void TO_AddClick();
    void TO_QuickClick();
    void TO_EditClick();
    void TO_HelpClick();
    // custom colours (unit_main_custom.cpp)
    void PB_UpClick();
    void PB_AddClick();
    void PB_EditClick();
    void PB_DeleteClick();
    void PB_ExportClick();
    void PB_ImportClick();
    void PB_VisionClick();
    // picker panel (unit_main_picker.cpp)
    void SB_PickerClick();
    void SB_UpdateClick();
    // preferences (unit_main_prefs.cpp)
    void SB_SettingsClick();
    void SB_WorkspaceClick();
    // information and tools (unit_main_info.cpp)
    void SB_HelpClick();
    void SB_AboutClick();
    void SB_InternetClick();
    void SB_WebClick();
    void SB_ContrastClick();
    void SB_MixerClick();
    void SB_DatabaseClick();
    // Ctrl+V outside a field that takes it: the clipboard as any CSS colour
    // (unit_main_link.cpp).
    void PasteColour();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter presses a focused flat button; Up and Down step a channel field.
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();  // true: the close may go on

private:
    // Creates every control at its place, one group box after the other
    // (unit_main.cpp).
    void BuildWindow();
    void BuildColourEdit();
    void BuildColourConversion();
    void BuildFormatOutput();
    void BuildTemplateOutput();
    void BuildCustomColours();
    void BuildToolBar();
    void BuildToolsStrip();
    void BuildPickerPanel();
    // A row of flat buttons of one size, each with its click handler.
    struct ButtonSpec {
        QToolButton* Tpmx_main::*member;
        const char* name;
        int x, y;
        const char* icon;  // the hint comes with the window's texts
        void (Tpmx_main::*click)();
    };
    void AddButtons(QWidget* parent, int size, std::initializer_list<ButtonSpec> buttons);

    // The five edit panels in the order of the format list (unit_main.cpp).
    struct EditChannel {
        TumNumberEdit* field;
        TUpDown* spin;
        QLabel* source;  // conversion label the field is filled from
    };
    QWidget* EditPanel(int format) const;
    std::vector<EditChannel> EditChannels(int format) const;
    void ShowPanel(int format);
    void ConvertPanel(int format, int type);
    void FieldChange(TumNumberEdit* field, TUpDown* spin, void (Tpmx_main::*convert)());
    void SpinClick(TUpDown* spin, TumNumberEdit* field);
    void CopyText(const QString& text);
};
