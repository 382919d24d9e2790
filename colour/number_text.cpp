/*
 * Reads and writes the number texts of the conversion fields. A whole number is moved between
 * bases by way of an unsigned 64-bit value, and RgbDecHex reuses that conversion for channel
 * pairs. DecimalChannel reads a channel leniently, and FormatZeros pads a text inside brackets.
 * The functions keep no state between calls.
 */
#include "colour/number_text.h"

#include <cstdint>

namespace pm {

std::string BaseConvert(std::string_view text, int from_base, int to_base) {
    static const std::string kError = "Error";
    if (text.empty() || from_base < 2 || from_base > 36 || to_base < 2 || to_base > 36) return kError;
    // 2^63 - 1, the largest signed 64-bit value. A sum above it is refused, even though the
    // unsigned accumulator could hold it.
    constexpr std::uint64_t kLimit = 9223372036854775807ULL;
    std::uint64_t value = 0;
    for (char raw : text) {
        unsigned char ch = static_cast<unsigned char>(raw);
        if (ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
        int digit;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (ch >= 'A' && ch <= 'Z')
            digit = ch - 55;
        else
            return kError;
        // A digit must be below the base: "8" in base 8 gives digit 8 > 7 and fails.
        if (digit > from_base - 1) return kError;
        // The value only grows, so checking each prefix against the limit is
        // the same as checking every running sum of digit x base^e.
        if (value > (kLimit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(from_base)) return kError;
        value = value * static_cast<std::uint64_t>(from_base) + static_cast<std::uint64_t>(digit);
    }
    if (value == 0) return "0";
    // 2^63 - 1 written in base 2 needs 63 characters, so 64 is enough for any base.
    char buf[64];
    int pos = 64;
    while (value > 0) {
        const auto rem = static_cast<int>(value % static_cast<std::uint64_t>(to_base));
        value /= static_cast<std::uint64_t>(to_base);
        // Digits come out least significant first, so they fill the buffer from its end.
        buf[--pos] = static_cast<char>(rem < 10 ? '0' + rem : 'A' + rem - 10);
    }
    return std::string(buf + pos, buf + 64);
}

ColourList RgbDecHex(const ColourList& list) {
    ColourList out;
    out.reserve(3);
    // At most three entries are taken, fewer when the list is shorter.
    for (std::size_t i = 0; i < 3 && i < list.size(); ++i) {
        std::string h = BaseConvert(list[i], 10, 16);
        // Only a single digit is padded: "F" becomes "0F", while "100" and "Error" stay as they
        // are.
        if (h.size() == 1) h.insert(h.begin(), '0');
        out.push_back(std::move(h));
    }
    return out;
}

int DecimalChannel(std::string_view text, int max) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return 0;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        // Once beyond max it stays beyond: no overflow, however long.
        if (value <= max) value = value * 10 + (c - '0');
    }
    // The digits are checked before the sign is applied, so "-5" and "-x" both read 0.
    if (negative || max < 0) return 0;
    return value > max ? max : static_cast<int>(value);
}

std::string FormatZeros(std::string_view text, int width) {
    const std::size_t len = text.size();
    // A width at or below the length leaves the text whole: "1234" at width 2 gives "[1234]", and
    // "7" at width 3 gives "[007]".
    const std::size_t w = width > 0 && static_cast<std::size_t>(width) > len ? static_cast<std::size_t>(width) : len;
    std::string out;
    out.reserve(w + 2);
    out.push_back('[');
    out.append(w - len, '0');
    out.append(text);
    out.push_back(']');
    return out;
}

}  // namespace pm
