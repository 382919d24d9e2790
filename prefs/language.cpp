/*
 * Maps each translatable text of the windows to a key in a language file and keeps the set of
 * texts now on show. KeyTables builds, once, tables of rows; each row pairs a key, its English
 * text and a suffix with the window targets it feeds (a title, caption, hint, list column, list
 * item or screen-reader name). TranslateFrom walks every target, looks its row's key up in the
 * "translation" section and records the text together with pointers back to the row and the
 * target. The catalogue languages.ini numbers the languages from 1 and gives each a display name
 * and a file base name. LoadLanguage goes from such a number to langs/<base>.mwl, and
 * FirstStartLanguage picks a number from the locale environment. PublishLanguage swaps a result
 * into the process-wide stores that ActiveTexts, ActiveText, MessageTexts and LanguageInfo read.
 */
#include "prefs/language.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "io/ini_file.h"
#include "io/program_file.h"
#include "io/text_codec.h"
#include "output/TTemplate.h"
#include "prefs/maker.h"
#include "prefs/message_texts.h"

namespace pm {

namespace {

// A title target has no object. TranslateFrom puts `prefix` in front of the translated text and
// does not translate it.
TextTarget Title(std::string_view window, std::string_view prefix = {}) {
    TextTarget t;
    t.window = window;
    t.kind = TargetKind::Title;
    t.prefix = prefix;
    return t;
}

// The base builder. Hint, Column, Item and Name start from its result and then change the kind.
TextTarget Caption(std::string_view window, std::string_view object) {
    TextTarget t;
    t.window = window;
    t.object = object;
    t.kind = TargetKind::Caption;
    return t;
}

TextTarget Hint(std::string_view window, std::string_view object) {
    TextTarget t = Caption(window, object);
    t.kind = TargetKind::Hint;
    return t;
}

// `column` picks the column of a list object that takes the text, counting from 0.
TextTarget Column(std::string_view window, std::string_view object, int column) {
    TextTarget t = Caption(window, object);
    t.kind = TargetKind::Column;
    t.column = column;
    return t;
}

// Item reuses the column field to hold the entry's index within the list or combo.
TextTarget Item(std::string_view window, std::string_view object, int index) {
    TextTarget t = Column(window, object, index);
    t.kind = TargetKind::Item;
    return t;
}

// An empty suffix, unlike an unset one, overrides the row's suffix: TranslateFrom takes
// target.suffix before row.suffix. A name therefore never gets the ":" or ": " that its caption
// row adds.
TextTarget Name(std::string_view window, std::string_view object) {
    TextTarget t = Caption(window, object);
    t.kind = TargetKind::Name;
    t.suffix = "";
    return t;
}

// These are the window names stored in TextTarget::window and matched exactly by ActiveText.
constexpr std::string_view kMain = "pmx_main";
constexpr std::string_view kPicker = "pmx_picker";
constexpr std::string_view kTemhelp = "pmx_temhelp";
constexpr std::string_view kTemplate = "pmx_template";
constexpr std::string_view kCustom = "pmx_custom";
constexpr std::string_view kTmcustom = "pmx_tmcustom";
constexpr std::string_view kAbout = "pmx_about";
constexpr std::string_view kNet = "pmx_net";
constexpr std::string_view kBase = "pmx_base";
constexpr std::string_view kSettings = "pmx_settings";
constexpr std::string_view kWeb = "pmx_web";
constexpr std::string_view kContrast = "pmx_contrast";
constexpr std::string_view kVision = "pmx_vision";
constexpr std::string_view kMixer = "pmx_mixer";
// The mixer's swatch objects. BuildTables gives each of them the same hint row.
constexpr std::string_view kMixerSwatches[] = {
    "MX_From_Shape", "MX_To_Shape", "MX_Mix_Shape", "MX_Step_1",   "MX_Step_2",   "MX_Step_3",
    "MX_Step_4",     "MX_Step_5",   "MX_Step_6",    "MX_Step_7",   "MX_Step_8",   "MX_Step_9",
    "MX_Step_10",    "MX_Step_11",  "MX_Step_12",   "MX_Step_13",  "MX_Step_14",  "MX_Step_15",
    "MX_Step_16",    "MX_Scheme_1", "MX_Scheme_2",  "MX_Scheme_3", "MX_Scheme_4", "MX_Scheme_5"};
constexpr std::string_view kHelp = "pmx_help";

// The symbols window: its lists' titles, columns and buttons, then one key
// per symbol description, in the order of the symbol tables.
KeyTable SymbolWindowTable() {
    // The three lists share their column headers and each gets one description row per symbol, so
    // they are named once here and used by index below.
    constexpr std::string_view kLists[] = {"TC_List_Colors", "TC_List_Common", "TC_List_Web"};
    // The row order here matters: the code below writes to rows[3] and rows[4], which are "Symbol"
    // and "Value".
    KeyTable table{"symbols window",
                   {
                       {"line-15-01", "Color Symbols", "", {Name(kTemhelp, kLists[0])}},
                       {"line-15-02", "Common Symbols", "", {Name(kTemhelp, kLists[1])}},
                       {"line-15-03", "Web Color Symbols", "", {Name(kTemhelp, kLists[2])}},
                       {"line-15-04", "Symbol", "", {}},
                       {"line-15-05", "Value", "", {}},
                       {"line-15-06", "Add to Template", "", {Hint(kTemhelp, "TC_Add")}},
                       {"line-15-07", "Copy Selected", "", {Hint(kTemhelp, "TC_Copy")}},
                       {"line-15-08", "Show Color Symbols", "", {Hint(kTemhelp, "TC_Colors")}},
                       {"line-15-09", "Show Common Symbols", "", {Hint(kTemhelp, "TC_Common")}},
                       {"line-15-10", "Show Web Color Symbols", "", {Hint(kTemhelp, "TC_Web")}},
                       {"line-00", "Close", "", {Hint(kTemhelp, "TC_Close")}},
                   }};
    // Column 0 of each list takes the text of line-15-04 and column 1 the text of line-15-05, so
    // the headers of all three lists come from two keys.
    for (std::string_view list : kLists) {
        table.rows[3].targets.push_back(Column(kTemhelp, list, 0));
        table.rows[4].targets.push_back(Column(kTemhelp, list, 1));
    }
    // Keys live as long as the tables: the row keeps a view of it.
    static std::vector<std::string> keys;
    const auto describe = [&](std::string_view list, int index, std::string_view meaning) {
        // The key is numbered by how many keys exist already and zero-padded below ten. With 8
        // keys it makes "line-16-09"; with 9 it makes "line-16-10".
        keys.push_back("line-16-" + std::string(keys.size() < 9 ? "0" : "") + std::to_string(keys.size() + 1));
        // The row is added with an empty key for now. Its English text is the symbol's meaning,
        // and it targets entry `index` of `list`.
        table.rows.push_back({{}, meaning, "", {Item(kTemhelp, list, index)}});
    };
    // The index restarts for each list because Item counts entries within one list.
    int index = 0;
    for (const auto& s : ColourSymbols()) describe(kLists[0], index++, s.meaning);
    index = 0;
    for (const auto& s : CommonSymbols()) describe(kLists[1], index++, s.meaning);
    index = 0;
    for (const auto& s : WebSymbols()) describe(kLists[2], index++, s.meaning);
    // Only now, with every key in place, can the rows point at them.
    for (std::size_t i = 0; i < keys.size(); ++i) table.rows[table.rows.size() - keys.size() + i].key = keys[i];
    return table;
}

// Each row is key, English text, suffix and targets. TranslateFrom does one lookup per target, so
// its output follows the order of tables, rows and targets here. Keys repeat across tables
// ("line-00", "line-01", "line-03", "line-10-11", "line-07-09"), so one translation fills matching
// controls in several windows.
std::vector<KeyTable> BuildTables() {
    std::vector<KeyTable> tables;

    // Titles take no suffix. The keys are looked up in the same "translation" section as every
    // other row.
    tables.push_back({"window titles",
                      {
                          {"form-01", "About", "", {Title(kAbout)}},
                          {"form-02", "Database Settings", "", {Title(kBase)}},
                          {"form-03", "Custom Color: Name & Description", "", {Title(kCustom)}},
                          // The maker's name stays in front in every language.
                          {"form-04", "On the Internet", "", {Title(kNet, "Marlowen ")}},
                          {"form-05", "Color Picker", "", {Title(kPicker)}},
                          {"form-07", "Settings", "", {Title(kSettings)}},
                          {"form-08", "Special Template Characters", "", {Title(kTemhelp)}},
                          {kTemplatePreviewTitleKey, "Template Preview & Save", "", {Title(kTemplate)}},
                          {"form-10", "Template: Name", "", {Title(kTmcustom)}},
                          {"form-11", "Web Colors", "", {Title(kWeb)}},
                          {"form-12", "Contrast", "", {Title(kContrast)}},
                          {"form-13", "Vision Check", "", {Title(kVision)}},
                          {"form-14", "Mixer", "", {Title(kMixer)}},
                      }});

    // The English "Copy Output" of line-01-00 is the hint of every copy button, both in the main
    // window and in the web colors window.
    tables.push_back(
        {"main window",
         {
             {"line-01-00",
              "Copy Output",
              "",
              {Hint(kMain, "FO_Delphi_Button"), Hint(kMain, "FO_C_Button"), Hint(kMain, "FO_VB_Button"),
               Hint(kMain, "FO_Java_Button"), Hint(kMain, "FO_Html_Button"), Hint(kMain, "FO_Php_Button"),
               Hint(kMain, "TO_Template_One_Button"), Hint(kMain, "TO_Template_Two_Button"),
               Hint(kMain, "TO_Template_Three_Button"), Hint(kWeb, "WB_Hex_Button"), Hint(kWeb, "WB_Rgb_Button"),
               Hint(kWeb, "WB_Hsl_Button"), Hint(kWeb, "WB_Hwb_Button"), Hint(kWeb, "WB_Lab_Button"),
               Hint(kWeb, "WB_Lch_Button"), Hint(kWeb, "WB_Oklab_Button"), Hint(kWeb, "WB_Oklch_Button"),
               Hint(kWeb, "WB_Name_Button")}},
             {"line-01-01", "Show / Hide Output Panel", "", {Hint(kMain, "TB_Format")}},
             {"line-01-02", "Show / Hide Custom Colors Panel", "", {Hint(kMain, "TB_Palette")}},
             {"line-01-03", "Exit", "", {Hint(kMain, "TB_Exit")}},
             {"line-01-04", "Settings", "", {Hint(kMain, "SB_Settings")}},
             {"line-01-05", "Database Tools", "", {Hint(kMain, "SB_Database")}},
             {"line-01-06", "Save Workspace", "", {Hint(kMain, "SB_Workspace")}},
             {"line-01-08", "Help", "", {Hint(kMain, "SB_Help")}},
             {"line-01-09", "About", "", {Hint(kMain, "SB_About")}},
             {"line-01-10", "Internet", "", {Hint(kMain, "SB_Internet")}},
             {"line-01-11", "Color Picker Tool", "", {Hint(kMain, "SB_Picker")}},
             {"line-01-12", "Use Picked Color", "", {Hint(kMain, "SB_Update")}},
             {"line-01-13", "Click To Select Color", "", {Hint(kMain, "CC_Color")}},
             {"line-01-14", "Select this Format", "", {Hint(kMain, "CE_Select")}},
             {"line-01-15", "Edit Selected Template", "", {Hint(kMain, "TO_Edit")}},
             {"line-01-16", "Quick Add Template", "", {Hint(kMain, "TO_Quick")}},
             {"line-01-17", "Add Template Wizard", "", {Hint(kMain, "TO_Add")}},
             {"line-01-18", "Template Help", "", {Hint(kMain, "TO_Help")}},
             {"line-01-19", "Use Selected Color", "", {Hint(kMain, "PB_Up")}},
             {"line-01-20", "Add to Selected Color", "", {Hint(kMain, "PB_Add")}},
             {"line-01-21", "Replace Selected Color", "", {Hint(kMain, "PB_Edit")}},
             {"line-01-22", "Delete Selected Color", "", {Hint(kMain, "PB_Delete")}},
             {"line-01-23", "Color Format", ":", {Caption(kMain, "CE_Format_Name")}},
             {"line-01-24", "Web Colors", "", {Hint(kMain, "SB_Web")}},
             {"line-01-25", "Contrast", "", {Hint(kMain, "SB_Contrast")}},
             {"line-01-26", "Export\u2026", "", {Hint(kMain, "PB_Export")}},
             {"line-01-27", "Import\u2026", "", {Hint(kMain, "PB_Import")}},
             {"line-01-28", "Vision Check", "", {Hint(kMain, "PB_Vision")}},
             {"line-01-29", "Mixer: Steps and Schemes", "", {Hint(kMain, "SB_Mixer")}},
             {"line-02-01", "Color Edit", ": ", {Caption(kMain, "ColorEdit")}},
             {"line-02-02", "Color Conversion", ": ", {Caption(kMain, "ColorConv")}},
             {"line-02-03", "Format Output", ": ", {Caption(kMain, "FormatOut")}},
             {"line-02-04", "Template Output", ": ", {Caption(kMain, "TemplateOut")}},
             {"line-02-05", "Custom Colors", ": ", {Caption(kMain, "Palette")}},
             {"line-02-06",
              "Selected Color Format",
              ":",
              {Caption(kMain, "CE_Rgb_Label"), Caption(kMain, "CE_Hsv_Label"), Caption(kMain, "CE_Cmy_Label"),
               Caption(kMain, "CE_RgbH_Label"), Caption(kMain, "CE_Cmyk_Label")}},
             {"line-02-07", "id", "", {Column(kMain, "PB_List", 0)}},
             {"line-02-08", "name", "", {Column(kMain, "PB_List", 1)}},
             {"line-02-09", "description", "", {Column(kMain, "PB_List", 5)}},
         }});

    // The suffix is added after the looked-up text, so the file holds "Templates" and the caption
    // shows "Templates: ". Each pair of targets is the templates side and the colors side of the
    // window.
    tables.push_back(
        {"database tools window",
         {
             {"line-03-01", "Reindex", "", {Hint(kBase, "DS_Templ_Reindex"), Hint(kBase, "DS_Color_Reindex")}},
             {"line-03-02", "Empty", "", {Hint(kBase, "DS_Templ_Clear"), Hint(kBase, "DS_Color_Clear")}},
             {"line-03-03", "Templates", ": ", {Caption(kBase, "DS_Templ")}},
             {"line-03-04", "Custom Colors", ": ", {Caption(kBase, "DS_Color")}},
             {"line-03-05", "Total", "", {Caption(kBase, "DS_Templ_Total"), Caption(kBase, "DS_Color_Total")}},
             {"line-03-06", "Next Index", "", {Caption(kBase, "DS_Templ_Next"), Caption(kBase, "DS_Color_Next")}},
             {"line-01", "Cancel", "", {Caption(kBase, "DS_Close")}},
         }});

    // Rows shared by the two name windows, so both Cancel buttons and both OK buttons read one key
    // each.
    tables.push_back({"name windows",
                      {
                          {"line-04-01",
                           "Color Name",
                           ":",
                           {Caption(kCustom, "CC_Name_Label"), Caption(kTmcustom, "TC_Name_Label")}},
                          {"line-04-02", "Color Description", ":", {Caption(kCustom, "CC_Desc_Label")}},
                          {"line-01", "Cancel", "", {Caption(kCustom, "CC_Cancel"), Caption(kTmcustom, "TC_Cancel")}},
                          {"line-02", "OK", "", {Caption(kCustom, "CC_Ok"), Caption(kTmcustom, "TC_Ok")}},
                      }});

    // The vision rows take their key and English text from message_texts. One translation
    // therefore fills a picker list entry, a contrast window label and the message with that key.
    tables.push_back(
        {"internet, picker and about windows",
         {
             {"line-05-01", "HomePage", ":", {Caption(kNet, "IN_Web_Home")}},
             {"line-05-02", "Support", ":", {Caption(kNet, "IN_Web_Support")}},
             {"line-05-03", "F.A.Q.", ":", {Caption(kNet, "IN_Web_Faq")}},
             {"line-00", "Close", "", {Caption(kNet, "IN_Close"), Caption(kAbout, "Button1")}},
             {"line-05-04",
              "Free to use and pass on, as it is, without any warranty.",
              "",
              {Caption(kAbout, "Label5")}},
             {"line-07-01", "Click And Hold To Pick Color", "", {Hint(kPicker, "PI_Pick")}},
             {"line-07-02", "Currently Picked Color", "", {Hint(kPicker, "PI_Shape")}},
             {"line-07-03", "Average", ":", {Caption(kPicker, "PI_Average_Label")}},
             {"line-07-04", "Copy after picking", ":", {Caption(kPicker, "PI_Copy_Label")}},
             {"line-07-05", "Nothing", "", {Item(kPicker, "PI_Copy", 0)}},
             {"line-07-06", "Template Slot 1", "", {Item(kPicker, "PI_Copy", 7), Name(kMain, "TO_Template_One")}},
             {"line-07-07", "Template Slot 2", "", {Item(kPicker, "PI_Copy", 8), Name(kMain, "TO_Template_Two")}},
             {"line-07-08", "Template Slot 3", "", {Item(kPicker, "PI_Copy", 9), Name(kMain, "TO_Template_Three")}},
             {"line-07-09",
              "Click To Use This Color",
              "",
              {Hint(kPicker, "PI_History_1"), Hint(kPicker, "PI_History_2"), Hint(kPicker, "PI_History_3"),
               Hint(kPicker, "PI_History_4"), Hint(kPicker, "PI_History_5"), Hint(kPicker, "PI_History_6"),
               Hint(kPicker, "PI_History_7"), Hint(kPicker, "PI_History_8"), Hint(kPicker, "PI_History_9"),
               Hint(kPicker, "PI_History_10"), Hint(kPicker, "PI_History_11"), Hint(kPicker, "PI_History_12"),
               Hint(kPicker, "PI_History_13"), Hint(kPicker, "PI_History_14"), Hint(kPicker, "PI_History_15"),
               Hint(kPicker, "PI_History_16")}},
             {"line-07-10", "No desktop portal can give a color here.", "", {Caption(kPicker, "PI_NoPortal")}},
             {"line-07-11", "The desktop portal could not pick a color.", "", {Caption(kPicker, "PI_PortalFailed")}},
             {"line-07-20",
              "Allow screenshots when the desktop asks, then pick again.",
              "",
              {Caption(kPicker, "PI_ShotRefused")}},
             {"line-07-12", "Loupe shows", ":", {Caption(kPicker, "PI_Vision_Label")}},
             {"line-07-18", "Eyedropper: pick a color from the screen", "", {Name(kPicker, "PI_Pick")}},
             {kVisionNameKeys[0], EnglishMessage(kVisionNameKeys[0]), "", {Item(kPicker, "PI_Vision", 0)}},
             {kVisionNameKeys[1],
              EnglishMessage(kVisionNameKeys[1]),
              "",
              {Item(kPicker, "PI_Vision", 1), Caption(kContrast, "CT_Protan_Label")}},
             {kVisionNameKeys[2],
              EnglishMessage(kVisionNameKeys[2]),
              "",
              {Item(kPicker, "PI_Vision", 2), Caption(kContrast, "CT_Deutan_Label")}},
             {kVisionNameKeys[3],
              EnglishMessage(kVisionNameKeys[3]),
              "",
              {Item(kPicker, "PI_Vision", 3), Caption(kContrast, "CT_Tritan_Label")}},
             {kVisionNameKeys[4],
              EnglishMessage(kVisionNameKeys[4]),
              "",
              {Item(kPicker, "PI_Vision", 4), Caption(kContrast, "CT_Achroma_Label")}},
             {"line-03", "Save", "", {Caption(kPicker, "Button1")}},
             {"line-01", "Cancel", "", {Caption(kPicker, "Button2")}},
         }});

    // Caption rows with ": " are group titles; the others are check boxes, labels and buttons,
    // which take no suffix.
    tables.push_back({"settings window",
                      {
                          {"line-08-01", "Auto Save Workspace on Exit", "", {Caption(kSettings, "SE_Sett_Auto")}},
                          {"line-08-02", "Ask for Confirmation", "", {Caption(kSettings, "SE_Sett_Conf")}},
                          {"line-08-03", "Show Splashscreen on Startup", "", {Caption(kSettings, "SE_Other_Splash")}},
                          {"line-08-04", "Change Format on Select", "", {Caption(kSettings, "SE_Other_Format")}},
                          {"line-08-05", "Confirmation on Exit", "", {Caption(kSettings, "SE_Other_Exit")}},
                          {"line-08-06", "Total Installed Languages", "", {Caption(kSettings, "SE_Lang_Total")}},
                          {"line-08-07", "Active Language", "", {Caption(kSettings, "SE_Lang_Active")}},
                          {"line-08-08", "Author", "", {Caption(kSettings, "SE_Lang_Author")}},
                          {"line-08-09", "Author Email", "", {Caption(kSettings, "SE_Lang_Email")}},
                          {"line-08-10", "Change Language", "", {Caption(kSettings, "SE_Lang_Change")}},
                          {"line-08-11", "Saving Workspace", ": ", {Caption(kSettings, "ST_Sett")}},
                          {"line-08-12", "Other Options", ": ", {Caption(kSettings, "SE_Other")}},
                          {"line-08-13", "Language Settings", ": ", {Caption(kSettings, "SE_Lang")}},
                          {"line-08-14", "Click to Select Language", "", {Hint(kSettings, "SE_Select")}},
                          {"line-01", "Cancel", "", {Caption(kSettings, "SE_Cancel")}},
                          {"line-03", "Save", "", {Caption(kSettings, "SE_Save")}},
                      }});

    // The symbols table sits at this place in the order of tables, so its texts come after the
    // settings window's in the output.
    tables.push_back(SymbolWindowTable());

    // With an empty suffix this label shows "Preview" with no colon, while the "Preview" caption
    // of the same row gets ": ".
    TextTarget previewLabel = Caption(kTemplate, "PR_Out_Label");
    previewLabel.suffix = "";
    // `english` replaces the row's English text only as the fallback when the file has no
    // line-09-06. When that translation exists, the column shows it like the other targets.
    TextTarget nameColumn = Column(kTemplate, "EX_List", 1);
    nameColumn.english = "name";
    // line-09-06 feeds a caption, a column header and a screen-reader name of the main window.
    // Only the column has its own English fallback.
    tables.push_back(
        {"template preview window",
         {
             {"line-09-01", "Replace Selected", "", {Hint(kTemplate, "BT_Replace")}},
             {"line-09-02", "Add Template", "", {Hint(kTemplate, "BT_Add")}},
             {"line-09-03", "Erase Template", "", {Hint(kTemplate, "BT_Erase")}},
             {"line-09-04", "Existing Templates", ": ", {Caption(kTemplate, "Existing"), Name(kMain, "TO_Name")}},
             {"line-09-05", "Preview", ": ", {Caption(kTemplate, "Preview"), previewLabel}},
             {"line-09-06", "Template", "", {Caption(kTemplate, "PR_Templ_Label"), nameColumn, Name(kMain, "TO_Code")}},
             {"line-09-07", "template", "", {Column(kTemplate, "EX_List", 2)}},
             {"line-00", "Close", "", {Caption(kTemplate, "BT_Close")}},
         }});

    tables.push_back({"web colors window",
                      {
                          {"line-10-01", "Hex", ":", {Caption(kWeb, "WB_Hex_Label")}},
                          {"line-10-02", "RGB", ":", {Caption(kWeb, "WB_Rgb_Label")}},
                          {"line-10-03", "HSL", ":", {Caption(kWeb, "WB_Hsl_Label")}},
                          {"line-10-04", "HWB", ":", {Caption(kWeb, "WB_Hwb_Label")}},
                          {"line-10-05", "Lab", ":", {Caption(kWeb, "WB_Lab_Label")}},
                          {"line-10-06", "LCH", ":", {Caption(kWeb, "WB_Lch_Label")}},
                          {"line-10-07", "OKLab", ":", {Caption(kWeb, "WB_Oklab_Label")}},
                          {"line-10-08", "OKLCH", ":", {Caption(kWeb, "WB_Oklch_Label")}},
                          {"line-10-09", "Name", ":", {Caption(kWeb, "WB_Name_Label")}},
                          {"line-10-10", "Paste any color", ":", {Caption(kWeb, "WB_Paste_Label")}},
                          {"line-10-11", "Use", "", {Caption(kWeb, "WB_Use")}},
                          {"line-10-20", "Read light-dark() as dark", "", {Caption(kWeb, "WB_Dark")}},
                          {"line-00", "Close", "", {Caption(kWeb, "WB_Close")}},
                      }});

    // "%s" stands for the caption of the button's row ("Copy Delphi").
    std::vector<TextTarget> copyButtons;
    // Each copy button of the main window gets a Name target. Name's empty suffix keeps the
    // pattern "Copy %s" free of a colon.
    for (std::string_view button :
         {"FO_Delphi_Button", "FO_C_Button", "FO_VB_Button", "FO_Java_Button", "FO_Html_Button", "FO_Php_Button",
          "TO_Template_One_Button", "TO_Template_Two_Button", "TO_Template_Three_Button"})
        copyButtons.push_back(Name(kMain, button));
    for (std::string_view button : {"WB_Hex_Button", "WB_Rgb_Button", "WB_Hsl_Button", "WB_Hwb_Button", "WB_Lab_Button",
                                    "WB_Lch_Button", "WB_Oklab_Button", "WB_Oklch_Button", "WB_Name_Button"})
        copyButtons.push_back(Name(kWeb, button));
    // The move empties copyButtons, which is not used after this.
    tables.push_back({"screen reader names", {{"line-12-01", "Copy %s", "", std::move(copyButtons)}}});

    // "line-10-11" also appears in the web colors window, so both Use buttons share one
    // translation.
    tables.push_back({"contrast window",
                      {
                          {"line-11-01", "Text color", ":", {Caption(kContrast, "CT_Text_Label")}},
                          {"line-11-02", "Background", ":", {Caption(kContrast, "CT_Back_Label")}},
                          {"line-11-03", "Last Picked Color", "", {Caption(kContrast, "CT_Picked")}},
                          {"line-11-04", "Custom color", ":", {Caption(kContrast, "CT_List_Label")}},
                          {"line-11-05", "Any color text", ":", {Caption(kContrast, "CT_Paste_Label")}},
                          {"line-10-11", "Use", "", {Caption(kContrast, "CT_Use")}},
                          {"line-11-06", "Normal text looks like this.", "", {Caption(kContrast, "CT_Normal")}},
                          {"line-11-07", "Large text looks like this.", "", {Caption(kContrast, "CT_Large")}},
                          {"line-11-08", "Contrast ratio", ":", {Caption(kContrast, "CT_Ratio_Label")}},
                          {"line-11-09", "AA normal text", ":", {Caption(kContrast, "CT_AaNormal_Label")}},
                          {"line-11-10", "AA large text", ":", {Caption(kContrast, "CT_AaLarge_Label")}},
                          {"line-11-11", "AAA normal text", ":", {Caption(kContrast, "CT_AaaNormal_Label")}},
                          {"line-11-12", "AAA large text", ":", {Caption(kContrast, "CT_AaaLarge_Label")}},
                          {"line-11-13", "Suggestion", ":", {Caption(kContrast, "CT_Suggest_Label")}},
                          {"line-11-14", "Use Suggestion", "", {Caption(kContrast, "CT_Suggest_Use")}},
                          {"line-11-15", "APCA contrast", ":", {Caption(kContrast, "CT_Apca_Label")}},
                          {"line-11-16",
                           "As people with a color-vision deficiency see it",
                           ":",
                           {Caption(kContrast, "CT_Vision_Title")}},
                          {"line-11-17",
                           "Sets the background",
                           "",
                           {Hint(kContrast, "CT_Picked"), Hint(kContrast, "CT_List"), Hint(kContrast, "CT_Paste"),
                            Hint(kContrast, "CT_Use")}},
                          {"line-11-18",
                           "The current color: type or paste any color, then press Enter",
                           "",
                           {Hint(kContrast, "CT_Text")}},
                          {"line-11-19", "Type or paste any color, then press Enter", "", {Hint(kContrast, "CT_Back")}},
                          {"line-00", "Close", "", {Caption(kContrast, "CT_Close")}},
                      }});

    tables.push_back(
        {"vision check window",
         {
             {"line-14-01",
              "Custom colors that people with a color-vision deficiency may take for one another",
              ":",
              {Caption(kVision, "VC_Info")}},
             {"line-14-02", "Vision", "", {Column(kVision, "VC_List", 0)}},
             {"line-14-03", "Colors", "", {Column(kVision, "VC_List", 1)}},
             {"line-14-04", "As seen", "", {Column(kVision, "VC_List", 2)}},
             {"line-14-05", "Distance", "", {Column(kVision, "VC_List", 3)}},
             {"line-14-06", "No pair found: everyone can tell these colors apart.", "", {Caption(kVision, "VC_None")}},
             {"line-00", "Close", "", {Caption(kVision, "VC_Close")}},
         }});

    // All the swatches share row line-07-09 with the picker's history buttons, further down.
    std::vector<TextTarget> swatches;
    for (std::string_view swatch : kMixerSwatches) swatches.push_back(Hint(kMixer, swatch));
    KeyTable mixer{
        "mixer window",
        {
            {"line-17-01", "From", ":", {Caption(kMixer, "MX_From_Label")}},
            {"line-17-02", "To", ":", {Caption(kMixer, "MX_To_Label")}},
            {"line-17-03", "Take Current Color", "", {Caption(kMixer, "MX_From_Take"), Caption(kMixer, "MX_To_Take")}},
            {"line-17-04", "Interpolation space", ":", {Caption(kMixer, "MX_Space_Label")}},
            {"line-17-05", "Hue interpolation", ":", {Caption(kMixer, "MX_Hue_Label")}},
            {"line-17-06", "Mix", ":", {Caption(kMixer, "MX_Amount_Label")}},
            {"line-17-07", "Steps", ":", {Caption(kMixer, "MX_Count_Label")}},
            {"line-17-08", "Copy as CSS Gradient", "", {Caption(kMixer, "MX_Copy")}},
            {"line-17-09", "Scheme of the current color", ":", {Caption(kMixer, "MX_Kind_Label")}},
            {"line-17-10", "Add All to Custom Colors", "", {Caption(kMixer, "MX_Add")}},
            {"line-17-11", "Type or paste any CSS color", "", {Hint(kMixer, "MX_From"), Hint(kMixer, "MX_To")}},
            {"line-17-12", "Share of the second color in the mix", "", {Hint(kMixer, "MX_Amount")}},
            // Every swatch of the window makes its colour the current colour.
            {"line-07-09", "Click To Use This Color", "", std::move(swatches)},
            {"line-00", "Close", "", {Caption(kMixer, "MX_Close")}},
        }};
    // The scheme kinds: the list's entries, and the names of the colours added.
    for (std::size_t i = 0; i < std::size(kSchemeKindKeys); ++i)
        mixer.rows.push_back({kSchemeKindKeys[i],
                              EnglishMessage(kSchemeKindKeys[i]),
                              "",
                              {Item(kMixer, "MX_Kind", static_cast<int>(i))}});
    // The mixer table goes in only after the scheme-kind rows have been appended after Close, one
    // Item target for each index of MX_Kind.
    tables.push_back(std::move(mixer));

    // The last table, so its texts end the controls output of TranslateFrom.
    tables.push_back({"help window",
                      {
                          {"form-15", "Pigmenta Help", "", {Title(kHelp)}},
                          {"line-18-01", "Back", "", {Caption(kHelp, "HL_Back")}},
                          {"line-18-02", "Forward", "", {Caption(kHelp, "HL_Forward")}},
                          {"line-18-03", "Contents", "", {Caption(kHelp, "HL_Contents")}},
                      }});
    // Returned by value to KeyTables, which keeps it for the whole run.
    return tables;
}

// A catalogue or language file that cannot be read, or is no regular file
// (a FIFO would block the start), reads as empty: English.
std::string ReadWholeFile(const std::filesystem::path& file) {
    // Any status other than Read gives an empty string. Parsed empty, it has no keys, so every
    // lookup falls back to English.
    FileContent read = ReadProgramFile(file);
    return read.status == FileContent::Status::Read ? std::move(read.content) : std::string();
}

}  // namespace

// Built on the first call and never changed after it. The addresses of rows and targets therefore
// stay valid for the run, which TranslatedText's row and target pointers need.
const std::vector<KeyTable>& KeyTables() {
    static const std::vector<KeyTable> tables = BuildTables();
    return tables;
}

// ---- catalogue --------------------------------------------------------------------

std::filesystem::path CatalogueFile(const std::filesystem::path& programDir) { return programDir / "languages.ini"; }

namespace {

// A "total" that is not an integer reads as 0; it is capped at kMaxLanguages, and zero or below
// gives an empty list. Names come from "name1" to "nameN" in [list]. A missing one is kept as an
// empty string, so entry n-1 still belongs to language n.
std::vector<std::string> language_names(const ini::Parsed& catalogue) {
    std::int64_t total = 0;
    if (!ini::ParseInteger(catalogue.ReadString("languages", "total", "0"), total)) total = 0;
    total = std::min(total, kMaxLanguages);
    std::vector<std::string> names;
    for (std::int64_t n = 1; n <= total; ++n)
        names.push_back(catalogue.ReadString("list", "name" + std::to_string(n), ""));
    return names;
}

// The base name of language n is entry "lang<n>" in [list]. When that entry is missing, the
// default "1" is returned.
std::string base_name(const ini::Parsed& catalogue, std::int64_t n) {
    return catalogue.ReadString("list", "lang" + std::to_string(n), "1");
}

}  // namespace

// Works on catalogue text already in memory; LoadLanguageNames reads the file and then calls this.
std::vector<std::string> LoadLanguageNamesFrom(std::string_view catalogue) {
    return language_names(ini::Parsed(catalogue));
}

std::vector<std::string> LoadLanguageNames(const std::filesystem::path& programDir) {
    return LoadLanguageNamesFrom(ReadWholeFile(CatalogueFile(programDir)));
}

// A process-wide list that starts empty and stays empty until a caller assigns it.
std::vector<std::string>& LanguageNames() {
    static std::vector<std::string> names;
    return names;
}

// Parses the whole catalogue text for each call.
std::string LanguageBaseNameFrom(std::string_view catalogue, std::int64_t n) {
    return base_name(ini::Parsed(catalogue), n);
}

std::string LanguageBaseName(const std::filesystem::path& programDir, std::int64_t n) {
    return LanguageBaseNameFrom(ReadWholeFile(CatalogueFile(programDir)), n);
}

// Rejects names that are empty, "." or "..", and names that hold "/", "\\", ":", a control
// character or DEL. LanguageFile therefore joins only a single plain name inside langs.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
    });
}

