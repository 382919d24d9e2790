// JSON documents, read and written with nlohmann-json. Objects keep their keys
// in the order they were added, so every document prints in a fixed order.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace pm {

using Json = nlohmann::ordered_json;

// A decimal integer text as a JSON integer ("007" is 7), null when the text
// is not one ("NAN", "", "1.5", or beyond 64 bits).
Json JsonInteger(std::string_view decimal);

// A number as a JSON value: a whole number (below 2^53 in size) is an
// integer, anything else a double; NaN and the infinities print as null.
Json JsonNumber(double value);

enum class JsonLayout {
    Compact,  // {"a":1,"b":[1,2]}
    Spaced,   // {"a": 1, "b": [1, 2]}
};

// The value as one line of text. Strings are read as DisplayText does (UTF-8,
// else Windows-1252) and escape '"', '\\', line feed, carriage return and tab
// by letter, every other control character and DEL as \u00xx. An integer
// prints in decimal; a double in its shortest fixed form that reads back,
// with ".0" when that has no point.
std::string JsonDump(const Json& value, JsonLayout layout = JsonLayout::Compact);
// The same text, appended to `out`.
void AppendJson(std::string& out, const Json& value, JsonLayout layout = JsonLayout::Compact);

// Parses a JSON text strictly (RFC 8259, nothing after the value). Values
// nested deeper than `keep_depth` (the outermost value is depth 0) are
// dropped while parsing, so a deeply nested file costs no memory. Throws
// Json::parse_error (a std::exception) on text that is not JSON.
Json JsonParse(std::string_view text, int keep_depth);

}  // namespace pm
