// The file a desktop portal's screenshot answer names. The answer comes from
// another program over the bus, so the picker removes what it names only
// when that is plainly the screenshot the portal just wrote for it.
#pragma once

#include <filesystem>
#include <vector>

namespace pm {

// True when `file` may be removed after reading: an absolute path to a
// regular file (not a symbolic link, nor a link to one) that lies below one
// of `folders` once the links of its folder's path are resolved, and that
// starts as an image file does (PNG, JPEG or WebP). False for anything else,
// a file that cannot be examined included.
bool IsPortalScreenshot(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders);

// Removes `file` when IsPortalScreenshot says so; returns whether it did.
bool RemovePortalScreenshot(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders);

}  // namespace pm
