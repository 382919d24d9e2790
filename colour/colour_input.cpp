/*
 * Turns a format name and its channel texts into checked integers, runs them through the colour
 * engine, and renders the result as five lists of texts. The format table drives every step:
 * ParseColourInput takes its counts, digit rules and maxima from a FormatInfo, and Convert takes
 * the model. ToConversionLists derives the hex list from the decimal RGB list. Convert must only
 * run after ParseColourInput has returned an empty string, since it dereferences info.
 */
#include "colour/colour_input.h"

#include <charconv>

#include "colour/number_text.h"
#include "io/hex_text.h"
#include "io/text_codec.h"

namespace pm {

const std::array<FormatInfo, 5>& Formats() {
    // Built once on first use; FindFormat returns pointers into this static array, so they stay
    // valid. For three-channel formats the fourth letter and maximum are 0 and are never read,
    // because count must equal channels.
    static const std::array<FormatInfo, 5> formats{{
        {InputFormat::RgbDec, "rgb", "RGB [dec]", colour::Model::Rgb, 3, {'R', 'G', 'B', 0}, {255, 255, 255, 0}, false},
        {InputFormat::RgbHex, "hex", "RGB [hex]", colour::Model::Rgb, 3, {'R', 'G', 'B', 0}, {255, 255, 255, 0}, true},
        {InputFormat::Hsv, "hsv", "HSV", colour::Model::Hsv, 3, {'H', 'S', 'V', 0}, {360, 100, 255, 0}, false},
        {InputFormat::Cmy, "cmy", "CMY", colour::Model::Cmy, 3, {'C', 'M', 'Y', 0}, {100, 100, 100, 0}, false},
        {InputFormat::Cmyk, "cmyk", "CMYK", colour::Model::Cmyk, 4, {'C', 'M', 'Y', 'K'}, {100, 100, 100, 100}, false},
    }};
    return formats;
}

const FormatInfo* FindFormat(std::string_view name) {
    for (const auto& f : Formats())
        if (f.name == name) return &f;
    return nullptr;
}

namespace {}  // namespace

std::string ParseColourInput(std::string_view format, const std::string_view* values, std::size_t count,
                             ColourInput& out) {
    const FormatInfo* info = FindFormat(format);
    // Names are compared exactly, so "RGB" or "Hex" are unknown.
    if (!info) return "unknown format '" + ShownInput(format) + "' (expected rgb, hex, hsv, cmy or cmyk)";
    if (count != static_cast<std::size_t>(info->channels))
        return std::string(info->name) + " takes " + std::to_string(info->channels) + " values, got " +
               std::to_string(count);
    // out.info is set before the values are checked, so a failed parse can leave out partly
    // filled; only an empty return makes it usable.
    out.info = info;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view v = values[i];
        std::int64_t n = 0;
        if (info->hexadecimal) {
            // At most two hex digits keeps a channel within 0..255, so no maximum check follows:
            // "ff" gives 255 and "F" gives 15.
            if (v.empty() || v.size() > 2)
                return "'" + ShownInput(v) + "' is not a hexadecimal channel (one or two digits)";
            for (char ch : v) {
                const int d = HexDigitValue(ch);
                if (d < 0) return "'" + ShownInput(v) + "' is not a hexadecimal channel (one or two digits)";
                n = n * 16 + d;
            }
        } else {
            // At most nine digits keeps n below 10^9, so the int64 sum cannot overflow. A longer
            // text made only of digits is reported as out of range without being read.
            if (v.empty() || v.size() > 9) {
                if (v.empty()) return "empty value";
                bool digits = true;
                for (char ch : v) digits = digits && ch >= '0' && ch <= '9';
                if (!digits) return "'" + ShownInput(v) + "' is not a decimal integer";
                return std::string(1, info->letters[i]) + " value " + ShownInput(v) + " is out of range 0.." +
                       std::to_string(info->maxima[i]);
            }
            for (char ch : v) {
                // Signs and spaces are rejected, so "-1" and " 5" are not decimal integers.
                if (ch < '0' || ch > '9') return "'" + ShownInput(v) + "' is not a decimal integer";
                n = n * 10 + (ch - '0');
            }
            // For example, hsv "361" for H gives "H value 361 is out of range 0..360".
            if (n > info->maxima[i])
                return std::string(1, info->letters[i]) + " value " + ShownInput(v) + " is out of range 0.." +
                       std::to_string(info->maxima[i]);
        }
        out.values[i] = n;
    }
    return {};
}

// For three-channel formats values[3] stays 0, and convert reads it only for CMYK.
colour::Conversion Convert(const ColourInput& input) { return colour::convert(input.info->model, input.values.data()); }

ConversionLists ToConversionLists(const colour::Conversion& c) {
    ConversionLists lists;
    auto t = [](std::int64_t v) { return std::to_string(v); };
    lists[0] = {t(c.rgb.r), t(c.rgb.g), t(c.rgb.b)};
    // Built from the decimal RGB texts, so lists[0] must be filled first.
    lists[1] = RgbDecHex(lists[0]);
    // A grey's undefined hue is written as the text NAN.
    lists[2] = {c.hsv.hue_undefined ? std::string("NAN") : t(c.hsv.h), t(c.hsv.s), t(c.hsv.v)};
    lists[3] = {t(c.cmy.c), t(c.cmy.m), t(c.cmy.y)};
    lists[4] = {t(c.cmyk.c), t(c.cmyk.m), t(c.cmyk.y), t(c.cmyk.k)};
    return lists;
}

css::Rgb8 Rgb8Of(const ConversionLists& lists) {
    std::uint8_t v[3] = {0, 0, 0};
    // Reads at most three entries; a shorter list leaves the remaining channels 0.
    for (std::size_t i = 0; i < 3 && i < lists[0].size(); ++i)
        v[i] = static_cast<std::uint8_t>(DecimalChannel(lists[0][i], 255));
    return {v[0], v[1], v[2]};
}

}  // namespace pm
