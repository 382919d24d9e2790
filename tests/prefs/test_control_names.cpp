/*
 * Checks how controls get names: LabelFor picks which label box names a control box,
 * NameFromCaption trims a caption into a name, and FillName puts a row caption into a pattern.
 * Judged by the cases, a Box reads as left, top, width, height.
 */
#include "prefs/control_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using pm::names::Box;

struct PlaceCase {
    const char* what;
    Box control;
    std::vector<Box> labels;
    // Index into labels of the expected label, or nullopt when none qualifies.
    std::optional<std::size_t> label;
};

TEST(ControlNames, TheLabelLeftOnTheRowElseJustAbove) {
    // In the second case both labels sit left on the row; the one ending at 110 is nearer the
    // field at 120, so index 1 wins.
    const PlaceCase cases[] = {
        // An output field and its caption, with a second row below.
        {"left on the row", {120, 18, 121, 21}, {{8, 18, 108, 21}, {8, 40, 108, 21}}, 0},
        {"the nearest of two on the row", {120, 18, 121, 21}, {{8, 18, 50, 21}, {60, 18, 50, 21}}, 1},
        // A channel field under its letter, beside the next field's letter.
        {"just above", {27, 44, 41, 21}, {{27, 20, 41, 20}, {119, 20, 41, 20}}, 0},
        {"the row wins over above", {90, 154, 71, 20}, {{90, 130, 71, 20}, {8, 154, 80, 20}}, 1},
        {"a label right of the field is none", {8, 18, 100, 21}, {{120, 18, 50, 21}}, std::nullopt},
        {"another row is none", {120, 60, 121, 21}, {{8, 18, 108, 21}}, std::nullopt},
        {"too far above is none", {27, 60, 41, 21}, {{27, 20, 41, 20}}, std::nullopt},
        {"above but beside is none", {27, 44, 41, 21}, {{60, 20, 41, 20}}, std::nullopt},
        {"overlapping the field is none", {27, 44, 41, 21}, {{27, 40, 41, 20}}, std::nullopt},
        {"no labels", {27, 44, 41, 21}, {}, std::nullopt},
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(pm::names::LabelFor(c.control, c.labels), c.label) << c.what;
}

TEST(ControlNames, CaptionsLoseBlanksColonAndMnemonics) {
    // With mnemonic set, a single & is dropped and && becomes &; without it the ampersands stay.
    // Only trailing blanks and a trailing colon go, so Ratio: 4:5 is kept whole.
    const struct {
        const char* caption;
        bool mnemonic;
        const char* name;
    } cases[] = {
        {"Color Edit: ", false, "Color Edit"},
        {"R:", false, "R"},
        {"HTML / CSS:", false, "HTML / CSS"},
        {"Ratio: 4:5", false, "Ratio: 4:5"},
        {"  ", false, ""},
        {"Name && Art:", true, "Name & Art"},
        {"&Save", true, "Save"},
        {"Name && Art:", false, "Name && Art"},
    };
    for (const auto& c : cases) EXPECT_EQ(pm::names::NameFromCaption(c.caption, c.mnemonic), c.name) << c.caption;
}

TEST(ControlNames, PatternsTakeTheRowCaption) {
    EXPECT_EQ(pm::names::FillName("Copy %s", "Delphi"), "Copy Delphi");
    EXPECT_EQ(pm::names::FillName("%s kopieren", "Vorlagenplatz 2"), "Vorlagenplatz 2 kopieren");
    EXPECT_EQ(pm::names::FillName("Template", "Delphi"), "Template");
    // With an empty caption the trailing blank is dropped too, leaving Copy.
    EXPECT_EQ(pm::names::FillName("Copy %s", ""), "Copy");
}

}  // namespace
