/*
 * Finds which label captions a control from boxes alone, and turns captions and name patterns into
 * names. LabelFor tries LeftOnRow first and then Above; each returns an index into the caller's
 * vector, not a box. NameFromCaption and FillName both end with Trim, which drops only spaces and
 * tabs.
 */
#include "prefs/control_names.h"

#include <algorithm>

namespace pm::names {

namespace {

// Only spaces and tabs count as blanks. An all-blank string returns empty at once, so last - first
// + 1 is never computed from npos.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::size_t> LeftOnRow(const Box& control, const std::vector<Box>& others) {
    // Doubled coordinates keep the centre of an odd height exact.
    const int centre2 = 2 * control.y + control.h;
    std::optional<std::size_t> best;
    int bestGap = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const Box& o = others[i];
        const int right = o.x + o.w;
        // A label whose right edge touches the control's left edge still passes, with a gap of 0.
        if (right > control.x) continue;
        // Both bounds are inclusive. A control at y=10, h=5 has centre2 25; a label at y=12, h=1
        // spans 24 to 26, so it holds it.
        if (centre2 < 2 * o.y || centre2 > 2 * (o.y + o.h)) continue;
        const int gap = control.x - right;
        // The comparison is strict, so of labels at the same distance the first one in `others`
        // wins.
        if (!best || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

std::optional<std::size_t> Above(const Box& control, const std::vector<Box>& others) {
    std::optional<std::size_t> best;
    int bestGap = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const Box& o = others[i];
        const int gap = control.y - (o.y + o.h);
        if (gap < 0 || gap > kAboveGap) continue;
        const int overlap = std::min(o.x + o.w, control.x + control.w) - std::max(o.x, control.x);
        // Doubling avoids halving an odd width, and two boxes that do not meet give a negative
        // overlap and fail. Example: a label 40 wide over a control 100 wide, with an overlap of
        // 20: 40 is not below 40, so the label passes.
        if (2 * overlap < std::min(o.w, control.w)) continue;
        if (!best || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

std::optional<std::size_t> LabelFor(const Box& control, const std::vector<Box>& labels) {
    // A label on the row wins even when one above is nearer.
    if (auto left = LeftOnRow(control, labels)) return left;
    return Above(control, labels);
}

std::string NameFromCaption(std::string_view caption, bool mnemonic) {
    std::string text;
    if (mnemonic) {
        for (std::size_t i = 0; i < caption.size(); ++i) {
            // An "&" makes the next character literal: "&&" gives "&" and "&Red" gives "Red". A
            // trailing "&" stays.
            if (caption[i] == '&' && i + 1 < caption.size()) ++i;
            text += caption[i];
        }
    } else {
        text = caption;
    }
    std::string_view t = Trim(text);
    // Only one colon is dropped, and trimming again makes "Edit :" give "Edit".
    if (!t.empty() && t.back() == ':') t = Trim(t.substr(0, t.size() - 1));
    return std::string(t);
}

std::string FillName(std::string_view pattern, std::string_view caption) {
    // Only the first "%s" is replaced. A "%s" inside the caption stays as text.
    const auto at = pattern.find("%s");
    if (at == std::string_view::npos) return std::string(Trim(pattern));
    std::string out(pattern.substr(0, at));
    out += caption;
    out += pattern.substr(at + 2);
    return std::string(Trim(out));
}

}  // namespace pm::names
