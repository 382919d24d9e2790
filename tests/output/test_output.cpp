/*
 * Tests template expansion, which replaces %-symbols with items from five conversion lists,
 * together with the symbol tables and the six code notations. kRed holds the lists for red in this
 * order: decimal RGB, hex RGB, HSV, a three-item CMY list and four-item CMYK.
 */
#include "output/TTemplate.h"

#include <gtest/gtest.h>

#include "colour/css_colour.h"
#include "output/notations.h"

namespace {

using pm::ConversionLists;
using pm::TTemplate;

const ConversionLists kRed = {
    {{"255", "0", "0"}, {"FF", "00", "00"}, {"0", "100", "255"}, {"0", "100", "100"}, {"0", "100", "100", "0"}}};

// One pass from left to right: "%%" gives '%' and the character after it is not joined to a
// symbol, so "%%%r" is '%' then 255. Unknown symbols and a trailing lone '%' stay as typed, so
// "%%%" gives "%%".
TEST(Expand, ScansOnceLeftToRight) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"#%R%G%B", "#FF0000"},
        {"rgb(%r, %g, %b)", "rgb(255, 0, 0)"},
        {"$00%B%G%R", "$000000FF"},
        {"hsv(%h, %s%%, %v)", "hsv(0, 100%, 255)"},
        {"%C/%M/%Y and %c/%m/%y/%k", "0/100/100 and 0/100/100/0"},
        {"100%%", "100%"},
        {"%%r", "%r"},
        {"%%%r", "%255"},
        {"%x%r", "%x255"},
        {"%H %S %V %K", "%H %S %V %K"},
        {"%r%", "255%"},
        {"%", "%"},
        {"", ""},
        {"no symbols at all | \xE9", "no symbols at all | \xE9"},
        {"%%%%", "%%"},
        {"%%%", "%%"},
    };
    for (const auto& c : cases) EXPECT_EQ(TTemplate::Expand(kRed, c.text), c.expected) << c.text;
}

TEST(Expand, InsertedTextIsNeverScannedAgainAndGreyHueIsNan) {
    const ConversionLists grey = {
        {{"128", "128", "128"}, {"80", "80", "80"}, {"NAN", "0", "128"}, {"50", "50", "50"}, {"0", "0", "0", "50"}}};
    // A grey has no hue, and the hue item "NAN" is inserted as it stands.
    EXPECT_EQ(TTemplate::Expand(grey, "%h/%s/%R"), "NAN/0/80");
    ConversionLists tricky = kRed;
    tricky[0][0] = "%g";
    // Inserted text is not scanned again, so the "%g" placed in red stays literal.
    EXPECT_EQ(TTemplate::Expand(tricky, "%r"), "%g");
}

TEST(Expand, ShortListsInsertNothing) {
    ConversionLists lists = kRed;
    lists[4] = {"1", "2"};
    lists[2].clear();
    // The CMYK list has only two items, so %y and %k insert nothing, and an empty HSV list leaves
    // %h empty; with no lists at all only "%%" still turns into '%'.
    EXPECT_EQ(TTemplate::Expand(lists, "[%c%m%y%k][%h]%r"), "[12][]255");
    EXPECT_EQ(TTemplate::Expand(ConversionLists{}, "a%rb%%"), "ab%");
}

TEST(Expand, WebSymbolsInsertTheWebFormsOfTheRgbList) {
    const std::pair<std::string, std::string> cases[] = {
        {"#%{hex};", "#ff0000;"},
        {"color: %{rgb} /* %{name} */", "color: rgb(255 0 0) /* red */"},
        {"%{hsl}%{hwb}", "hsl(0 100% 50%)hwb(0 0% 0%)"},
        // Anything else after %{ stays as typed, as it always did.
        {"%{HEX} %{hex %{} %{foo}", "%{HEX} %{hex %{} %{foo}"},
        {"%%{hex}", "%{hex}"},
        {"%{%r}", "%{255}"},
        {"%{hex}%{hex", "ff0000%{hex"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TTemplate::Expand(kRed, text), expected) << text;
    const auto forms = pm::css::FormsOf({255, 0, 0});
    for (const auto& s : pm::WebSymbols()) {
        // Form 0 is the hex form, whose leading '#' is dropped so templates write it themselves,
        // as "#%{hex};" does.
        const std::string want = s.form == 0 ? forms[0].substr(1) : forms[s.form];
        EXPECT_EQ(TTemplate::Expand(kRed, std::string(s.symbol)), want) << s.symbol;
        EXPECT_EQ(s.symbol, "%{" + std::string(pm::css::FormKeys()[s.form]) + "}");
    }
    ConversionLists bad = kRed;
    // 256 is out of range for web forms, so %{hex} inserts nothing while %r still inserts the raw
    // "256".
    bad[0] = {"256", "0", "0"};
    EXPECT_EQ(TTemplate::Expand(bad, "[%{hex}]%r"), "[]256");
}

TEST(Symbols, OneTableFeedsExpansionAndTheWindow) {
    const auto& colour = pm::ColourSymbols();
    EXPECT_EQ(colour[0].symbol, "%r");
    EXPECT_EQ(colour[0].meaning, "RGB Decimal: Red");
    EXPECT_EQ(colour[15].symbol, "%k");
    EXPECT_EQ(colour[15].meaning, "CMYK: Black");
    for (const auto& s : colour) {
        ConversionLists lists{};
        // Only the symbol's own item is "X" and the other items of its list are empty, so the
        // output shows each symbol reads its own list and item.
        lists[static_cast<std::size_t>(s.list)].assign(4, "");
        lists[static_cast<std::size_t>(s.list)][static_cast<std::size_t>(s.item)] = "X";
        EXPECT_EQ(TTemplate::Expand(lists, std::string(s.symbol)), "X") << s.symbol;
    }
    const auto& common = pm::CommonSymbols();
    EXPECT_EQ(common[0].symbol, "%%");
    EXPECT_EQ(common[5].symbol, "\"");
    EXPECT_EQ(common[5].meaning, "Quotation Mark");
    EXPECT_EQ(common[13].meaning, "Semicolon");
}

TEST(Notations, SixTextsInTheirChannelOrders) {
    struct Case {
        std::string rr, gg, bb;
        int r, g, b;
        std::array<std::string, 6> texts;
    } cases[] = {
        {"00", "00", "00", 0, 0, 0, {"$00000000", "0x00000000", "&H00000000&", "0x000000", "#000000", "0,0,0"}},
        {"FF",
         "FF",
         "FF",
         255,
         255,
         255,
         {"$00FFFFFF", "0x00FFFFFF", "&H00FFFFFF&", "0xFFFFFF", "#FFFFFF", "255,255,255"}},
        {"12", "34", "56", 18, 52, 86, {"$00563412", "0x00563412", "&H00563412&", "0x123456", "#123456", "18,52,86"}},
        {"FF", "80", "00", 255, 128, 0, {"$000080FF", "0x000080FF", "&H000080FF&", "0xFF8000", "#FF8000", "255,128,0"}},
    };
    const std::array<std::string_view, 6> captions = {
        "Delphi:", "C / C++:", "Visual Basic:", "Java:", "HTML / CSS:", "PHP / GD:"};
    for (const auto& c : cases) {
        // The first three texts put the channels in blue, green, red order after "00" (12, 34, 56
        // gives 563412); Java and HTML keep red, green, blue order, and PHP uses decimal.
        const auto n = pm::Notations(c.rr, c.gg, c.bb, c.r, c.g, c.b);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(n[i].caption, captions[i]);
            EXPECT_EQ(n[i].text, c.texts[i]);
        }
    }
}

}  // namespace