// LC_ALL, LC_MESSAGES and LANG are checked in that order, and the first one that is set and not
// empty decides. Its value is cut at the first '_', '.' or '@' and lowercased: "de_DE.UTF-8" gives
// "de" and "C" gives "c". When none is set the result is empty.
std::string LocaleLanguage(const EnvLookup& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = env(name);
        if (!value || value->empty()) continue;
        std::string lang = value->substr(0, value->find_first_of("_.@"));
        std::transform(lang.begin(), lang.end(), lang.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lang;
    }
    return {};
}

namespace {

// The shipped languages: locale language and base name of the file.
constexpr std::pair<std::string_view, std::string_view> kShipped[] = {
    {"en", "english"}, {"de", "deutsch"}, {"fr", "francais"}, {"es", "espanol"}};

}  // namespace

// The reverse of the kShipped lookup. A base name that is not shipped gives an empty locale.
std::string LocaleOfLanguage(std::string_view baseName) {
    for (const auto& [locale, base] : kShipped)
        if (base == baseName) return std::string(locale);
    return {};
}

// A locale missing from kShipped gives nullopt even when the catalogue lists a language for it.
// Otherwise the answer is the first catalogue number whose base name equals the shipped one,
// searched up to the same capped total that language_names uses.
std::optional<std::int64_t> LanguageForLocale(std::string_view catalogue, std::string_view localeLanguage) {
    const auto shipped = std::find_if(std::begin(kShipped), std::end(kShipped),
                                      [&](const auto& s) { return s.first == localeLanguage; });
    if (shipped == std::end(kShipped)) return std::nullopt;
    const ini::Parsed parsed(catalogue);
    const auto total = static_cast<std::int64_t>(language_names(parsed).size());
    for (std::int64_t n = 1; n <= total; ++n)
        if (base_name(parsed, n) == shipped->second) return n;
    return std::nullopt;
}

