// Colour values typed by a user or a script: a format name and its channel
// texts, checked against the ranges of the colour edit fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "colour/TCoColor.h"
#include "colour/colour_math.h"
#include "colour/css_colour.h"

namespace pm {

enum class InputFormat { RgbDec, RgbHex, Hsv, Cmy, Cmyk };

struct FormatInfo {
    InputFormat format;
    std::string_view name;     // as typed by scripts: "rgb", "hex", ...
    std::string_view caption;  // as the windows and pmx show it: "RGB [dec]", ...
    colour::Model model;
    int channels;
    std::array<char, 4> letters;
    std::array<int, 4> maxima;
    bool hexadecimal;
};

// The five formats in the order of the format box.
const std::array<FormatInfo, 5>& Formats();
const FormatInfo* FindFormat(std::string_view name);

struct ColourInput {
    const FormatInfo* info = nullptr;
    std::array<std::int64_t, 4> values{};
};

// Parses a format name and its channel texts. Decimal formats take decimal
// integers; "hex" takes one or two hexadecimal digits per channel in either
// case. Returns an empty string on success, otherwise a one-line reason.
std::string ParseColourInput(std::string_view format, const std::string_view* values, std::size_t count,
                             ColourInput& out);

// The five conversion lists, in the order RGB [dec], RGB [hex], HSV, CMY, CMYK.
using ConversionLists = std::array<ColourList, 5>;

// Converts a parsed colour as the conversion panel does: the typed format's
// list holds the values as typed, the RGB [hex] list comes from the RGB list.
colour::Conversion Convert(const ColourInput& input);
ConversionLists ToConversionLists(const colour::Conversion& conversion);

// The current colour of a conversion as 8 bits, from its RGB [dec] list,
// each channel read by DecimalChannel; a missing one is 0 (a conversion
// always holds three channels 0..255).
css::Rgb8 Rgb8Of(const ConversionLists& lists);

}  // namespace pm
