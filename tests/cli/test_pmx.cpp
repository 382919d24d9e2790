#include "cli/pmx_app.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Result {
    int status;
    std::string out, err;
};

Result pmx(std::vector<std::string> args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = pm::cli::Run(args, in, out, err, "/nonexistent");
    return {status, out.str(), err.str()};
}

TEST(PmxConvert, PrintsTheFiveFormats) {
    const auto r = pmx({"convert", "rgb", "255", "128", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "RGB [dec]: 255 128 0\nRGB [hex]: FF 80 00\nHSV: 30 100 255\nCMY: 0 50 100\nCMYK: 0 50 100 0\n");
    EXPECT_EQ(r.err, "");
}

TEST(PmxConvert, GreyHueIsNanAndHexTakesEitherCase) {
    const auto r = pmx({"convert", "hex", "80", "80", "80"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "RGB [dec]: 128 128 128\nRGB [hex]: 80 80 80\nHSV: NAN 0 128\nCMY: 50 50 50\nCMYK: 0 0 0 50\n");
    EXPECT_EQ(pmx({"convert", "hex", "fF", "a", "0"}).out.substr(0, 21), "RGB [dec]: 255 10 0\nR");
}

TEST(PmxConvert, BadArgumentsExitTwoWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"convert"},
        {"convert", "rgb", "1", "2"},
        {"convert", "rgb", "1", "2", "256"},
        {"convert", "lab", "1", "2", "3"},
        {"--dir"},
        {"--bogus", "convert"},
    };
    for (const auto& args : bad) {
        const auto r = pmx(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_NE(pmx({"convert", "cmyk", "1", "2", "3"}).err.find("cmyk takes 4 values, got 3"), std::string::npos);
}

TEST(PmxConvert, BatchWritesOneLinePerInputLineAndGoesOnAfterBadOnes) {
    const auto r = pmx({"convert", "--batch"},
                       "rgb 255 128 0\n"
                       "hsv\t30  100 255\r\n"
                       "\n"
                       "cmy 10 50 30\n"
                       "rgb 1 2 x\n"
                       "cmyk 0 50 100 20 9\n"
                       "hex ff 0 1");  // no newline at the end
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "255,128,0;FF,80,00;30,100,255;0,50,100;0,50,100,0\n"
              "255,128,0;FF,80,00;30,100,255;0,50,100;0,50,100,0\n"
              "error: empty line\n"
              "230,128,178;E6,80,B2;331,44,230;10,50,30;0,44,22,10\n"
              "error: 'x' is not a decimal integer\n"
              "error: cmyk takes 4 values, got 5\n"
              "255,0,1;FF,00,01;360,100,255;0,100,100;0,100,100,0\n");
}

TEST(PmxConvert, BatchOfGoodLinesExitsZeroAndMatchesSingleConvert) {
    const auto r = pmx({"convert", "--batch"}, "cmyk 0 0 0 100\nhsv 0 0 200\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0,0,0;00,00,00;NAN,0,0;100,100,100;0,0,0,100\n0,0,0;00,00,00;0,0,200;100,100,100;0,0,0,100\n");
}

TEST(PmxConvert, BatchHandlesLinesLongerThanOneReadChunk) {
    std::string input;
    for (int i = 0; i < 20000; ++i) input += "rgb " + std::to_string(i % 256) + " 0 0\n";
    const auto r = pmx({"convert", "--batch"}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 20000);
    EXPECT_EQ(r.out.substr(0, 30), "0,0,0;00,00,00;NAN,0,0;100,100");
}

TEST(PmxHelp, ListsTheCommandsWithExamples) {
    const auto r = pmx({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("convert FORMAT"), std::string::npos);
    EXPECT_NE(r.out.find("e.g. pmx convert rgb 255 128 0"), std::string::npos);
}

}  // namespace