// The catalogue is read once. The order is the locale's language, then the English entry, then 1.
// Example: with LANG=fr_FR and francais at lang3 the result is 3; with LANG=ja it is the number of
// english.
std::int64_t FirstStartLanguage(const std::filesystem::path& programDir, const EnvLookup& env) {
    const std::string catalogue = ReadWholeFile(CatalogueFile(programDir));
    if (const auto n = LanguageForLocale(catalogue, LocaleLanguage(env))) return *n;
    return LanguageForLocale(catalogue, "en").value_or(1);
}

// The path is programDir/langs/<base>.mwl. A base name that is not plain gives nullopt instead of
// a path.
std::optional<std::filesystem::path> LanguageFile(const std::filesystem::path& programDir, std::string_view baseName) {
    if (!IsPlainFileName(baseName)) return std::nullopt;
    return programDir / "langs" / (std::string(baseName) + ".mwl");
}

// ---- translation -----------------------------------------------------------------

TLanguageInfo EnglishLanguageInfo() { return {"English", "Varnholt", std::string(maker::kEnglishAuthorEmail)}; }

// Process-wide; it starts as English and PublishLanguage overwrites it.
TLanguageInfo& LanguageInfo() {
    static TLanguageInfo info = EnglishLanguageInfo();
    return info;
}

