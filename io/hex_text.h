// Hexadecimal digits, both ways: every hexadecimal text the program writes
// or reads digit by digit goes through here.
#pragma once

#include <cstdint>
#include <string>

namespace pm {

// The last `digits` (0..8) hexadecimal digits of `value`, most significant
// first, in lower case unless `upper`: written at `out` (returning the end
// of what was written), or appended to `out`.
char* PutHex(char* out, std::uint32_t value, int digits, bool upper = false);
void AppendHex(std::string& out, std::uint32_t value, int digits, bool upper = false);

// The value of a hexadecimal digit in either case; -1 for any other character.
int HexDigitValue(char c);

}  // namespace pm
