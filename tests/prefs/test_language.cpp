/*
 * Tests the language layer: building translated texts from a language file's contents, publishing
 * them as the shared message texts, reading the catalogue of languages, opening only plain file
 * names, and picking a first-start language from the locale. TranslateFrom yields controls, each a
 * target (window, object, kind, column) with its text, plus key and text messages and the info
 * block; TextOf and MessageOf search those lists. Functions ending in From work on text held in
 * memory, while their path-taking twins run on a TempDir or on the runtime folder that ships with
 * the program.
 */
#include "prefs/language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "io/ini_file.h"
#include "io/text_codec.h"
#include "prefs/maker.h"
#include "prefs/message_texts.h"
#include "tests/support/temp_dir.h"

namespace {

using pm::TargetKind;

// Returns the first control whose target matches; the column counts only for Column targets. A
// sentinel comes back when nothing matches, so a missing target fails the comparison instead of
// matching an expected empty text.
std::string TextOf(const pm::LanguageTexts& texts, std::string_view window, std::string_view object,
                   TargetKind kind = TargetKind::Caption, int column = 0) {
    for (const auto& t : texts.controls) {
        if (t.target->window == window && t.target->object == object && t.target->kind == kind &&
            (kind != TargetKind::Column || t.target->column == column))
            return t.text;
    }
    return "<no such target>";
}

// Same search over the messages, with its own sentinel.
std::string MessageOf(const pm::LanguageTexts& texts, std::string_view key) {
    for (const auto& [k, text] : texts.messages)
        if (k == key) return text;
    return "<no such key>";
}

// Every key a language file may hold: the table keys and the dialog keys.
std::set<std::string> AllKeys() {
    // A set, so a key used by several rows or places is checked once.
    std::set<std::string> keys;
    for (const auto& table : pm::KeyTables())
        for (const auto& row : table.rows) keys.emplace(row.key);
    for (const auto& m : pm::MessageKeys()) keys.emplace(m.key);
    return keys;
}

struct Expected {
    std::string_view window, object;
    TargetKind kind;
    int column;
    std::string_view text;
};

TEST(LanguageTables, EnglishTextsWithTheirSuffixesWhenNoFileIsThere) {
    // Empty contents stand for no file, so every text is the built-in English plus its target's
    // suffix.
    const auto texts = pm::TranslateFrom("");
    const Expected cases[] = {
        // Colons only where the tables give one; the settings, database and
        // preview labels carry none.
        {"pmx_main", "CE_Format_Name", TargetKind::Caption, 0, "Color Format:"},
        {"pmx_main", "ColorEdit", TargetKind::Caption, 0, "Color Edit: "},
        {"pmx_main", "Palette", TargetKind::Caption, 0, "Custom Colors: "},
        {"pmx_main", "CE_Cmyk_Label", TargetKind::Caption, 0, "Selected Color Format:"},
        {"pmx_main", "TO_Template_Three_Button", TargetKind::Hint, 0, "Copy Output"},
        {"pmx_main", "PB_List", TargetKind::Column, 0, "id"},
        {"pmx_main", "PB_List", TargetKind::Column, 5, "description"},
        {"pmx_settings", "SE_Lang_Total", TargetKind::Caption, 0, "Total Installed Languages"},
        {"pmx_settings", "SE_Lang_Active", TargetKind::Caption, 0, "Active Language"},
        {"pmx_settings", "SE_Lang_Author", TargetKind::Caption, 0, "Author"},
        {"pmx_settings", "SE_Lang_Email", TargetKind::Caption, 0, "Author Email"},
        {"pmx_settings", "SE_Lang_Change", TargetKind::Caption, 0, "Change Language"},
        {"pmx_settings", "ST_Sett", TargetKind::Caption, 0, "Saving Workspace: "},
        {"pmx_settings", "SE_Select", TargetKind::Hint, 0, "Click to Select Language"},
        {"pmx_base", "DS_Templ_Total", TargetKind::Caption, 0, "Total"},
        {"pmx_base", "DS_Color_Next", TargetKind::Caption, 0, "Next Index"},
        {"pmx_base", "DS_Templ", TargetKind::Caption, 0, "Templates: "},
        {"pmx_base", "DS_Close", TargetKind::Caption, 0, "Cancel"},
        {"pmx_custom", "CC_Name_Label", TargetKind::Caption, 0, "Color Name:"},
        {"pmx_tmcustom", "TC_Name_Label", TargetKind::Caption, 0, "Color Name:"},
        {"pmx_net", "IN_Web_Faq", TargetKind::Caption, 0, "F.A.Q.:"},
        {"pmx_about", "Button1", TargetKind::Caption, 0, "Close"},
        {"pmx_picker", "Button1", TargetKind::Caption, 0, "Save"},
        {"pmx_picker", "Button2", TargetKind::Caption, 0, "Cancel"},
        {"pmx_template", "Preview", TargetKind::Caption, 0, "Preview: "},
        {"pmx_template", "PR_Out_Label", TargetKind::Caption, 0, "Preview"},
        {"pmx_template", "PR_Templ_Label", TargetKind::Caption, 0, "Template"},
        {"pmx_template", "EX_List", TargetKind::Column, 1, "name"},
        {"pmx_template", "EX_List", TargetKind::Column, 2, "template"},
        // Titles; the internet window keeps the maker's name in front.
        {"pmx_net", "", TargetKind::Title, 0, "Marlowen On the Internet"},
        {"pmx_template", "", TargetKind::Title, 0, "Template Preview & Save"},
        {"pmx_picker", "", TargetKind::Title, 0, "Color Picker"},
        {"pmx_settings", "", TargetKind::Title, 0, "Settings"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextOf(texts, c.window, c.object, c.kind, c.column), c.text) << c.window << "/" << c.object;

    EXPECT_EQ(MessageOf(texts, "dialog-06"), "Workspace Settings Saved.");
    EXPECT_EQ(MessageOf(texts, "dialog-22"), "No colour portal answered.");
    EXPECT_EQ(MessageOf(texts, "line-04"), "Yes");
    // One message per message key, no more and no fewer.
    EXPECT_EQ(texts.messages.size(), pm::MessageKeys().size());
    EXPECT_EQ(texts.info.Name, "English");
    EXPECT_EQ(texts.info.Author, "Varnholt");
    EXPECT_EQ(texts.info.Email, pm::maker::kEnglishAuthorEmail);
}

// A key shared by two places says the same thing in both: two texts under
// one key would get one translation.
TEST(LanguageTables, OneKeyOneEnglishText) {
    // Keeps the first English text seen for each key; emplace never overwrites, so a later row
    // with the same key is compared against that first text.
    std::map<std::string_view, std::string_view> english;
    const auto check = [&](std::string_view key, std::string_view text) {
        const auto [it, fresh] = english.emplace(key, text);
        EXPECT_TRUE(fresh || it->second == text) << key << ": \"" << it->second << "\" and \"" << text << "\"";
    };
    for (const auto& table : pm::KeyTables())
        for (const auto& row : table.rows) check(row.key, row.english);
    for (const auto& m : pm::MessageKeys()) check(m.key, m.english);
}

TEST(LanguageTables, TheTemplatePreviewTitleKeyIsUsedByNoOtherWindow) {
    // Counts rows holding the preview title key; one row with a single pmx_template target keeps
    // its translation from retitling any other window.
    int uses = 0;
    for (const auto& table : pm::KeyTables())
        for (const auto& row : table.rows)
            if (row.key == pm::kTemplatePreviewTitleKey) {
                ++uses;
                ASSERT_EQ(row.targets.size(), 1u);
                EXPECT_EQ(row.targets[0].window, "pmx_template");
            }
    EXPECT_EQ(uses, 1);
}

TEST(LanguageTranslation, PresentKeysTranslateMissingKeysStayEnglishEmptyKeysEmpty) {
    const std::string file =
        "[translation]\n"
        "line-02-01=Farbe bearbeiten\n"
        "line-02-02=\n"  // present but empty: the group caption becomes ": "
        "LINE-01-23 = Farbformat \n"
        "form-04=im Internet\n"
        "line-09-05=Vorschau\n"
        "line-09-06=Vorlage\n"
        "dialog-06=Arbeitsbereich gespeichert.\n"
        "dialog-07=\n"
        "[info]\n"
        "Name=Deutsch\n"
        "Author=\n";
    const auto texts = pm::TranslateFrom(file);
    EXPECT_EQ(TextOf(texts, "pmx_main", "ColorEdit"), "Farbe bearbeiten: ");
    EXPECT_EQ(TextOf(texts, "pmx_main", "ColorConv"), ": ");
    // The key matches though written in capitals with blanks round the equals sign; the value
    // loses its trailing blank, and this target's suffix is a bare colon.
    EXPECT_EQ(TextOf(texts, "pmx_main", "CE_Format_Name"), "Farbformat:");
    // FormatOut's key is absent, so it keeps the English text with its suffix.
    EXPECT_EQ(TextOf(texts, "pmx_main", "FormatOut"), "Format Output: ");
    // form-04 replaces only the words after the name at the front of the title.
    EXPECT_EQ(TextOf(texts, "pmx_net", "", TargetKind::Title), "Marlowen im Internet");
    // The group takes the suffix, the label beside the preview does not.
    EXPECT_EQ(TextOf(texts, "pmx_template", "Preview"), "Vorschau: ");
    EXPECT_EQ(TextOf(texts, "pmx_template", "PR_Out_Label"), "Vorschau");
    // One key, two places: the label and the name column of the list.
    EXPECT_EQ(TextOf(texts, "pmx_template", "PR_Templ_Label"), "Vorlage");
    EXPECT_EQ(TextOf(texts, "pmx_template", "EX_List", TargetKind::Column, 1), "Vorlage");
    EXPECT_EQ(MessageOf(texts, "dialog-06"), "Arbeitsbereich gespeichert.");
    // A present but empty message stays empty rather than falling back to English, while the
    // absent dialog-04 keeps Confirm.
    EXPECT_EQ(MessageOf(texts, "dialog-07"), "");
    EXPECT_EQ(MessageOf(texts, "dialog-04"), "Confirm");
    EXPECT_EQ(texts.info.Name, "Deutsch");
    // Author is present and empty; Email is absent, so the English maker constant fills it.
    EXPECT_EQ(texts.info.Author, "");
    EXPECT_EQ(texts.info.Email, pm::maker::kEnglishAuthorEmail);
}

TEST(LanguageTranslation, Windows1252BytesAreShownAsTheirCharacters) {
    // The literal is split after \xDF and \xE7 because a following e or a would otherwise extend
    // the hex escape. Each Windows-1252 byte becomes its UTF-8 bytes, 0x80 becoming E2 82 AC, and
    // the suffix is still added.
    const auto texts = pm::TranslateFrom(
        "[translation]\nline-02-05=Eigene Farben f\xFCr \x80\n"
        "dialog-01=Gr\xF6\xDF"
        "e\n[info]\nName=Fran\xE7"
        "ais\n");
    EXPECT_EQ(TextOf(texts, "pmx_main", "Palette"), "Eigene Farben f\xC3\xBCr \xE2\x82\xAC: ");
    EXPECT_EQ(MessageOf(texts, "dialog-01"),
              "Gr\xC3\xB6\xC3\x9F"
              "e");
    EXPECT_EQ(texts.info.Name,
              "Fran\xC3\xA7"
              "ais");
}

TEST(LanguageTranslation, PublishingALaterLanguageLeavesNothingOfTheEarlierOne) {
    // The published texts are shared state: each PublishLanguage replaces them whole, so keys the
    // later file lacks go back to English, and info reverts to English when no [info] section is
    // given. Text already in UTF-8 comes through unchanged.
    pm::PublishLanguage(
        pm::TranslateFrom("[translation]\ndialog-04=Best\xC3\xA4tigen\ndialog-06=Gespeichert.\n"
                          "[info]\nName=Deutsch\n"));
    EXPECT_EQ(pm::MessageTexts().Get("dialog-04"), "Best\xC3\xA4tigen");
    EXPECT_EQ(pm::LanguageInfo().Name, "Deutsch");

    pm::PublishLanguage(pm::TranslateFrom("[translation]\ndialog-06=Enregistr\xC3\xA9.\n"));
    EXPECT_EQ(pm::MessageTexts().Get("dialog-04"), "Confirm");
    EXPECT_EQ(pm::MessageTexts().Get("dialog-06"), "Enregistr\xC3\xA9.");
    EXPECT_EQ(pm::LanguageInfo().Name, "English");

    // Publishing the English texts last leaves the shared state at its defaults.
    pm::PublishLanguage(pm::TranslateFrom(""));
    EXPECT_EQ(pm::MessageTexts().Get("dialog-06"), "Workspace Settings Saved.");
}

TEST(MessageTexts, FilledPutsBothValuesWhereTheTranslationHasThem) {
    const struct {
        const char* text;
        const char* first;
        const char* second;
        const char* want;
    } cases[] = {
        {"'%1' has no hue for a %2 scheme", "#808080", "triadic", "'#808080' has no hue for a triadic scheme"},
        {"%2: %1", "one", "two", "two: one"},  // a language may turn them round
        {"Step %1", "3", "", "Step 3"},
        {"%1 and %2", "%2", "%1", "%2 and %1"},  // values are not read again
        {"%1 %1 %2", "a", "b", "a %1 b"},        // the first place of each
        {"no marks", "a", "b", "no marks"},
    };
    // Set writes into the shared texts, and each case overwrites the same key.
    for (const auto& c : cases) {
        pm::MessageTexts().Set("test-filled", c.text);
        EXPECT_EQ(pm::Filled("test-filled", c.first, c.second), c.want) << c.text;
    }
    // Resetting drops the test key, and Filled on an unknown key gives an empty string;
    // kStepNameKey fills its one mark with the first value.
    pm::MessageTexts().ResetToEnglish();
    EXPECT_EQ(pm::Filled("test-filled", "a", "b"), "");
    EXPECT_EQ(pm::Filled(pm::kStepNameKey, "12"), "Step 12");
}

TEST(LanguageCatalogue, NamesFollowTheTotal) {
    struct Case {
        const char* catalogue;
        std::vector<std::string> names;
    };
    // total must parse as a count: abc and -3 give no names, 2 reads only name1 and name2 though
    // name3 exists, and 0x3 counts as three with the missing name2 left empty. Names come back as
    // stored, so the \xE7 byte is not converted here.
    const Case cases[] = {
        {"", {}},
        {"[languages]\ntotal=abc\n[list]\nname1=Deutsch\n", {}},
        {"[languages]\ntotal=-3\n[list]\nname1=Deutsch\n", {}},
        {"[languages]\ntotal=2\n[list]\nname1=Deutsch\nname2=Fran\xE7"
         "ais\nname3=Espa\xF1ol\n",
         {"Deutsch",
          "Fran\xE7"
          "ais"}},
        {"[languages]\ntotal=0x3\n[list]\nname1=Deutsch\nname3=Espa\xC3\xB1ol\n", {"Deutsch", "", "Espa\xC3\xB1ol"}},
    };
    for (const auto& c : cases) EXPECT_EQ(pm::LoadLanguageNamesFrom(c.catalogue), c.names) << c.catalogue;
}

TEST(LanguageCatalogue, AnAbsurdTotalIsCapped) {
    // A total of 2147483647 is cut to kMaxLanguages entries, of which only name1 has a value in
    // the input.
    const auto names = pm::LoadLanguageNamesFrom("[languages]\ntotal=2147483647\n[list]\nname1=A\n");
    ASSERT_EQ(static_cast<std::int64_t>(names.size()), pm::kMaxLanguages);
    EXPECT_EQ(names.front(), "A");
}

TEST(LanguageCatalogue, BaseNameDefaultsToOne) {
    // Each number reads lang<n> from [list]: an entry present but empty gives an empty name, while
    // zero, a negative number, a number without an entry or an empty catalogue all give 1.
    const std::string catalogue = "[list]\nlang1=deutsch\nlang2=\n";
    EXPECT_EQ(pm::LanguageBaseNameFrom(catalogue, 1), "deutsch");
    EXPECT_EQ(pm::LanguageBaseNameFrom(catalogue, 2), "");
    EXPECT_EQ(pm::LanguageBaseNameFrom(catalogue, 0), "1");
    EXPECT_EQ(pm::LanguageBaseNameFrom(catalogue, -1), "1");
    EXPECT_EQ(pm::LanguageBaseNameFrom(catalogue, 7), "1");
    EXPECT_EQ(pm::LanguageBaseNameFrom("", 1), "1");
}

TEST(LanguageFile, OnlyPlainFileNamesAreOpened) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"deutsch", true}, {"1", true},          {"de.v2", true},       {"..de", true},       {"", false},
        {".", false},      {"..", false},        {"../deutsch", false}, {"a/b", false},       {"a\\b", false},
        {"/etc/x", false}, {"C:deutsch", false}, {"de\nx", false},      {"..\\..\\x", false},
    };
    // ..de is allowed as a name that only starts with dots; empty names, . and .., any slash or
    // backslash, a colon and a newline are refused, and LanguageFile gives a path only when the
    // name is plain.
    for (const auto& c : cases) {
        EXPECT_EQ(pm::IsPlainFileName(c.name), c.plain) << c.name;
        EXPECT_EQ(pm::LanguageFile("/prog", c.name).has_value(), c.plain) << c.name;
    }
    // A plain name maps to <root>/langs/<name>.mwl.
    EXPECT_EQ(*pm::LanguageFile("/prog", "deutsch"), std::filesystem::path("/prog/langs/deutsch.mwl"));
}