// Parses the whole file on each call. For many keys, TranslateFrom's single parse is cheaper.
std::string LookUpKey(std::string_view languageFile, std::string_view key, std::string_view english) {
    return ini::ReadStringFrom(languageFile, "translation", key, english);
}

LanguageTexts TranslateFrom(std::string_view languageFile) {
    // Read once: a file of any length costs one pass, not one per text.
    const ini::Parsed file(languageFile);
    const auto lookUp = [&](std::string_view key, std::string_view english) {
        return file.ReadString("translation", key, english);
    };
    LanguageTexts out;
    // Outer to inner: tables, rows, targets. This yields one TranslatedText per target, in the
    // order of the tables.
    for (const auto& table : KeyTables()) {
        for (const auto& row : table.rows) {
            for (const auto& target : row.targets) {
                // A target's own English text and suffix win over the row's when they are set.
                const std::string_view english = target.english.value_or(row.english);
                const std::string_view suffix = target.suffix.value_or(row.suffix);
                // Suffix and prefix are ASCII, so decoding the whole keeps the
                // translation's own encoding decision.
                std::string raw(target.prefix);
                // A key the file lacks gives the English text, so a partial translation leaves
                // only those texts in English.
                raw += lookUp(row.key, english);
                raw += suffix;
                // The pointers lead into the static KeyTables, and TranslatedText keeps them after
                // this call returns.
                out.controls.push_back({&row, &target, DisplayText(raw)});
            }
        }
    }
    // Message keys are read from the same "translation" section as the controls, with their
    // English text as the default.
    for (const auto& m : MessageKeys())
        out.messages.emplace_back(std::string(m.key), DisplayText(lookUp(m.key, m.english)));

    // Each [info] field falls back to the English name, author and email on its own.
    const TLanguageInfo english = EnglishLanguageInfo();
    out.info.Name = DisplayText(file.ReadString("info", "Name", english.Name));
    out.info.Author = DisplayText(file.ReadString("info", "Author", english.Author));
    out.info.Email = DisplayText(file.ReadString("info", "Email", english.Email));
    return out;
}

