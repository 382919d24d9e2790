// Colours as people with a colour-vision deficiency see them: protanomaly,
// deuteranomaly and tritanomaly after Machado, Oliveira and Fernandes (2009),
// and achromatopsia; and the pairs of a palette such a person may confuse.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/css_colour.h"

namespace pm::vision {

enum class Type { Protan, Deutan, Tritan, Achroma };

// Every type in the order pmx prints them.
inline constexpr std::array<Type, 4> kTypes{Type::Protan, Type::Deutan, Type::Tritan, Type::Achroma};
// The three anomalies that have a severity (the palette check's types).
inline constexpr std::array<Type, 3> kAnomalies{Type::Protan, Type::Deutan, Type::Tritan};

// "protan", "deutan", "tritan", "achroma": pmx's line prefixes and JSON keys.
std::string_view KeyOf(Type type);

// A severity text, a decimal number from 0 to 1 ("0.5", "1", ".25");
// nothing for anything else (blanks, units, NaN, out of range).
std::optional<double> ParseSeverity(std::string_view text);

// `c` as seen with `type` at `severity` (0: normal vision, 1: the dichromat;
// clamped into 0..1). Protan, deutan and tritan apply the published matrix,
// linearly interpolated between the tenths, to linear-light sRGB, clip to
// 0..1, encode and round to 8 bits, halves up. Achroma is the grey of the
// same relative luminance, whatever the severity.
css::Rgb8 Simulate(css::Rgb8 c, Type type, double severity = 1.0);

// The simulation matrix of an anomaly at a severity (row-major, applied to
// linear R, G, B); the identity for Achroma.
using Matrix = std::array<std::array<double, 3>, 3>;
Matrix MatrixOf(Type type, double severity);

// Simulate for many pixels of one type and severity, as the picker's loupe
// needs: the matrix is made once and the colours met lately are remembered
// (a screen has few), so most pixels cost one lookup. The same results as
// Simulate.
class Simulator {
public:
    explicit Simulator(Type type, double severity = 1.0);
    css::Rgb8 operator()(css::Rgb8 c);
    Type type() const { return type_; }

private:
    static constexpr std::size_t kSlots = 1024;
    Type type_;
    Matrix matrix_;
    std::array<std::uint32_t, kSlots> keys_{};  // 0 = empty, else 1 << 24 | rgb
    std::array<css::Rgb8, kSlots> values_{};
};

// Euclidean distance of two colours in OKLab, times 100.
double OklabDistance(css::Rgb8 a, css::Rgb8 b);

// Below this distance two colours count as confusable; from it on, distinct.
inline constexpr double kConfusableDistance = 5.0;

struct Confusion {
    Type type = Type::Protan;
    std::size_t first = 0, second = 0;  // positions in the palette, first < second
    double delta = 0;                   // OklabDistance of the two simulated colours
};

// The pairs of `palette` that are distinct (at least kConfusableDistance
// apart) but not under simulation of an anomaly at `severity` (less than it
// apart), ordered by type (protan, deutan, tritan), then positions.
std::vector<Confusion> Confusions(const std::vector<css::Rgb8>& palette, double severity = 1.0);

// A distance with one decimal, rounded down: 4.29 is "4.2".
std::string DeltaText(double delta);

}  // namespace pm::vision
