#include "colour/vision.h"

#include <gtest/gtest.h>

#include <string>

#include "colour/apca.h"

namespace {

using pm::css::Rgb8;
using pm::vision::Type;

Rgb8 parse(const std::string& text) {
    Rgb8 c;
    EXPECT_TRUE(pm::css::Parse(text, c)) << text;
    return c;
}

std::string seen(const char* colour, Type type, double severity) {
    return pm::css::HexOf(pm::vision::Simulate(parse(colour), type, severity));
}

// Rows computed with the published matrices by an independent implementation
// (the tests' Python reference); the full comparison runs as vision_oracle.
TEST(Vision, SimulatesThePublishedMatrices) {
    struct Case {
        const char* colour;
        Type type;
        double severity;
        const char* expected;
    };
    const Case cases[] = {
        {"#3366cc", Type::Protan, 1, "#2872d0"},    {"#3366cc", Type::Deutan, 1, "#0064ca"},
        {"#3366cc", Type::Tritan, 1, "#007e8f"},    {"red", Type::Protan, 1, "#6d5f00"},
        {"red", Type::Deutan, 1, "#a39000"},        {"lime", Type::Tritan, 1, "#00f7d9"},
        {"#3366cc", Type::Deutan, 0.55, "#0b66cb"},  // between two rows of the table
        {"red", Type::Deutan, 0.55, "#bf7a00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seen(c.colour, c.type, c.severity), c.expected)
            << c.colour << " " << pm::vision::KeyOf(c.type) << " " << c.severity;
}

TEST(Vision, SeverityZeroIsNormalVisionAndAchromaIsTheGreyOfTheSameLuminance) {
    for (const char* colour : {"#000", "#fff", "#3366cc", "#ff0000", "#00ff00", "#0000ff", "#010203", "#fefdfc"})
        for (const Type type : pm::vision::kAnomalies) EXPECT_EQ(seen(colour, type, 0), pm::css::HexOf(parse(colour)));
    EXPECT_EQ(seen("#3366cc", Type::Achroma, 1), "#6b6b6b");
    EXPECT_EQ(seen("#3366cc", Type::Achroma, 0), "#6b6b6b");  // severity does not apply
    EXPECT_EQ(seen("white", Type::Achroma, 1), "#ffffff");
    EXPECT_EQ(seen("red", Type::Achroma, 1), "#7f7f7f");
}

TEST(Vision, MatricesInterpolateBetweenTenthsAndClampTheSeverity) {
    const auto low = pm::vision::MatrixOf(Type::Tritan, 0.3), high = pm::vision::MatrixOf(Type::Tritan, 0.4);
    const auto mid = pm::vision::MatrixOf(Type::Tritan, 0.325);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(mid[i][j], 0.75 * low[i][j] + 0.25 * high[i][j], 1e-12);
    EXPECT_EQ(pm::vision::MatrixOf(Type::Protan, 7), pm::vision::MatrixOf(Type::Protan, 1));
    EXPECT_EQ(pm::vision::MatrixOf(Type::Protan, -1), pm::vision::MatrixOf(Type::Protan, 0));
    EXPECT_DOUBLE_EQ(pm::vision::MatrixOf(Type::Protan, 1)[0][0], 0.152286);
}

TEST(Vision, ReadsSeverities) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {{"0", true, 0},     {"1", true, 1},     {"0.5", true, 0.5}, {".25", true, 0.25},
                          {"1.0", true, 1},   {"1.01", false, 0}, {"-0.1", false, 0}, {"", false, 0},
                          {" 0.5", false, 0}, {"0.5x", false, 0}, {"nan", false, 0},  {"1e-1", false, 0},
                          {"+0.5", false, 0}};
    for (const Case& c : cases) {
        const auto v = pm::vision::ParseSeverity(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
        if (v && c.ok) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(Vision, ConfusionsListDistinctPairsThatCollapseUnderSimulation) {
    // #6d5f00 and #a39000 are red as protans and deutans see it; the two
    // blues are alike for everyone, so never listed.
    const std::vector<Rgb8> palette{parse("#ff0000"), parse("#0000ff"), parse("#6d5f00"), parse("#0101fe"),
                                    parse("#a39000")};
    const auto pairs = pm::vision::Confusions(palette);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].type, Type::Protan);
    EXPECT_EQ(pairs[0].first, 0u);
    EXPECT_EQ(pairs[0].second, 2u);
    EXPECT_EQ(pairs[1].type, Type::Deutan);
    EXPECT_EQ(pairs[1].first, 0u);
    EXPECT_EQ(pairs[1].second, 4u);
    for (const auto& p : pairs) {
        EXPECT_LT(p.delta, pm::vision::kConfusableDistance);
        EXPECT_GE(pm::vision::OklabDistance(palette[p.first], palette[p.second]), pm::vision::kConfusableDistance);
    }
    EXPECT_TRUE(pm::vision::Confusions(palette, 0).empty());
    EXPECT_EQ(pm::vision::DeltaText(4.99), "4.9");
    EXPECT_EQ(pm::vision::DeltaText(0), "0.0");
}

// Values of the apca-w3 package 0.1.9; the random comparison runs as apca_oracle.
TEST(Apca, LightnessContrastOfTextOnBackground) {
    struct Case {
        const char *text, *background, *lc;
        std::size_t levels;  // how many of 90, 75, 60, 45, 30, 15 it reaches
    };
    const Case cases[] = {
        {"black", "white", "106.0", 6},  {"white", "black", "-107.9", 6},  {"#888", "white", "63.1", 4},
        {"#3366cc", "white", "76.3", 5}, {"white", "#3366cc", "-81.6", 5}, {"#777", "#787878", "0.0", 0},
        {"#aaa", "#bbb", "0.0", 0},
    };
    for (const Case& c : cases) {
        const double lc = pm::contrast::Apca(parse(c.text), parse(c.background));
        EXPECT_EQ(pm::contrast::ApcaText(lc), c.lc) << c.text << " on " << c.background;
        const std::vector<int> reached = pm::contrast::ApcaLevelsReached(lc);
        EXPECT_EQ(reached, std::vector<int>(pm::contrast::kApcaLevels.end() - static_cast<long>(c.levels),
                                            pm::contrast::kApcaLevels.end()))
            << c.text << " on " << c.background;
    }
    EXPECT_NEAR(pm::contrast::Apca(parse("black"), parse("white")), 106.04067321268862, 1e-9);
}

}  // namespace
