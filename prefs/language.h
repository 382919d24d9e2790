// The language catalogue (languages.ini), the language files (langs/*.mwl)
// and the key tables that say which text of which window each key sets.
//
// English is built in: a missing catalogue, a missing file and a missing key
// all end in the English text of the keys concerned, never in an error. A key
// that is present with an empty value gives an empty text (plus its suffix).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/user_folders.h"

namespace pm {

// ---- key tables ---------------------------------------------------------------

enum class TargetKind {
    Title,    // the window's title
    Caption,  // the text of a label, button, check box or group box
    Hint,     // the tool tip
    Column,   // the title of one column of a list
    Item,     // one entry of a drop-down list, or the meaning of one list row (column: its index)
    Name,     // what a screen reader calls a control its window shows no text for
};

// One place a translated text goes.
struct TextTarget {
    std::string_view window;  // form name, e.g. "pmx_main"
    std::string_view object;  // objectName of the control; empty for the title
    TargetKind kind = TargetKind::Caption;
    int column = 0;                           // for TargetKind::Column
    std::string_view prefix;                  // fixed text before the translation
    std::optional<std::string_view> english;  // text for a missing key, when not the row's
    std::optional<std::string_view> suffix;   // when not the row's
};

struct KeyRow {
    std::string_view key;      // "line-02-01"
    std::string_view english;  // "Color Edit"
    std::string_view suffix;   // "", ":" or ": "
    std::vector<TextTarget> targets;
};

struct KeyTable {
    std::string_view subject;  // "window titles", "main window", ...
    std::vector<KeyRow> rows;
};

// Every table in order: titles, main window, database tools, name windows,
// internet/picker/about, settings, template preview. The message texts are
// MessageKeys() (prefs/message_texts.h).
const std::vector<KeyTable>& KeyTables();

// The key of the template preview window's title, a form key of its own.
inline constexpr std::string_view kTemplatePreviewTitleKey = "form-09";

// ---- catalogue -------------------------------------------------------------------

// Installed languages beyond this many are not listed: a broken `total`
// must not stall the start-up.
inline constexpr std::int64_t kMaxLanguages = 1000;

std::filesystem::path CatalogueFile(const std::filesystem::path& programDir);

// The names of the installed languages: [languages] total (missing or not a
// number: 0), then [list] name1..name<total> (missing: empty text). Raw bytes.
std::vector<std::string> LoadLanguageNamesFrom(std::string_view catalogue);
std::vector<std::string> LoadLanguageNames(const std::filesystem::path& programDir);

// The process-wide list, filled once while the main window is created.
std::vector<std::string>& LanguageNames();

// The base name of language n: [list] lang<n>, "1" when the file or key is
// missing (n of 0, negative or beyond the catalogue included).
std::string LanguageBaseNameFrom(std::string_view catalogue, std::int64_t n);
std::string LanguageBaseName(const std::filesystem::path& programDir, std::int64_t n);

// True for a name that names a file in the folder itself: not empty, no
// path separator or drive colon, not "." or "..", no control characters.
bool IsPlainFileName(std::string_view name);

// programDir/langs/<base>.mwl; nullopt when the base name is not a plain
// file name, so a catalogue entry can never reach outside the langs folder.
std::optional<std::filesystem::path> LanguageFile(const std::filesystem::path& programDir, std::string_view baseName);

// The language part of the user's locale: LC_ALL, else LC_MESSAGES, else LANG
// (the first one set and not empty), lower case, without territory, code set
// or modifier ("de_AT.UTF-8@euro" gives "de"); empty when none is set.
std::string LocaleLanguage(const EnvLookup& env);

// The catalogue number (1-based) of the shipped language for a locale
// language ("de", "fr", "es"); nullopt for any other, or when the catalogue
// does not list that language.
std::optional<std::int64_t> LanguageForLocale(std::string_view catalogue, std::string_view localeLanguage);

// The locale language of a shipped language's base name ("deutsch" gives
// "de"); empty for any other name.
std::string LocaleOfLanguage(std::string_view baseName);

// The language a first start uses: the user's locale language when it is
// shipped, else the English entry (else 1).
std::int64_t FirstStartLanguage(const std::filesystem::path& programDir, const EnvLookup& env);

// ---- translation -----------------------------------------------------------------

struct TLanguageInfo {
    std::string Name;  // UTF-8 display text
    std::string Author;
    std::string Email;
};

// The built-in English info: "English", "Varnholt" and the maker's address.
TLanguageInfo EnglishLanguageInfo();

// The process-wide info of the active language; set by PublishLanguage.
TLanguageInfo& LanguageInfo();

struct TranslatedText {
    const KeyRow* row = nullptr;
    const TextTarget* target = nullptr;
    std::string text;  // UTF-8 display text, prefix and suffix included
};

struct LanguageTexts {
    std::vector<TranslatedText> controls;                       // one per target of every row
    std::vector<std::pair<std::string, std::string>> messages;  // dialog key, UTF-8 text
    TLanguageInfo info;
    std::string locale;  // "de" for a shipped language (the toolkit's own texts follow it), else empty
};

// The value of [translation] key in a language file's content, raw bytes;
// the English text when the key is missing.
std::string LookUpKey(std::string_view languageFile, std::string_view key, std::string_view english);

// Every text of a language file's content (empty content: all English).
// Bytes that are not valid UTF-8 are read as Windows-1252.
LanguageTexts TranslateFrom(std::string_view languageFile);

// Reads the catalogue and the file of language n afresh and translates it.
// A missing or unreadable file, or a refused base name, gives English.
LanguageTexts LoadLanguage(const std::filesystem::path& programDir, std::int64_t n);

// Puts the control texts into ActiveTexts(), the message texts into
// MessageTexts() and the info into LanguageInfo().
void PublishLanguage(const LanguageTexts& texts);

// The control texts of the active language, one per target of every row:
// the English ones until a language is published. Windows take their texts
// from here when they are built and whenever the language changes.
const std::vector<TranslatedText>& ActiveTexts();

// The active text of the first target that sets `kind` on `object` of
// `window` (object empty for a title); empty when no row sets it.
std::string ActiveText(std::string_view window, std::string_view object, TargetKind kind);

}  // namespace pm
