// Template expansion: %-symbols replaced by channels of the current colour.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "colour/colour_input.h"

namespace pm {

class TTemplate {
public:
    // Scans `text` once, left to right: %r %g %b (RGB decimal), %R %G %B (RGB
    // hexadecimal), %h %s %v (HSV), %C %M %Y (CMY), %c %m %y %k (CMYK) become
    // the list items; %% becomes one %; %{hex} ... %{name} become the web
    // forms of the RGB [dec] colour (WebSymbols); any other % stays as it is,
    // so does a %{ without a known name and a closing brace. Inserted text is
    // never scanned again. A missing list item inserts nothing, and so does
    // a web symbol when the RGB list does not hold three channels 0..255.
    static std::string Expand(const ConversionLists& lists, std::string_view text);
};

// One row of the symbol table that feeds both the expansion and the symbol
// window.
struct TemplateSymbol {
    std::string_view symbol;   // "%r"
    std::string_view meaning;  // "RGB Decimal: Red"
    int list;                  // index into ConversionLists
    int item;
};
const std::array<TemplateSymbol, 16>& ColourSymbols();

// The web colour symbols: "%{" + a lower-case name + "}". Before them no
// template could mean anything by "%{", so old templates expand as before.
struct WebSymbol {
    std::string_view symbol;   // "%{hex}"
    std::string_view meaning;  // "Hex: six lower-case digits, no #"
    std::size_t form;          // index into the web forms (css::FormKeys)
};
const std::array<WebSymbol, 9>& WebSymbols();

struct CommonSymbol {
    std::string_view symbol;
    std::string_view meaning;
};
const std::array<CommonSymbol, 14>& CommonSymbols();

}  // namespace pm
