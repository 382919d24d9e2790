// Turning the bytes of an X11 ZPixmap image into the picker's pixel value
// (red in the low byte), for any TrueColor layout the server reports.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace pm::x11 {

struct PixelLayout {
    int bitsPerPixel = 32;  // 8, 16, 24 or 32
    bool msbFirst = false;  // the server's image byte order
    int scanlinePad = 32;   // bits
    std::uint32_t redMask = 0xFF0000u;
    std::uint32_t greenMask = 0x00FF00u;
    std::uint32_t blueMask = 0x0000FFu;
};

// Bytes from one scan line to the next for `width` pixels.
inline std::size_t Stride(const PixelLayout& l, int width) {
    const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(l.bitsPerPixel);
    const std::size_t pad = static_cast<std::size_t>(l.scanlinePad > 0 ? l.scanlinePad : 8);
    return (bits + pad - 1) / pad * pad / 8;
}

// One channel, scaled to 0..255 whatever the width of its mask.
inline std::uint32_t Channel(std::uint32_t raw, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    const std::uint32_t v = (raw & mask) >> shift;
    const std::uint32_t max = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
    if (width == 8) return v;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(v) * 255u + max / 2) / max);
}

// The pixel value of the one pixel at `p`.
inline std::uint32_t DecodePixel(const std::uint8_t* p, const PixelLayout& l) {
    const int bytes = l.bitsPerPixel / 8;
    std::uint32_t raw = 0;
    for (int i = 0; i < bytes && i < 4; ++i) {
        const int shift = l.msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
        raw |= static_cast<std::uint32_t>(p[i]) << shift;
    }
    return Channel(raw, l.redMask) | (Channel(raw, l.greenMask) << 8) | (Channel(raw, l.blueMask) << 16);
}

// Writes one pixel value (red in the low byte) at `p` in the server's layout:
// the inverse of DecodePixel, for drawing into a window of our own.
inline void EncodePixel(std::uint32_t pixel, std::uint8_t* p, const PixelLayout& l) {
    auto put = [](std::uint32_t v8, std::uint32_t mask) -> std::uint32_t {
        if (mask == 0) return 0;
        const int shift = std::countr_zero(mask);
        const int width = std::popcount(mask);
        const std::uint32_t max = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
        const std::uint32_t v = width == 8 ? v8 : static_cast<std::uint32_t>((std::uint64_t{v8} * max + 127u) / 255u);
        return (v << shift) & mask;
    };
    const std::uint32_t raw =
        put(pixel & 0xFF, l.redMask) | put((pixel >> 8) & 0xFF, l.greenMask) | put((pixel >> 16) & 0xFF, l.blueMask);
    const int bytes = l.bitsPerPixel / 8;
    for (int i = 0; i < bytes && i < 4; ++i) {
        const int shift = l.msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
        p[i] = static_cast<std::uint8_t>(raw >> shift);
    }
}

}  // namespace pm::x11