TEST(LanguageLoad, ReadsTheCatalogueAndFileAfreshAndRefusesTraversal) {
    pm::test::TempDir dir;
    // Entry 2 points at ../secret, which from langs would reach secret.mwl at the root; entry 3
    // has an empty base name.
    dir.Write("languages.ini",
              "[languages]\ntotal=3\n[list]\nlang1=deutsch\nname1=Deutsch\nlang2=../secret\nname2=Evil\n"
              "lang3=\nname3=Empty\n");
    dir.Write("langs/deutsch.mwl", "[translation]\nline-02-05=Eigene Farben\n");
    dir.Write("secret.mwl", "[translation]\nline-02-05=Gotcha\n");
    dir.Write("langs/1.mwl", "[translation]\nline-02-05=Eins\n");

    EXPECT_EQ(pm::LoadLanguageNames(dir.path()), (std::vector<std::string>{"Deutsch", "Evil", "Empty"}));
    EXPECT_EQ(TextOf(pm::LoadLanguage(dir.path(), 1), "pmx_main", "Palette"), "Eigene Farben: ");
    // Entries 2 and 3 are refused as not plain, so Palette stays English even though secret.mwl
    // exists.
    EXPECT_EQ(TextOf(pm::LoadLanguage(dir.path(), 2), "pmx_main", "Palette"), "Custom Colors: ");
    EXPECT_EQ(TextOf(pm::LoadLanguage(dir.path(), 3), "pmx_main", "Palette"), "Custom Colors: ");
    // A number without an entry uses the base name "1".
    EXPECT_EQ(TextOf(pm::LoadLanguage(dir.path(), 0), "pmx_main", "Palette"), "Eins: ");
    EXPECT_EQ(TextOf(pm::LoadLanguage(dir.path(), 9), "pmx_main", "Palette"), "Eins: ");

    // Nothing is cached: a changed file shows at the next call.
    dir.Write("langs/deutsch.mwl", "[translation]\nline-02-05=Meine Farben\n");
    EXPECT_EQ(TextOf(pm::LoadLanguage(dir.path(), 1), "pmx_main", "Palette"), "Meine Farben: ");
}

