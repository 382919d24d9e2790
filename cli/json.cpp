/*
 * Writes JSON scalars: strings through JsonQuoted, and integer texts as numbers; "", "1.5", "12a"
 * or values beyond int64 give null.
 */
#include "cli/json.h"

#include <charconv>

#include "io/text_codec.h"

namespace pm::cli {

std::string JsonString(std::string_view text) { return JsonQuoted(text); }

std::string JsonNumber(std::string_view decimal) {
    std::int64_t value = 0;
    const char* end = decimal.data() + decimal.size();
    const auto r = std::from_chars(decimal.data(), end, value);
    if (decimal.empty() || r.ec != std::errc() || r.ptr != end) return "null";
    return std::to_string(value);
}

}  // namespace pm::cli
