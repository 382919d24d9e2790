// The x87 80-bit extended format (64-bit significand, every operation rounded
// to nearest, ties to even) in software, for CPUs whose long double is not
// that format (AArch64, where it is 128-bit, or MSVC, where it is a double).
// The engine's results hang on the last bit of each step, so the emulation
// must round exactly as the x87 unit does.
//
// Finite numbers only: the engine never divides by zero and its values stay
// far inside the exponent range of a double, so infinities, NaNs and
// subnormals are left out.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace pm::colour {

class SoftExtended {
public:
    __extension__ typedef unsigned __int128 Wide;

    constexpr SoftExtended() = default;
    constexpr SoftExtended(int v) : SoftExtended(static_cast<std::int64_t>(v)) {}
    constexpr SoftExtended(std::int64_t v) {
        if (v == 0) return;
        neg_ = v < 0;
        const std::uint64_t mag = neg_ ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        const int lz = std::countl_zero(mag);
        sig_ = mag << lz;
        exp_ = -lz;
    }
    // Nearest value, ties to even (exact where long double is the x87 type).
    explicit SoftExtended(long double x);
    explicit operator long double() const {
        const long double mag = std::ldexp(static_cast<long double>(sig_), exp_);
        return neg_ ? -mag : mag;
    }
    // Trunc: drops the fraction.
    explicit constexpr operator std::int64_t() const {
        if (sig_ == 0 || exp_ <= -64) return 0;
        if (exp_ >= 0) return INT64_MIN;  // beyond int64, as the x87 answers
        const auto whole = static_cast<std::int64_t>(sig_ >> -exp_);
        return neg_ ? -whole : whole;
    }

    // ±significand × 2^exponent, normalised (exact: the significand has 64 bits).
    static constexpr SoftExtended from_parts(bool negative, std::uint64_t significand, int exponent) {
        SoftExtended x;
        if (significand == 0) {
            x.neg_ = negative;
            return x;
        }
        const int lz = std::countl_zero(significand);
        x.neg_ = negative;
        x.sig_ = significand << lz;
        x.exp_ = exponent - lz;
        return x;
    }
    constexpr bool negative() const { return neg_; }
    // The normalised significand (top bit set) and its exponent; 0 for zero.
    constexpr std::uint64_t significand() const { return sig_; }
    constexpr int exponent() const { return exp_; }

    // ±wide × 2^unit rounded to `bits` significant bits, ties to even.
    static constexpr SoftExtended rounded(bool negative, Wide wide, int unit, int bits) {
        SoftExtended x;
        x.neg_ = negative;
        if (wide == 0) return x;
        const auto hi = static_cast<std::uint64_t>(wide >> 64);
        const int top = hi ? 127 - std::countl_zero(hi) : 63 - std::countl_zero(static_cast<std::uint64_t>(wide));
        int drop = top + 1 - bits;
        Wide kept;
        if (drop <= 0) {
            kept = wide << -drop;
        } else {
            kept = wide >> drop;
            const Wide rest = wide & ((Wide(1) << drop) - 1);
            const Wide half = Wide(1) << (drop - 1);
            if (rest > half || (rest == half && (kept & 1))) {
                ++kept;
                if (kept >> bits) {
                    kept >>= 1;
                    ++drop;
                }
            }
        }
        x.sig_ = static_cast<std::uint64_t>(kept) << (64 - bits);
        x.exp_ = unit + drop - (64 - bits);
        return x;
    }