// A missing or non-plain base name yields empty text, so every text is English. The locale is
// empty when the base name is not a shipped one.
LanguageTexts LoadLanguage(const std::filesystem::path& programDir, std::int64_t n) {
    const std::string base = LanguageBaseName(programDir, n);
    const auto file = LanguageFile(programDir, base);
    LanguageTexts texts = TranslateFrom(file ? ReadWholeFile(*file) : std::string());
    texts.locale = LocaleOfLanguage(base);
    return texts;
}

namespace {

std::vector<TranslatedText>& active_texts() {
    // Starts as the English texts, so ActiveText has an answer before any language is published.
    static std::vector<TranslatedText> texts = TranslateFrom("").controls;
    return texts;
}

}  // namespace

const std::vector<TranslatedText>& ActiveTexts() { return active_texts(); }

// A linear scan that returns the first exact match of window, object and kind. No match gives an
// empty string.
std::string ActiveText(std::string_view window, std::string_view object, TargetKind kind) {
    for (const auto& t : ActiveTexts())
        if (t.target->window == window && t.target->object == object && t.target->kind == kind) return t.text;
    return {};
}

// Messages are reset to English before the new ones are set. A message the new language lacks then
// shows English, not the previous language's text. The controls and the info are replaced whole.
void PublishLanguage(const LanguageTexts& texts) {
    active_texts() = texts.controls;
    auto& messages = MessageTexts();
    messages.ResetToEnglish();
    for (const auto& [key, text] : texts.messages) messages.Set(key, text);
    LanguageInfo() = texts.info;
}

}  // namespace pm
