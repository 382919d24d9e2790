// What the quick road of the picker does besides showing the colour: how many
// pixels it averages, what it puts on the clipboard after a pick, and the
// texts of both.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "colour/colour_input.h"
#include "colour/vision.h"

namespace pm {

// Kept in settings.ini, section [picker].
struct PickerOptions {
    int average = 1;  // side of the averaged square: 1, 3 or 5 (key `average`)
    int copy = 0;     // key `copy`: 0 nothing, 1..6 a notation, 7..9 a template slot
    int vision = 0;   // key `vision`: what the loupe shows, kVisionNormal or 1 + a vision::Type
};

inline constexpr int kCopyNothing = 0;
inline constexpr int kCopyFirstNotation = 1;
inline constexpr int kCopyFirstSlot = 7;
inline constexpr int kCopyChoices = 10;
inline constexpr int kVisionNormal = 0;
inline constexpr int kVisionChoices = 5;  // normal, protan, deutan, tritan, achroma

// The vision a `vision` choice shows in the loupe; nothing for normal vision.
std::optional<vision::Type> LoupeVision(int choice);

// A missing file or key, or a value outside the choices, gives the default.
PickerOptions LoadPickerOptions(const std::filesystem::path& settingsFile);
// Writes the keys in one replacement of the file; throws WriteError.
void SavePickerOptions(const std::filesystem::path& settingsFile, const PickerOptions& options);

// The mean of the readable pixels (red in the low byte), each channel
// rounded; kUnreadablePixel when none is readable.
std::uint32_t AveragePixels(const std::vector<std::uint32_t>& pixels);

// The conversion lists of a picked pixel, as the conversion panel makes them
// from RGB [hex] values.
ConversionLists PixelLists(std::uint32_t pixel);

// What "copy after picking" puts on the clipboard for `pixel`: the chosen
// notation, or the chosen slot's template expanded (`slotTemplate`); empty
// for kCopyNothing or when the pixel is unreadable.
std::string PickCopyText(int copy, std::uint32_t pixel, const std::string& slotTemplate);

// The loupe's magnification: the wheel steps it by 2 between 4 and 16.
inline constexpr int kMinZoom = 4;
inline constexpr int kMaxZoom = 16;
int StepZoom(int zoom, int wheelSteps);

}  // namespace pm
