// How a control that shows no text of its own is named for screen readers:
// from the label beside or above it, from its row, from a caption. Only
// geometry and text here; the windows apply it (gui/accessible_names.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pm::names {

// A control's or label's place within its parent, in pixels.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// The nearest of `others` on the control's row to its left: it ends left of
// the control's left edge and its top-to-bottom span holds the control's
// vertical centre. nullopt when there is none.
std::optional<std::size_t> LeftOnRow(const Box& control, const std::vector<Box>& others);

// The nearest of `others` just above the control: it ends at most
// kAboveGap pixels above the control's top and overlaps it across by at
// least half of the narrower of the two. nullopt when there is none.
inline constexpr int kAboveGap = 14;
std::optional<std::size_t> Above(const Box& control, const std::vector<Box>& others);

// The label that captions a control: the one on its row to its left, else
// the one just above it.
std::optional<std::size_t> LabelFor(const Box& control, const std::vector<Box>& labels);

// A caption as a name: blanks around it and one trailing colon dropped
// ("Color Edit: " gives "Color Edit", "R:" gives "R"). With `mnemonic`, the
// caption marks a shortcut letter with "&" and "&&" stands for "&".
std::string NameFromCaption(std::string_view caption, bool mnemonic = false);

// A name pattern with "%s" filled with `caption` ("Copy %s" and "Delphi"
// give "Copy Delphi"); a pattern without "%s" is the name itself. An empty
// caption leaves the pattern's other words, trimmed.
std::string FillName(std::string_view pattern, std::string_view caption);

}  // namespace pm::names
