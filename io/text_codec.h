// The one rule for showing 8-bit text from files: valid UTF-8 is taken as it
// is; anything else is read as Windows-1252 (the older program's code page).
// Files are never re-encoded: callers keep the raw bytes for writing back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pm {

bool IsValidUtf8(std::string_view bytes);

// One code point (at most U+10FFFF) as UTF-8 at the end of `out`.
void AppendUtf8(std::string& out, char32_t cp);

// Input as an error message may quote it, and the one rule for any stored or
// typed text that reaches a terminal: control characters (C0, DEL, and the
// C1 controls U+0080..U+009F) and bytes that are not valid UTF-8 become \xNN
// (a C1 control both bytes of it), the bidirectional overrides and isolates
// U+202A..U+202E and U+2066..U+2069 become \uNNNN, and text longer than
// `limit` characters is cut to its first `limit` followed by "…".
inline constexpr std::size_t kShownInputLimit = 60;
std::string ShownInput(std::string_view bytes, std::size_t limit = kShownInputLimit);

// One field of a text listing: read as DisplayText does, then shown by the
// same rule without a limit, except that tab, line feed, carriage return and the backslash itself are written
// \t, \n, \r and \\: the columns and lines hold, and every escape reads back
// unambiguously.
std::string ShownField(std::string_view bytes);

// Returns UTF-8 text for display.
std::string DisplayText(std::string_view bytes);

// UTF-16 code units as UTF-8, pairs joined; a surrogate without its other
// half becomes U+FFFD. U+0000 is kept: callers that store text drop it.
std::string Utf8FromUtf16(std::u16string_view units);
// Valid UTF-8 as UTF-16 code units (a byte that starts no valid sequence
// becomes U+FFFD).
std::u16string Utf16FromUtf8(std::string_view utf8);

// Length limits count characters as the user sees them: a UTF-8 sequence is
// one character in valid UTF-8, every byte one in 8-bit text.
std::size_t CharacterCount(std::string_view bytes);
// The first `count` characters by the same rule.
std::string_view FirstCharacters(std::string_view bytes, std::size_t count);

// Text as a record keeps it, the rule of every name typed or pasted in the
// windows and every imported name: a line break (CR LF, CR or LF) or a tab
// becomes one blank, any other control character (C0, DEL; the C1 controls
// U+0080..U+009F of UTF-8 text, the five bytes of 8-bit text that
// Windows-1252 leaves unassigned) is dropped, and so is "|" when `dropBars`.
std::string TidyText(std::string_view text, bool dropBars);

// A field's text after an edit, by the rules every text field of the
// windows keeps: TidyText, and beyond `limit` characters (0: no limit) the
// characters just before the caret, the ones typed or pasted last, are cut.
// The caret is a byte offset into the text, before and after.
struct TypedText {
    std::string text;
    std::size_t caret = 0;
};
TypedText TidyTypedText(std::string_view text, std::size_t caret, bool dropBars, std::size_t limit);

}  // namespace pm
