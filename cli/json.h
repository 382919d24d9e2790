// Just enough JSON writing for pmx's --json output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pm::cli {

// A JSON string literal, quotes included. Bytes that are not UTF-8 are read
// as the record files' 8-bit code page, as the window shows them.
std::string JsonString(std::string_view text);

// A decimal text as a JSON number, or null when it is not one ("NAN", "").
// Leading zeros are dropped: "007" is 7.
std::string JsonNumber(std::string_view decimal);

}  // namespace pm::cli
