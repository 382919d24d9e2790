/*
 * Tests the JSON helpers. JsonDump must print each kind of value in a fixed compact or spaced
 * form, and JsonInteger and JsonNumber turn text and doubles into integer or null values.
 * JsonParse reads lenient hand-made text, rejects malformed text with parse_error, and keeps
 * nesting only down to the given depth.
 */
#include "io/json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

using pm::Json;
using pm::JsonDump;
using pm::JsonLayout;

TEST(JsonDump, PrintsEachKindOfValueAsPmxAlwaysHas) {
    // Whole doubles keep ".0", NaN prints as null, 8-bit text is converted to UTF-8, and object
    // keys keep their insertion order ("z" before "a").
    const struct {
        Json value;
        const char* compact;
    } cases[] = {
        {Json("a\"b\\c\nd\re\tf"), R"("a\"b\\c\nd\re\tf")"},
        // Other controls and DEL as \u00xx, never as \b or \f.
        {Json(std::string("\x01\b\f\x1f\x7f")), R"("\u0001\u0008\u000c\u001f\u007f")"},
        {Json("Gr\xC3\xBCn \xE2\x82\xAC"), "\"Gr\xC3\xBCn \xE2\x82\xAC\""},
        {Json("Gr\xFCn"), "\"Gr\xC3\xBCn\""},  // 8-bit text is read as Windows-1252
        {Json(-42), "-42"},
        {Json(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Json(0.5), "0.5"},
        {Json(3.0), "3.0"},
        {Json(0.0005), "0.0005"},
        {Json(4.5000000000000009), "4.500000000000001"},
        {Json(std::nan("")), "null"},
        {Json(nullptr), "null"},
        {Json(true), "true"},
        {Json::array(), "[]"},
        {Json::object(), "{}"},
        {Json{{"z", 1}, {"a", {1, "x", nullptr}}, {"m", {{"k", false}}}},
         R"({"z":1,"a":[1,"x",null],"m":{"k":false}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonDump(c.value), c.compact) << c.compact;
}

// A distance shown with one decimal keeps that text as a JSON number.
TEST(JsonDump, OneDecimalTextsPrintBackAsTheyRead) {
    // Sweeps 0.0 through 10000.0 in steps of 0.1, so 3 tenths must print as "0.3". ASSERT stops at
    // the first mismatch instead of reporting thousands of failures.
    for (int tenths = 0; tenths <= 100000; ++tenths) {
        char buf[32];
        const double v = tenths / 10.0;
        const std::string text(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1).ptr);
        ASSERT_EQ(JsonDump(Json(v)), text);
    }
}

TEST(JsonDump, SpacedLayoutSeparatesItemsOnOneLine) {
    const Json value{{"id", 1}, {"rgb", {1, 2, 3}}, {"o", {{"a", "b"}, {"c", 2.25}}}};
    EXPECT_EQ(JsonDump(value, JsonLayout::Spaced), R"({"id": 1, "rgb": [1, 2, 3], "o": {"a": "b", "c": 2.25}})");
}

TEST(JsonNumbers, IntegersFromTextAndWholeNumbersAsIntegers) {
    // Leading zeros are accepted. Empty text, fractions, trailing junk and values out of range
    // give null.
    const std::pair<const char*, const char*> integers[] = {{"007", "7"},
                                                            {"-3", "-3"},
                                                            {"NAN", "null"},
                                                            {"", "null"},
                                                            {"1.5", "null"},
                                                            {"12x", "null"},
                                                            {"99999999999999999999", "null"}};
    for (const auto& [text, want] : integers) EXPECT_EQ(JsonDump(pm::JsonInteger(text)), want) << text;

    // Whole values print as integers and -0.0 as 0. 1e20 is too big for an integer, so it stays a
    // double and keeps its ".0".
    const std::pair<double, const char*> numbers[] = {{21.0, "21"},
                                                      {-0.0, "0"},
                                                      {4.5, "4.5"},
                                                      {-7.25, "-7.25"},
                                                      {1e20, "100000000000000000000.0"},
                                                      {std::numeric_limits<double>::infinity(), "null"}};
    for (const auto& [v, want] : numbers) EXPECT_EQ(JsonDump(pm::JsonNumber(v)), want) << v;
}

TEST(JsonParse, ReadsHandMadeTextAsTheProgramReadsText) {
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {"[\"tab\there\"]", "tab\there"},                               // a raw control character
        {R"(["x\ud800"])", "x\xEF\xBF\xBD"},                            // lone high surrogate
        {R"(["\udc00\ud83d\ude00"])", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},  // lone low, then a pair
        {R"(["\ud800\u0042"])",
         "\xEF\xBF\xBD"
         "B"},
        {R"(["\q\/"])", "q/"},             // an unknown escape
        {"[\"Gr\xFCn\"]", "Gr\xC3\xBCn"},  // not UTF-8: Windows-1252
        {R"( [ "a\"b" ] )", "a\"b"},
    };
    for (const auto& c : cases) {
        // The depth of 4 is enough for the single string inside the array.
        const Json j = pm::JsonParse(c.text, 4);
        ASSERT_TRUE(j.is_array() && j.size() == 1 && j[0].is_string()) << c.text;
        EXPECT_EQ(j[0].get<std::string>(), c.name) << c.text;
    }
    for (const std::string bad : {"[1] x", "[1,]", "[\"\\u12\"]", "{\"a\" 1}", "[01]", "", "[\"open"})
        EXPECT_THROW(pm::JsonParse(bad, 4), Json::parse_error) << bad;
}

TEST(JsonParse, DropsWhatIsNestedDeeperThanKept) {
    // With a depth of 2, a container found one level deeper is kept but emptied. Here [3,[4]]
    // becomes [] and {"b":1} becomes {}.
    EXPECT_EQ(JsonDump(pm::JsonParse(R"([1, [2, [3, [4]]], {"a": {"b": 1}}])", 2)), R"([1,[2,[]],{"a":{}}])");
    // Deep nesting costs neither stack nor memory.
    const std::size_t deep = 200000;
    // With a depth of 1, the 200000-deep array collapses to an empty one, so its depth costs
    // nothing.
    const Json j = pm::JsonParse("[0," + std::string(deep, '[') + std::string(deep, ']') + "]", 1);
    EXPECT_EQ(JsonDump(j), "[0,[]]");
}

}  // namespace
