// The maker's addresses, kept in one place. The defaults are documentation
// placeholders (example.com is reserved for that); a release sets real ones.
#pragma once

#include <string_view>

namespace pm::maker {

// Host of the web links of the internet window (plain HTTP, as the links are).
inline constexpr std::string_view kWebHost = "www.example.com";
// Support address of the internet window's mail link.
inline constexpr std::string_view kSupportEmail = "pigmenta@example.com";
// E-mail shown for the built-in English language.
inline constexpr std::string_view kEnglishAuthorEmail = "varnholt@example.com";

}  // namespace pm::maker
