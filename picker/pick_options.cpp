/*
 * Turns the [picker] settings into checked choices and back, and derives the picker's outputs from
 * a sampled pixel: the rounded mean of a square of pixels, the conversion lists, the clipboard
 * text and the loupe's zoom step. Loading falls back to the PickerOptions default one value at a
 * time, so one bad key does not reset the others.
 */
#include "picker/pick_options.h"

#include <algorithm>
#include <cstdio>

#include "io/ini_file.h"
#include "output/TTemplate.h"
#include "output/notations.h"
#include "picker/pick_text.h"

namespace pm {

std::optional<vision::Type> LoupeVision(int choice) {
    // Choices 1..4 map to vision::kTypes[0..3]; 0 and anything out of range give no simulation.
    if (choice <= kVisionNormal || choice >= kVisionChoices) return std::nullopt;
    return vision::kTypes[static_cast<std::size_t>(choice - 1)];
}

PickerOptions LoadPickerOptions(const std::filesystem::path& settingsFile) {
    PickerOptions o;
    const auto average = ini::ReadInteger(settingsFile, "picker", "average", 1);
    // Other values, such as 2 or 4, keep the default of 1.
    if (average == 1 || average == 3 || average == 5) o.average = static_cast<int>(average);
    const auto copy = ini::ReadInteger(settingsFile, "picker", "copy", kCopyNothing);
    if (copy >= 0 && copy < kCopyChoices) o.copy = static_cast<int>(copy);
    const auto vision = ini::ReadInteger(settingsFile, "picker", "vision", kVisionNormal);
    if (vision >= 0 && vision < kVisionChoices) o.vision = static_cast<int>(vision);
    return o;
}

void SavePickerOptions(const std::filesystem::path& settingsFile, const PickerOptions& o) {
    ini::WriteStrings(settingsFile, {{"picker", "average", std::to_string(o.average)},
                                     {"picker", "copy", std::to_string(o.copy)},
                                     {"picker", "vision", std::to_string(o.vision)}});
}

std::uint32_t AveragePixels(const std::vector<std::uint32_t>& pixels) {
    std::uint64_t sum[3] = {0, 0, 0};
    std::uint64_t n = 0;
    for (const std::uint32_t p : pixels) {
        if (p == kUnreadablePixel) continue;
        // Channel c sits in bits 8c..8c+7, so one loop covers red, green and blue; unreadable
        // pixels count neither in the sum nor in n.
        for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
        ++n;
    }
    if (n == 0) return kUnreadablePixel;
    std::uint32_t out = 0;
    // Adding n/2 rounds half up: reds of 10 and 11 give (21 + 1) / 2 = 11.
    for (int c = 0; c < 3; ++c) out |= static_cast<std::uint32_t>((sum[c] + n / 2) / n) << (8 * c);
    return out;
}

ConversionLists PixelLists(std::uint32_t pixel) {
    const PickTexts t = PixelTexts(pixel);
    const std::string_view values[3] = {t.red, t.green, t.blue};
    ColourInput input;
    ParseColourInput("hex", values, 3, input);  // two hexadecimal digits always parse
    return ToConversionLists(Convert(input));
}

std::string PickCopyText(int copy, std::uint32_t pixel, const std::string& slotTemplate) {
    if (copy <= kCopyNothing || copy >= kCopyChoices || pixel == kUnreadablePixel) return {};
    // Choices 7..9 all expand the one template the caller passes for that slot; choices 1..6 index
    // the Notations list from 0, so choice 1 is entry 0.
    if (copy >= kCopyFirstSlot) return TTemplate::Expand(PixelLists(pixel), slotTemplate);
    const PickTexts t = PixelTexts(pixel);
    const auto all = Notations(t.red, t.green, t.blue, static_cast<int>(pixel & 0xFF),
                               static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>((pixel >> 16) & 0xFF));
    return all[static_cast<std::size_t>(copy - kCopyFirstNotation)].text;
}

// Each wheel step moves the zoom by 2, then the result is clamped: zoom 14 with 2 steps gives 18,
// held at 16.
int StepZoom(int zoom, int wheelSteps) { return std::clamp(zoom + 2 * wheelSteps, kMinZoom, kMaxZoom); }

}  // namespace pm
