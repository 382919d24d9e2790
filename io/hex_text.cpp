/*
 * Converts between 32-bit values and hexadecimal digits; AppendHex clamps the count to 0..8, the
 * size of its buffer, before PutHex fills it.
 */
#include "io/hex_text.h"

namespace pm {

char* PutHex(char* out, std::uint32_t value, int digits, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // With digits 3 and value 0x1A2, the shifts 8, 4 and 0 give '1', 'a', '2'.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = set[(value >> shift) & 15];
    return out;
}

void AppendHex(std::string& out, std::uint32_t value, int digits, bool upper) {
    char buffer[8];
    out.append(buffer, PutHex(buffer, value, digits < 0 ? 0 : digits > 8 ? 8 : digits, upper));
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace pm
