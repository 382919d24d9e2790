// The last picks, newest first, in a small text file beside the settings:
// one colour a line as six hexadecimal digits (RRGGBB). Every writer (the
// program and pmx) changes it under one lock and replaces it crash-safely.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "colour/css_colour.h"

namespace pm {

inline constexpr std::size_t kPickHistorySize = 16;

// settings.ini's folder / picks.txt
std::filesystem::path PickHistoryFile(const std::filesystem::path& settingsFile);

// Pixel values (red in the low byte); lines that are not a colour are
// skipped, at most kPickHistorySize are kept. A missing file gives none, as
// does anything but a regular file in its place.
std::vector<std::uint32_t> ParsePickHistory(std::string_view text);
std::vector<std::uint32_t> LoadPickHistory(const std::filesystem::path& file);

// The newest pick as a colour; nothing when no colour has been picked.
std::optional<css::Rgb8> LastPick(const std::filesystem::path& file);

// Puts `pixel` in front (a repeated colour moves to the front rather than
// filling the list twice), drops the oldest beyond kPickHistorySize, and
// returns the new list. Reads and writes under the file's lock shared by
// every writer (LockForChange); throws WriteError (also when its lock cannot
// be made or something else than a regular file is there) or BusyError.
std::vector<std::uint32_t> AddPick(const std::filesystem::path& file, std::uint32_t pixel);

}  // namespace pm
