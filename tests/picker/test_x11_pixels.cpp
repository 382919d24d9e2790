/*
 * Checks the X11 pixel helpers that turn raw image bytes into a packed colour and back, across
 * 32-, 24- and 16-bit layouts, both byte orders and swapped masks. Every expectation is written
 * with Rgb, so decoding must give red in the low byte whatever the masks. Round trips run each
 * colour through EncodePixel and then DecodePixel, and Stride is checked against scanline padding.
 */
#include "picker/x11_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using pm::x11::DecodePixel;
using pm::x11::PixelLayout;

// Red fills bits 0 to 7, green 8 to 15 and blue 16 to 23, so Rgb(1, 2, 3) is 0x030201.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

TEST(X11Pixels, Depth24InThirtyTwoBitsBothByteOrders) {
    // 0x00RRGGBB as the server stores it.
    const std::uint8_t lsb[4] = {0x03, 0x02, 0x01, 0x00};
    const std::uint8_t msb[4] = {0x00, 0x01, 0x02, 0x03};
    PixelLayout l;
    EXPECT_EQ(DecodePixel(lsb, l), Rgb(1, 2, 3));
    l.msbFirst = true;
    EXPECT_EQ(DecodePixel(msb, l), Rgb(1, 2, 3));
}

TEST(X11Pixels, SwappedMasksAndSixteenBits) {
    PixelLayout bgr;
    bgr.redMask = 0x0000FF;
    bgr.blueMask = 0xFF0000;
    const std::uint8_t p[4] = {0xFF, 0x00, 0x00, 0x00};
    EXPECT_EQ(DecodePixel(p, bgr), Rgb(255, 0, 0));

    PixelLayout rgb565{16, false, 32, 0xF800, 0x07E0, 0x001F};
    const std::uint8_t white[2] = {0xFF, 0xFF};
    const std::uint8_t green[2] = {0xE0, 0x07};
    const std::uint8_t mid[2] = {0x10, 0x84};  // r 16/31, g 32/63, b 16/31
    EXPECT_EQ(DecodePixel(white, rgb565), Rgb(255, 255, 255));
    EXPECT_EQ(DecodePixel(green, rgb565), Rgb(0, 255, 0));
    // Read least significant byte first, mid is 0x8410: red field 16, green 32, blue 16. Scaling
    // with rounding gives 16*255/31 = 131.6 -> 132 and 32*255/63 = 129.5 -> 130.
    EXPECT_EQ(DecodePixel(mid, rgb565), Rgb(132, 130, 132));
}

TEST(X11Pixels, EncodedPixelsDecodeBackInEveryLayout) {
    const PixelLayout layouts[] = {
        {32, false, 32, 0xFF0000, 0xFF00, 0xFF},
        {32, true, 32, 0xFF0000, 0xFF00, 0xFF},
        {32, false, 32, 0xFF, 0xFF00, 0xFF0000},
        {24, true, 32, 0xFF0000, 0xFF00, 0xFF},
    };
    for (const PixelLayout& l : layouts) {
        for (const std::uint32_t pixel : {Rgb(0, 0, 0), Rgb(1, 2, 3), Rgb(0x80, 0x40, 0xC0), Rgb(255, 255, 255)}) {
            // Filled with 0xAA so a byte the encoder fails to write cannot pass as zero.
            std::uint8_t bytes[4] = {0xAA, 0xAA, 0xAA, 0xAA};
            pm::x11::EncodePixel(pixel, bytes, l);
            EXPECT_EQ(DecodePixel(bytes, l), pixel) << l.bitsPerPixel << " " << l.msbFirst << " " << l.redMask;
        }
    }
    // The server's own bytes for 0x00RRGGBB, least significant first.
    std::uint8_t lsb[4] = {};
    pm::x11::EncodePixel(Rgb(1, 2, 3), lsb, PixelLayout{});
    EXPECT_EQ((std::vector<int>{lsb[0], lsb[1], lsb[2], lsb[3]}), (std::vector<int>{3, 2, 1, 0}));
    // Five and six bits a channel: the nearest step, which decodes to itself.
    const PixelLayout rgb565{16, false, 32, 0xF800, 0x07E0, 0x001F};
    std::uint8_t small[2] = {};
    // Blue 132 maps to the five-bit step 16, which scales back to 132; red 255 maps to 31 and back
    // to 255.
    pm::x11::EncodePixel(Rgb(255, 0, 132), small, rgb565);
    EXPECT_EQ(DecodePixel(small, rgb565), Rgb(255, 0, 132));
}

TEST(X11Pixels, StrideFollowsScanlinePad) {
    PixelLayout l;  // 32 bits a pixel, lines padded to 32 bits
    // 13 pixels of 4 bytes is 52, already a multiple of the 4-byte pad.
    EXPECT_EQ(pm::x11::Stride(l, 13), 52u);
    PixelLayout packed{24, false, 32, 0xFF0000, 0xFF00, 0xFF};
    EXPECT_EQ(pm::x11::Stride(packed, 3), 12u);  // 9 bytes padded to 12
    EXPECT_EQ(pm::x11::Stride(packed, 1), 4u);
}

}  // namespace
