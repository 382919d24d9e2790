// The translatable texts of the program's messages: the texts and captions of
// its message boxes ("dialog-NN" keys) and the captions of their buttons.
// Every message box takes its caption, text and buttons from here.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

struct MessageKey {
    std::string_view key;      // "dialog-04"
    std::string_view english;  // "Confirm"
};

// The keys in order, with their built-in English texts.
const std::vector<MessageKey>& MessageKeys();

// The captions of the message box buttons.
inline constexpr std::string_view kYesKey = "line-04";
inline constexpr std::string_view kNoKey = "line-05";
inline constexpr std::string_view kOkKey = "line-02";     // the name windows' OK too
inline constexpr std::string_view kCloseKey = "line-00";  // the help window's Close too
// The picker's word when no colour portal answered.
inline constexpr std::string_view kNoPortalKey = "dialog-22";
// The picker's title while a pick runs.
inline constexpr std::string_view kPickerActiveKey = "line-07-21";
// The picker's word when it was to copy a template slot that is empty.
inline constexpr std::string_view kEmptySlotKey = "line-07-19";

// The contrast window's verdicts, its word for no suggestion and for no pick.
inline constexpr std::string_view kPassKey = "line-11-20";
inline constexpr std::string_view kFailKey = "line-11-21";
inline constexpr std::string_view kNoSuggestionKey = "line-11-22";
inline constexpr std::string_view kNoPickKey = "line-11-23";
// The file dialogs of the custom colours panel: captions, and the names of
// the filters (those of the formats are in palette::Formats(), then all
// palette files and all files).
inline constexpr std::string_view kExportCaptionKey = "line-13-01";
inline constexpr std::string_view kImportCaptionKey = "line-13-02";
inline constexpr std::string_view kPaletteFilesKey = "line-13-07";
inline constexpr std::string_view kAllFilesKey = "line-13-08";
// "%s" is the file name.
inline constexpr std::string_view kReplaceFileKey = "line-13-09";
// After an import that skipped custom properties: "%1" is the number of
// colours added, "%2" the number skipped.
inline constexpr std::string_view kImportSkippedKey = "line-13-10";
// After an import of colours with transparency: "%1" is their number.
inline constexpr std::string_view kImportOpaqueKey = "line-13-11";
// The Web Colors window, when the colour it made current had transparency.
inline constexpr std::string_view kWebOpaqueKey = "line-10-21";

// The Mixer window: the scheme kinds in the order of css::SchemeKind (its
// list and the names of the colours it adds), the name of an added step
// ("%1" is its number), and the word for a colour without hue, which pmx
// says too ("%1" is the colour as given, "%2" the scheme kind).
inline constexpr std::string_view kSchemeKindKeys[6] = {"line-17-20", "line-17-21", "line-17-22",
                                                        "line-17-23", "line-17-24", "line-17-25"};
inline constexpr std::string_view kStepNameKey = "line-17-26";
inline constexpr std::string_view kNoHueKey = "line-17-27";

// Normal vision, then protanopia, deuteranopia, tritanopia and achromatopsia,
// in the order of vision::kTypes: the picker's loupe choice, the Contrast
// window's rows and the Vision Check window's list.
inline constexpr std::string_view kVisionNameKeys[5] = {"line-07-13", "line-07-14", "line-07-15", "line-07-16",
                                                        "line-07-17"};

// The built-in English text of a key of MessageKeys(); empty for another key.
std::string_view EnglishMessage(std::string_view key);

class TMessageTexts {
public:
    TMessageTexts();  // starts with the English texts
    // The current text (UTF-8); an unknown key gives an empty text.
    const std::string& Get(std::string_view key) const;
    void Set(std::string_view key, std::string text);
    void ResetToEnglish();

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// The process-wide table.
TMessageTexts& MessageTexts();

// The summary of an import from the process-wide table: the text of
// kImportSkippedKey when properties were skipped, that of kImportOpaqueKey
// (on a line of its own) when colours lost their transparency, with their
// numbers; empty when there is nothing to say.
std::string ImportSummary(std::size_t added, std::size_t skipped, std::size_t translucent = 0);

// The text of `key` from the process-wide table with "%1" and "%2" (their
// first place each) replaced by `first` and `second`.
std::string Filled(std::string_view key, std::string_view first, std::string_view second = {});

}  // namespace pm
