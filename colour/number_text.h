// Number texts: base conversion, hexadecimal channel pairs, bracketed padding.
#pragma once

#include <string>
#include <string_view>

#include "colour/TCoColor.h"

namespace pm {

// Rewrites a non-negative whole number from one base to another (2..36).
// Letters are digits 10..35 in either case; the result is upper case without
// leading zeros ("0" for zero). Returns exactly "Error" for an empty text, a
// base outside 2..36, a character that is not a digit of the source base, or
// a value above 2^63 - 1.
std::string BaseConvert(std::string_view text, int from_base, int to_base);

// The first three decimal texts of a list as two-digit hexadecimal texts
// ("00".."FF"); values above 255 give more digits and bad texts "Error",
// passed through unchanged.
ColourList RgbDecHex(const ColourList& list);

// A channel text as the conversion fields read it: a decimal integer (digits
// after an optional "-"), clamped to 0..max; any other text (a grey's hue
// "NAN", an empty or hand-damaged field) reads as 0. Every reader of a
// decimal channel but the Use button of the custom colours takes this rule.
int DecimalChannel(std::string_view text, int max);

// "[" + the text padded on the left with zeros to `width` + "]"; never cuts.
std::string FormatZeros(std::string_view text, int width);

}  // namespace pm
