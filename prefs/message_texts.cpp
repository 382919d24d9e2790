/*
 * Builds the message keys and their English texts once, keeps a process-wide map of current texts
 * that starts in English, and fills the "%1" and "%2" marks of a looked-up text. MessageKeys()
 * feeds EnglishMessage() and ResetToEnglish(). Set() replaces texts one key at a time, and
 * Filled() and ImportSummary() read through MessageTexts(), so they show whatever was set last.
 */
#include "prefs/message_texts.h"

#include <utility>

#include "store/palette.h"

namespace pm {

const std::vector<MessageKey>& MessageKeys() {
    // The lambda runs once, on the first call, and every later call returns the same vector. The
    // order is the fixed dialog and contrast keys, then one filter name per palette format in
    // Formats() order, then the keys below.
    static const std::vector<MessageKey> keys = [] {
        std::vector<MessageKey> k{
            {"dialog-01", "Error"},
            {"dialog-02", "Can't add empty template!"},
            {"dialog-03", "Are you sure that you want to clear current work template?"},
            {"dialog-04", "Confirm"},
            {"dialog-05", "Are you sure that you want to delete selected color?"},
            {"dialog-06", "Workspace Settings Saved."},
            {"dialog-07", "Saving"},
            {"dialog-10", "Are you sure that you want to exit the program?"},
            {"dialog-11", "Are you sure that you want to save the Workspace?"},
            {"dialog-12", "Template Database is Reindexed."},
            {"dialog-13", "Database Tool"},
            {"dialog-14", "Custom Colors Database is Reindexed."},
            {"dialog-15", "Are you sure that you want to clear the database?"},
            {"dialog-16", "Template Database is Empty."},
            {"dialog-17", "Custom Colors Database is Empty."},
            {"dialog-20", "Are you sure that you want to replace selected template?"},
            {"dialog-21", "Are you sure that you want to delete selected template?"},
            {"dialog-30", "Could not read this color"},
            {kPassKey, "Pass"},
            {kFailKey, "Fail"},
            {kNoSuggestionKey, "None at this chroma"},
            {kNoPickKey, "No color has been picked yet."},
            {kExportCaptionKey, "Export Custom Colors"},
            {kImportCaptionKey, "Import Custom Colors"},
        };
        // The palette formats' filter names, from the one table of formats.
        for (const auto& f : palette::Formats()) k.push_back({f.filter_key, f.filter_name});
        // Appended after the format filters, so the palette-files and all-files filter names
        // follow those of the formats, as the header's filter order says.
        k.insert(k.end(),
                 {
                     {kPaletteFilesKey, "Palette Files"},
                     {kAllFilesKey, "All Files"},
                     {kReplaceFileKey, "%s already exists. Do you want to replace it?"},
                     {kImportSkippedKey, "%1 colours added, %2 properties that are not colours skipped"},
                     {kImportOpaqueKey, "Transparency dropped from %1 colours: custom colours are opaque"},
                     {kWebOpaqueKey, "Transparency dropped: the current color is opaque"},
                     {kNoPortalKey, "No colour portal answered."},
                     {kEmptySlotKey, "The template slot is empty: nothing was copied."},
                     {kPickerActiveKey, "Color Picker: Active"},
                     {kVisionNameKeys[0], "Normal vision"},
                     {kVisionNameKeys[1], "Protanopia"},
                     {kVisionNameKeys[2], "Deuteranopia"},
                     {kVisionNameKeys[3], "Tritanopia"},
                     {kVisionNameKeys[4], "Achromatopsia"},
                     {kSchemeKindKeys[0], "Complementary"},
                     {kSchemeKindKeys[1], "Analogous"},
                     {kSchemeKindKeys[2], "Triadic"},
                     {kSchemeKindKeys[3], "Split complementary"},
                     {kSchemeKindKeys[4], "Tetradic"},
                     {kSchemeKindKeys[5], "Monochrome"},
                     {kStepNameKey, "Step %1"},
                     {kNoHueKey, "'%1' is achromatic: it has no hue for a %2 scheme (monochrome gives its greys)"},
                     {kYesKey, "Yes"},
                     {kNoKey, "No"},
                     {kOkKey, "OK"},
                     {kCloseKey, "Close"},
                 });
        return k;
    }();
    return keys;
}

std::string_view EnglishMessage(std::string_view key) {
    // A linear search that returns the first entry with this key, so a key listed twice answers
    // with its earlier text.
    for (const auto& k : MessageKeys())
        if (k.key == key) return k.english;
    return {};
}

TMessageTexts::TMessageTexts() { ResetToEnglish(); }

const std::string& TMessageTexts::Get(std::string_view key) const {
    // A static empty string, so an unknown key can still be answered with a reference that
    // outlives the call.
    static const std::string kEmpty;
    const auto it = texts_.find(key);
    return it == texts_.end() ? kEmpty : it->second;
}

// An unknown key is added rather than refused, and later Get() calls for it return this text.
void TMessageTexts::Set(std::string_view key, std::string text) { texts_[std::string(key)] = std::move(text); }

void TMessageTexts::ResetToEnglish() {
    // Clearing first also drops keys that Set() added beyond MessageKeys(). References earlier
    // returned by Get() no longer refer to stored texts after this.
    texts_.clear();
    // emplace keeps the first of two equal keys, which matches EnglishMessage().
    for (const auto& k : MessageKeys()) texts_.emplace(std::string(k.key), std::string(k.english));
}

TMessageTexts& MessageTexts() {
    static TMessageTexts texts;
    return texts;
}

std::string Filled(std::string_view key, std::string_view first, std::string_view second) {
    std::string text = MessageTexts().Get(key);
    // Both positions are found before any replacement, so a "%2" inside `first` is never filled
    // in. A missing mark stays npos, and put() skips it.
    const std::size_t one = text.find("%1"), two = text.find("%2");
    const auto put = [&](std::size_t at, std::string_view with) {
        if (at != std::string::npos) text.replace(at, 2, with);
    };
    // The later mark first: the earlier one stays where it was found, and
    // no replacement is searched again.
    if (one != std::string::npos && two != std::string::npos && one > two) {
        put(one, first);
        put(two, second);
    } else {
        put(two, second);
        put(one, first);
    }
    return text;
}

std::string ImportSummary(std::size_t added, std::size_t skipped, std::size_t translucent) {
    std::string text;
    // The added count is shown only together with skipped ones: 5 added and 0 skipped gives no
    // first line.
    if (skipped > 0) text = Filled(kImportSkippedKey, std::to_string(added), std::to_string(skipped));
    if (translucent > 0) {
        // The line break is only a separator, so an opaque-only summary has no leading blank line.
        if (!text.empty()) text += '\n';
        text += Filled(kImportOpaqueKey, std::to_string(translucent));
    }
    return text;
}

}  // namespace pm
