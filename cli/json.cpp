#include "cli/json.h"

#include <charconv>

#include "prefs/text_codec.h"

namespace pm::cli {

std::string JsonString(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::string utf8 = DisplayText(text);
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += kDigits[c >> 4];
                out += kDigits[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(std::string_view decimal) {
    std::int64_t value = 0;
    const char* end = decimal.data() + decimal.size();
    const auto r = std::from_chars(decimal.data(), end, value);
    if (decimal.empty() || r.ec != std::errc() || r.ptr != end) return "null";
    return std::to_string(value);
}

}  // namespace pm::cli
