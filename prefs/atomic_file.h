// Crash-safe replacement of a whole file: the content goes to a temporary file
// in the same folder, is flushed to disk and renamed over the old file, so a
// crash, a kill or a full disk leaves either the old or the new file whole.
#pragma once

#include <filesystem>
#include <string_view>

namespace pm {

// Throws WriteError (prefs/ini_file.h) naming the path when it cannot write.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace pm