TEST(LanguageLoad, NoCatalogueAndNoFolderMeansEnglish) {
    pm::test::TempDir dir;
    EXPECT_TRUE(pm::LoadLanguageNames(dir.path()).empty());
    // With no catalogue the base name is 1, and with no langs/1.mwl the load falls back to
    // English.
    const auto texts = pm::LoadLanguage(dir.path(), 1);
    EXPECT_EQ(TextOf(texts, "pmx_main", "Palette"), "Custom Colors: ");
    EXPECT_EQ(texts.info.Name, "English");
}

// The translations that ship with the program hold every key and their info.
TEST(ShippedLanguages, EveryFileOfTheCatalogueIsCompleteUtf8) {
    const std::filesystem::path runtime = PM_RUNTIME_SOURCE_DIR;
    const auto names = pm::LoadLanguageNames(runtime);
    ASSERT_GE(names.size(), 4u);
    std::ifstream catalogueIn(runtime / "languages.ini", std::ios::binary);
    const std::string catalogue{std::istreambuf_iterator<char>(catalogueIn), std::istreambuf_iterator<char>()};
    int files = 0;
    // n runs from 1, the catalogue's numbering, while names is indexed from 0; the catalogue text
    // is read separately because LanguageBaseNameFrom works on text.
    for (std::size_t n = 1; n <= names.size(); ++n) {
        EXPECT_TRUE(pm::IsValidUtf8(names[n - 1]));
        const auto file = pm::LanguageFile(runtime, pm::LanguageBaseNameFrom(catalogue, static_cast<std::int64_t>(n)));
        ASSERT_TRUE(file.has_value());
        if (!std::filesystem::exists(*file)) {
            // English is built in and needs no file.
            EXPECT_EQ(names[n - 1], "English");
            continue;
        }
        ++files;
        std::ifstream in(*file, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(pm::IsValidUtf8(content)) << *file;
        // Every table and message key must be present and non-empty under [translation]; the
        // <missing> default tells an absent key from an empty one.
        for (const auto& key : AllKeys()) {
            const std::string value = pm::ini::ReadStringFrom(content, "translation", key, "<missing>");
            EXPECT_NE(value, "<missing>") << *file << " lacks " << key;
            EXPECT_FALSE(value.empty()) << *file << " " << key;
        }
        for (const char* key : {"Name", "Author", "Email"})
            EXPECT_FALSE(pm::ini::ReadStringFrom(content, "info", key, "").empty()) << *file << " " << key;
        // The file's own info name must match its catalogue name.
        EXPECT_EQ(pm::TranslateFrom(content).info.Name, names[n - 1]);
    }
    // Of the at least four catalogue entries, exactly three have files; each entry without one
    // must be English.
    EXPECT_EQ(files, 3);
}

}  // namespace