    friend constexpr SoftExtended operator-(SoftExtended a) {
        a.neg_ = !a.neg_;
        return a;
    }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
        if (b.sig_ == 0) return a.sig_ == 0 ? from_parts(a.neg_ && b.neg_, 0, 0) : a;
        if (a.sig_ == 0) return b;
        if (b.exp_ > a.exp_ || (b.exp_ == a.exp_ && b.sig_ > a.sig_)) {
            const SoftExtended t = a;
            a = b;
            b = t;
        }
        // a has the larger magnitude. Both sit 63 bits up in 128, so a carry
        // fits; the bits of b shifted out leave a sticky bit far below the
        // rounding point, which is all rounding needs.
        const int d = a.exp_ - b.exp_;
        const Wide wa = Wide(a.sig_) << 63;
        Wide wb = Wide(b.sig_) << 63;
        if (d >= 127) {
            wb = 1;
        } else if (d > 0) {
            const bool lost = (wb & ((Wide(1) << d) - 1)) != 0;
            wb = (wb >> d) | (lost ? 1 : 0);
        }
        if (a.neg_ == b.neg_) return rounded(a.neg_, wa + wb, a.exp_ - 63, 64);
        return wa == wb ? SoftExtended() : rounded(a.neg_, wa - wb, a.exp_ - 63, 64);
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }

    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        return rounded(a.neg_ != b.neg_, Wide(a.sig_) * b.sig_, a.exp_ + b.exp_, 64);
    }

    // b must not be zero.
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        if (a.sig_ == 0) return from_parts(a.neg_ != b.neg_, 0, 0);
        // 64 or 65 quotient bits, two more from the remainder, then a sticky
        // bit for whatever is left: enough to round once, correctly.
        // One wide division (a library call on most CPUs); the two further
        // bits come from the remainder by comparison.
        const Wide n = Wide(a.sig_) << 64;
        Wide wide = n / b.sig_;
        Wide r = n - wide * b.sig_;
        for (int i = 0; i < 2; ++i) {
            r <<= 1;
            wide <<= 1;
            if (r >= b.sig_) {
                r -= b.sig_;
                wide |= 1;
            }
        }
        if (r != 0) wide |= 1;
        return rounded(a.neg_ != b.neg_, wide, a.exp_ - b.exp_ - 66, 64);
    }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        if (a.sig_ == 0 || b.sig_ == 0) return a.sig_ == b.sig_;
        return a.neg_ == b.neg_ && a.exp_ == b.exp_ && a.sig_ == b.sig_;
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) < 0; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) > 0; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return compare(a, b) <= 0; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return compare(a, b) >= 0; }

    // Rounded to a 64-bit IEEE double and continued from it ("stored").
    friend constexpr SoftExtended stored(SoftExtended x) { return rounded(x.neg_, x.sig_, x.exp_, 53); }

    // Round to the nearest integer, ties to even; beyond int64 the x87's
    // "integer indefinite", INT64_MIN.
    friend constexpr std::int64_t round_even(SoftExtended x) {
        if (x.sig_ == 0 || x.exp_ < -64) return 0;
        if (x.exp_ >= 0) return INT64_MIN;
        const int shift = -x.exp_;
        std::uint64_t whole = shift == 64 ? 0 : x.sig_ >> shift;
        const std::uint64_t rest = shift == 64 ? x.sig_ : x.sig_ & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1))) ++whole;
        if (whole >> 63) return INT64_MIN;
        const auto v = static_cast<std::int64_t>(whole);
        return x.neg_ ? -v : v;
    }

private:
    // -1, 0 or 1 as a is below, equal to or above b.
    static constexpr int compare(SoftExtended a, SoftExtended b) {
        if (a == b) return 0;
        if (a.sig_ == 0) return b.neg_ ? 1 : -1;
        if (b.sig_ == 0) return a.neg_ ? -1 : 1;
        if (a.neg_ != b.neg_) return a.neg_ ? -1 : 1;
        const bool mag_less = a.exp_ < b.exp_ || (a.exp_ == b.exp_ && a.sig_ < b.sig_);
        return (mag_less != a.neg_) ? -1 : 1;
    }

    bool neg_ = false;
    std::int32_t exp_ = 0;   // value = sig_ × 2^exp_
    std::uint64_t sig_ = 0;  // top bit set, or 0 for zero
};

// Visible to qualified names too, beside the long double versions.
constexpr SoftExtended stored(SoftExtended x);
constexpr std::int64_t round_even(SoftExtended x);

inline SoftExtended::SoftExtended(long double x) {
    if (x == 0) {
        neg_ = std::signbit(x);
        return;
    }
    int e = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(x), &e), 64);  // [2^63, 2^64)
    auto whole = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(whole);  // exact
    if (rest > 0.5L || (rest == 0.5L && (whole & 1))) {
        ++whole;
        if (whole == 0) {
            whole = std::uint64_t(1) << 63;
            ++e;
        }
    }
    neg_ = x < 0;
    sig_ = whole;
    exp_ = e - 64;
}

}  // namespace pm::colour
