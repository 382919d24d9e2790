// The maker's addresses, kept in one place: build settings (CMake cache
// variables) that the AppStream file uses too. The defaults are documentation
// placeholders (example.com is reserved for that); a release sets real ones.
#pragma once

#include <string_view>

#include "prefs/maker_config.h"

namespace pm::maker {

// Host of the web links of the internet window (plain HTTP, as the links are).
inline constexpr std::string_view kWebHost = PIGMENTA_WEB_HOST;
// Pigmenta's home page and the page for bug reports and support.
inline constexpr std::string_view kHomePageUrl = PIGMENTA_HOMEPAGE_URL;
inline constexpr std::string_view kBugsUrl = PIGMENTA_BUGS_URL;
// Support address of the internet window's mail link.
inline constexpr std::string_view kSupportEmail = PIGMENTA_SUPPORT_EMAIL;
// E-mail shown for the built-in English language.
inline constexpr std::string_view kEnglishAuthorEmail = "varnholt@example.com";

}  // namespace pm::maker
