/*
 * Decides how stored 8-bit text is read and shown. sequence_length checks each UTF-8 sequence
 * strictly; a text that passes throughout is taken as UTF-8, otherwise every byte is read as
 * Windows-1252 through kHigh. The same check drives character counting, conversion to and from
 * UTF-16, and the escaping in shown before text reaches a terminal. It also drives TidyText's
 * cleaning of typed names, which TidyTypedText applies around a caret under a length limit.
 */
#include "io/text_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "io/hex_text.h"

namespace pm {

namespace {

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 controls
// of the same value, as the system's own conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence at p, 0 when the bytes there are not one.
std::size_t sequence_length(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    if (c < 0x80) return 1;
    int extra;
    std::uint32_t cp;
    std::uint32_t least;
    // Only 0xC2..0xF4 may lead a multi-byte sequence; each accepted lead fixes the count of
    // continuation bytes and the smallest code point that length may encode.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1, cp = c & 0x1F, least = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2, cp = c & 0x0F, least = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3, cp = c & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // Too few bytes left: a lead 0xE2 with only one byte after it gives 0.
    if (end - p <= extra) return 0;
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return static_cast<std::size_t>(extra) + 1;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    // Encodes by size: U+20AC is below 0x10000, so it takes three bytes, 0xE2 0x82 0xAC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const std::size_t n = sequence_length(p, end);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

namespace {

// U+202A..U+202E and U+2066..U+2069 at p (a valid sequence of n bytes): they
// reorder what follows on the screen.
bool is_bidi_control(const unsigned char* p, std::size_t n) {
    if (n != 3 || p[0] != 0xE2) return false;
    // The third byte picks the code point: E2 80 AA is U+202A and E2 81 A6 is U+2066.
    return (p[1] == 0x80 && p[2] >= 0xAA && p[2] <= 0xAE) || (p[1] == 0x81 && p[2] >= 0xA6 && p[2] <= 0xA9);
}

std::string shown(std::string_view bytes, std::size_t limit, bool field) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    std::string out;
    out.reserve(bytes.size() < limit ? bytes.size() + 8 : limit + 8);
    const auto escape = [&](unsigned char c) {
        out += "\\x";
        AppendHex(out, c, 2);
    };
    // count counts shown characters, one per valid sequence or per escaped byte; "…" is added only
    // when count reaches limit with bytes still left, so an input of exactly limit characters gets
    // none.
    for (std::size_t count = 0; p < end; ++count) {
        if (count == limit) {
            out += "\u2026";
            break;
        }
        const std::size_t n = sequence_length(p, end);
        // Tested before the control check, because tab, line feed and carriage return lie below
        // 0x20 and would otherwise become \x escapes.
        if (field && (*p == '\t' || *p == '\n' || *p == '\r' || *p == '\\')) {
            out += '\\';
            out += *p == '\t' ? 't' : *p == '\n' ? 'n' : *p == '\r' ? 'r' : '\\';
            ++p;
        } else if (n == 0 || *p < 0x20 || *p == 0x7F) {
            escape(*p++);
        } else if (n == 2 && p[0] == 0xC2 && p[1] < 0xA0) {
            // C1 controls: a terminal acts on them as on ESC sequences.
            escape(p[0]);
            escape(p[1]);
            p += 2;
        } else if (is_bidi_control(p, n)) {
            const unsigned cp = 0x2000u | (static_cast<unsigned>(p[1] & 0x3F) << 6) | (p[2] & 0x3Fu);
            out += "\\u";
            AppendHex(out, cp, 4);
            p += 3;
        } else {
            out.append(reinterpret_cast<const char*>(p), n);
            p += n;
        }
    }
    return out;
}

}  // namespace

std::string ShownInput(std::string_view bytes, std::size_t limit) { return shown(bytes, limit, false); }

std::string ShownField(std::string_view bytes) {
    // DisplayText first makes the bytes valid UTF-8, so in a field only control and bidi
    // characters are escaped, never stray bytes.
    return shown(DisplayText(bytes), std::numeric_limits<std::size_t>::max(), true);
}

std::string DisplayText(std::string_view bytes) {
    // Valid UTF-8 is returned unchanged; otherwise the whole text is converted byte by byte, so
    // one bad byte makes every byte Windows-1252, including bytes that would have formed UTF-8
    // sequences.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0)
            AppendUtf8(out, kHigh[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view units) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    const auto high = [](std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto low = [](std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t u = units[i];
        // A high surrogate joins the following low one: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = U+1F600.
        if (high(u) && i + 1 < units.size() && low(units[i + 1])) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00u));
        } else if (high(u) || low(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    std::u16string out;
    out.reserve(utf8.size());
    while (p < end) {
        const std::size_t n = sequence_length(p, end);
        if (n == 0) {
            out += u'\uFFFD';
            ++p;
            continue;
        }
        // The lead byte's payload mask shrinks with length: 0x7F >> 2 is 0x1F for two bytes, 0x0F
        // for three, 0x07 for four.
        std::uint32_t cp = n == 1 ? p[0] : p[0] & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) cp = cp << 6 | (p[k] & 0x3F);
        p += n;
        // Above U+FFFF a pair is written: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and
        // 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::size_t CharacterCount(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) return bytes.size();
    std::size_t n = 0;
    for (const char c : bytes)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view FirstCharacters(std::string_view bytes, std::size_t count) {
    if (!IsValidUtf8(bytes)) return bytes.substr(0, count);
    std::size_t seen = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            // Cuts at the lead byte of character count+1, so no sequence is split. With count 0 a
            // non-empty text gives an empty view; with fewer characters than count, the whole text
            // comes back.
            if (seen == count) return bytes.substr(0, i);
            ++seen;
        }
    }
    return bytes;
}

namespace {

// Drops the last `count` characters.
void CutLast(std::string& text, std::size_t count) {
    // count is capped at the character total, so cutting more than there is leaves an empty
    // string.
    const std::size_t keep = CharacterCount(text) - std::min(count, CharacterCount(text));
    text.resize(FirstCharacters(text, keep).size());
}

}  // namespace

std::string TidyText(std::string_view text, bool dropBars) {
    // Decided once for the whole text, so every byte below is judged by the same reading.
    const bool utf8 = IsValidUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n' || c == '\t') {
            // CR LF gives one blank, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else if (u < 0x20 || u == 0x7F || (c == '|' && dropBars)) {
            continue;
        } else if (utf8 && u == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            ++i;  // a C1 control
        } else if (!utf8 && u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] < 0xA0) {
            continue;  // read as Windows-1252, a C1 control too
        } else {
            out += c;
        }
    }
    return out;
}

TypedText TidyTypedText(std::string_view text, std::size_t caret, bool dropBars, std::size_t limit) {
    caret = std::min(caret, text.size());
    // The halves are tidied apart so that the caret stays between them. The caret is then set to
    // the tidied first half's length, since tidying can shorten text.
    std::string before = TidyText(text.substr(0, caret), dropBars);
    std::string after = TidyText(text.substr(caret), dropBars);
    if (limit > 0) {
        const std::size_t n = CharacterCount(before + after);
        if (n > limit) {
            // The excess comes first off the end of the part before the caret, then off the end of
            // the text: limit 10 with 2 characters before and 11 after gives excess 3, cutting
            // both before-characters and the last one after.
            const std::size_t excess = n - limit;
            const std::size_t fromBefore = std::min(excess, CharacterCount(before));
            CutLast(before, fromBefore);
            CutLast(after, excess - fromBefore);
        }
    }
    TypedText out;
    out.caret = before.size();
    out.text = std::move(before) + after;
    return out;
}

}  // namespace pm
