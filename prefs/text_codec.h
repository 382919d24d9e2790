// The one rule for showing 8-bit text from files: valid UTF-8 is taken as it
// is; anything else is read as Windows-1252 (the older program's code page).
// Files are never re-encoded: callers keep the raw bytes for writing back.
#pragma once

#include <string>
#include <string_view>

namespace pm {

bool IsValidUtf8(std::string_view bytes);

// Returns UTF-8 text for display.
std::string DisplayText(std::string_view bytes);

}  // namespace pm