namespace {

pm::EnvLookup LocaleEnv(std::map<std::string, std::string> vars) {
    // The map is moved into the lambda, so the lookup owns its values after LocaleEnv returns; a
    // name not in the map gives nullopt, as an unset variable would.
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(FirstStartLanguage, TakesTheLocaleInItsPrecedence) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    } const cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_CA"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_CA"}, {"LC_ALL", "es_ES@euro"}}, "es"},
        {{{"LC_ALL", ""}, {"LANG", "FR"}}, "fr"},
        {{{"LANG", "C.UTF-8"}}, "c"},
        {{}, ""},
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG, and an empty value is skipped; the language is
    // the lower-cased part before the first _ or ., so FR gives fr and C.UTF-8 gives c.
    for (const auto& c : cases) EXPECT_EQ(pm::LocaleLanguage(LocaleEnv(c.env)), c.language);
}

TEST(FirstStartLanguage, ChoosesTheShippedLanguageElseEnglish) {
    const std::filesystem::path runtime = PM_RUNTIME_SOURCE_DIR;
    struct Case {
        const char* lang;
        const char* base;  // expected base name of the chosen entry
    } const cases[] = {
        {"de_AT.UTF-8", "deutsch"}, {"fr_FR", "francais"},      {"es_MX.UTF-8", "espanol"},
        {"en_GB.UTF-8", "english"}, {"it_IT.UTF-8", "english"}, {"C", "english"},
    };
    for (const auto& c : cases) {
        // Each locale is given only through LANG; the chosen entry number is checked by the base
        // name it maps to in the shipped catalogue. it_IT and C have no shipped language and land
        // on english.
        const auto n = pm::FirstStartLanguage(runtime, LocaleEnv({{"LANG", c.lang}}));
        EXPECT_EQ(pm::LanguageBaseName(runtime, n), c.base) << c.lang;
    }
    // A catalogue without the language, or without English, falls back to 1.
    EXPECT_EQ(pm::LanguageForLocale("[languages]\ntotal=1\n[list]\nlang1=deutsch\n", "fr"), std::nullopt);
    // Entry 1 is x and entry 2 is deutsch, and 2 comes back, so the match follows the entry rather
    // than taking the first one.
    EXPECT_EQ(pm::LanguageForLocale("[languages]\ntotal=2\n[list]\nlang1=x\nlang2=deutsch\n", "de"), 2);
}

}  // namespace
