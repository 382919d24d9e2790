/*
 * Builds, writes and reads values of the Json type. Writing walks a value recursively through put,
 * which escapes strings, writes integers exactly, writes doubles always with a fraction or an
 * exponent, and writes non-finite numbers as null. Text that is not valid UTF-8 goes through
 * DisplayText before it is written or parsed. Reading first rewrites hand-made text in strict_text
 * into text the strict parser accepts, then parses it while leaving out values nested deeper than
 * keep_depth.
 */
#include "io/json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "io/hex_text.h"
#include "io/text_codec.h"

namespace pm {

Json JsonInteger(std::string_view decimal) {
    std::int64_t value = 0;
    const char* end = decimal.data() + decimal.size();
    const auto r = std::from_chars(decimal.data(), end, value);
    // Text that is not wholly one decimal int64, such as an empty, overflowing or partly numeric
    // text, gives null.
    if (decimal.empty() || r.ec != std::errc() || r.ptr != end) return nullptr;
    return value;
}

Json JsonNumber(double value) {
    // 2^53 bounds the doubles that hold every integer exactly: 3.0 becomes the integer 3, while
    // 3.5 or 1e300 stays a double.
    if (std::isfinite(value) && std::fabs(value) < 9007199254740992.0 && value == std::trunc(value))
        return static_cast<std::int64_t>(value);
    return value;
}

namespace {

void put_escape(std::string& out, unsigned char c) {
    out += "\\u00";
    AppendHex(out, c, 2);
}

void put_string(std::string& out, const std::string& text) {
    out += '"';
    for (const char ch : IsValidUtf8(text) ? text : DisplayText(text)) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F)
                    put_escape(out, c);
                else
                    out += ch;
        }
    }
    out += '"';
}

void put_double(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    // Should fixed notation not fit in the buffer, the default shortest form is written instead.
    if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    // A whole double such as 1e20 prints as 100000000000000000000 and gets ".0", so it reads back
    // as a floating number.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void put(std::string& out, const Json& v, JsonLayout layout) {
    const char* comma = layout == JsonLayout::Spaced ? ", " : ",";
    const char* colon = layout == JsonLayout::Spaced ? ": " : ":";
    switch (v.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : v.items()) {
                if (!first) out += comma;
                first = false;
                put_string(out, key);
                out += colon;
                put(out, item, layout);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) out += comma;
                put(out, v[i], layout);
            }
            out += ']';
            break;
        }
        case Json::value_t::string: put_string(out, v.get_ref<const std::string&>()); break;
        case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: out += std::to_string(v.get<std::int64_t>()); break;
        case Json::value_t::number_unsigned: out += std::to_string(v.get<std::uint64_t>()); break;
        case Json::value_t::number_float: put_double(out, v.get<double>()); break;
        default: out += "null"; break;
    }
}

// The \uXXXX escape at `at` (the backslash), or -1.
int escape_at(std::string_view s, std::size_t at) {
    // Needs all six characters, the backslash, 'u' and four hexadecimal digits; the result lies in
    // 0..0xFFFF.
    if (at + 6 > s.size() || s[at] != '\\' || s[at + 1] != 'u') return -1;
    unsigned v = 0;
    for (std::size_t k = at + 2; k < at + 6; ++k) {
        const int digit = HexDigitValue(s[k]);
        if (digit < 0) return -1;
        v = v * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<int>(v);
}

void put_unit(std::string& out, unsigned u) {
    out += "\\u";
    AppendHex(out, u, 4);
}

// Hand-made files are read as the program reads text elsewhere: text that is
// not UTF-8 as Windows-1252, a control character inside a string as itself,
// an escaped UTF-16 surrogate without its other half as U+FFFD, an unknown
// escape as the character escaped. The rest is left for the strict parser.
std::string strict_text(std::string_view raw) {
    const std::string text = IsValidUtf8(raw) ? std::string(raw) : DisplayText(raw);
    std::string out;
    out.reserve(text.size());
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Outside a string every character is copied and a quote opens one; an escaped quote
        // inside a string is consumed below together with its backslash, so it never closes the
        // string.
        if (!in_string || c == '"') {
            out += c;
            if (c == '"') in_string = !in_string;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            put_escape(out, static_cast<unsigned char>(c));
            continue;
        }
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char e = text[i + 1];
        if (e == 'u' && escape_at(text, i) >= 0) {
            // A run of escapes is UTF-16: a pair may span two of them.
            std::u16string units;
            // The loop stops at the first character that does not begin an escape; stepping back
            // one leaves i on the last escape's final digit, which the outer loop's increment then
            // passes.
            for (int u; (u = escape_at(text, i)) >= 0; i += 6) units += static_cast<char16_t>(u);
            --i;
            for (std::size_t k = 0; k < units.size(); ++k) {
                const unsigned u = units[k];
                const bool high = u >= 0xD800 && u <= 0xDBFF;
                if (high && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] <= 0xDFFF) {
                    put_unit(out, u);
                    put_unit(out, units[++k]);
                } else {
                    put_unit(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
                }
            }
            continue;
        }
        ++i;
        // The test e != 0 is needed because strchr also finds the terminating null; known escapes
        // are kept, while any other escaped character, such as \q, becomes the character itself.
        if (e != 0 && std::strchr("\"\\/bfnrtu", e)) {
            out += '\\';
            out += e;
        } else if (static_cast<unsigned char>(e) < 0x20) {
            put_escape(out, static_cast<unsigned char>(e));
        } else {
            out += e;
        }
    }
    return out;
}

}  // namespace

std::string JsonDump(const Json& value, JsonLayout layout) {
    std::string out;
    put(out, value, layout);
    return out;
}

void AppendJson(std::string& out, const Json& value, JsonLayout layout) { put(out, value, layout); }

Json JsonParse(std::string_view text, int keep_depth) {
    // For a value nested deeper than keep_depth the callback returns false, so the parser leaves
    // that value out.
    return Json::parse(strict_text(text),
                       [keep_depth](int depth, Json::parse_event_t, Json&) { return depth <= keep_depth; });
}

}  // namespace pm
