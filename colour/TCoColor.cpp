#include "colour/TCoColor.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "colour/colour_math.h"

namespace pm {

namespace c = colour;

long double ReadDecimal(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::int64_t whole = 0;
    auto [ptr, ec] = std::from_chars(first, last, whole);
    if (ec == std::errc() && ptr == last) return static_cast<long double>(whole);
    // Not a plain integer: accept a decimal fraction, never a locale's comma.
    long double value = 0;
    auto [fptr, fec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (fec == std::errc() && fptr == last && !text.empty() && std::isfinite(value)) return value;
    throw std::invalid_argument("'" + text + "' is not a valid number");
}

namespace {

c::Ext entry(const ColourList& list, std::size_t i) {
    if (i >= list.size()) throw std::invalid_argument("colour list too short");
    // Integers straight to the engine's type: where that type is emulated,
    // long double is too, and slow.
    const std::string& text = list[i];
    std::int64_t whole = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (ec == std::errc() && ptr == text.data() + text.size()) return c::Ext(whole);
    return c::Ext(ReadDecimal(text));
}

std::string text(std::int64_t v) { return std::to_string(v); }

void append(ColourList& list, const c::Hsv& hsv) {
    list.push_back(hsv.hue_undefined ? std::string("NAN") : text(hsv.h));
    list.push_back(text(hsv.s));
    list.push_back(text(hsv.v));
}
void append(ColourList& list, const c::Rgb& rgb) {
    list.push_back(text(rgb.r));
    list.push_back(text(rgb.g));
    list.push_back(text(rgb.b));
}
void append(ColourList& list, const c::Cmy& cmy) {
    list.push_back(text(cmy.c));
    list.push_back(text(cmy.m));
    list.push_back(text(cmy.y));
}
void append(ColourList& list, const c::Cmyk& cmyk) {
    list.push_back(text(cmyk.c));
    list.push_back(text(cmyk.m));
    list.push_back(text(cmyk.y));
    list.push_back(text(cmyk.k));
}

}  // namespace

void TCoColor::ColorConvert() {
    if (ConvertType < 1 || ConvertType > 4) return;
    const auto model = static_cast<c::Model>(ConvertType);
    const ColourList* lists[] = {&RgbList, &HsvList, &CmyList, &CmykList};
    const ColourList& input = *lists[ConvertType - 1];
    // Every entry is read before anything is appended: a bad text leaves the
    // lists as they were.
    c::Ext in[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < (model == c::Model::Cmyk ? 4u : 3u); ++i) in[i] = entry(input, i);
    // The arithmetic is the engine's; this class only reads and writes texts.
    const c::Conversion out = c::convert_values(model, in);
    if (model != c::Model::Rgb) append(RgbList, out.rgb);
    if (model != c::Model::Hsv) append(HsvList, out.hsv);
    if (model != c::Model::Cmy) append(CmyList, out.cmy);
    if (model != c::Model::Cmyk) append(CmykList, out.cmyk);
}

}  // namespace pm
