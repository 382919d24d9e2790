// The INI reader and writer on any bytes: never crash, and a key just
// written reads back as written (blanks and quotes aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "io/ini_file.h"

namespace {

// Fuzz input: content, then after the last NUL "section\x01key\x01value".
void check(bool ok) {
    if (!ok) std::abort();
}

bool plain(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (const char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = all.rfind('\0');
    const std::string_view content = cut == std::string_view::npos ? all : all.substr(0, cut);
    const std::string_view tail = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
    const std::size_t a = tail.find('\x01');
    const std::size_t b = a == std::string_view::npos ? a : tail.find('\x01', a + 1);
    const std::string_view section = tail.substr(0, a);
    const std::string_view key = a == std::string_view::npos ? std::string_view() : tail.substr(a + 1, b - a - 1);
    const std::string_view value = b == std::string_view::npos ? std::string_view() : tail.substr(b + 1);

    const std::string read = pm::ini::ReadStringFrom(content, section, key, "<default>");
    check(read.size() <= 2047 || read == "<default>");
    std::int64_t n = 0;
    (void)pm::ini::ParseInteger(read, n);

    const std::string written = pm::ini::WriteStringTo(content, section, key, value);
    // Writing only ever adds to or rewrites the text around the key.
    check(written.size() + 4096 >= content.size());
    if (plain(section) && plain(key) && value.size() < 2000 &&
        value.find_first_of("\r\n\"' \t") == std::string_view::npos) {
        check(pm::ini::ReadStringFrom(written, section, key, "<default>") == value);
        // Writing the same key again changes nothing.
        check(pm::ini::WriteStringTo(written, section, key, value) == written);
    }
    return 0;
}
