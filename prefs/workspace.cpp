/*
 * Reads and writes workspace.ini next to the program and moves saved window positions back onto
 * the screens in use. ReadWorkspace and WriteWorkspace use the same section and key names, with
 * booleans written as 1 or 0. PlaceWindow clamps a saved corner and, if the corner lies on no
 * screen, pulls it onto the nearest one. FitWindow squeezes a frame into a given area.
 */
#include "prefs/workspace.h"

#include <algorithm>
#include <limits>

#include "io/ini_file.h"

namespace pm {

std::filesystem::path WorkspaceFile(const std::filesystem::path& programDir) { return programDir / "workspace.ini"; }

TWorkspace ReadWorkspace(const std::filesystem::path& file) {
    TWorkspace w;
    w.FormatPanel = ini::ReadBool(file, "panels", "format", true);
    w.CustomPanel = ini::ReadBool(file, "panels", "custom", true);
    w.MainLeft = ini::ReadInteger(file, "position", "main_left", 0);
    w.MainTop = ini::ReadInteger(file, "position", "main_top", 0);
    w.PickerLeft = ini::ReadInteger(file, "position", "picker_left", 0);
    w.PickerTop = ini::ReadInteger(file, "position", "picker_top", 0);
    w.Format = ini::ReadInteger(file, "combo", "format", 0);
    return w;
}

void WriteWorkspace(const std::filesystem::path& file, const TWorkspace& w) {
    // One replacement of the file under its lock, as for the settings.
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    ini::WriteStrings(file, {{"panels", "format", flag(w.FormatPanel)},
                             {"panels", "custom", flag(w.CustomPanel)},
                             {"position", "main_left", std::to_string(w.MainLeft)},
                             {"position", "main_top", std::to_string(w.MainTop)},
                             {"position", "picker_left", std::to_string(w.PickerLeft)},
                             {"position", "picker_top", std::to_string(w.PickerTop)},
                             {"combo", "format", std::to_string(w.Format)}});
}

namespace {

// Positions are kept as 64-bit in the file; this brings them into int range, with negatives set to
// 0. For example, -40 gives 0 and 5000000000 gives INT_MAX.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

// Sums are done in 64 bits so that left plus width cannot overflow int.
bool Contains(const ScreenRect& s, int x, int y) {
    return std::int64_t{x} >= s.left && std::int64_t{x} < std::int64_t{s.left} + s.width && std::int64_t{y} >= s.top &&
           std::int64_t{y} < std::int64_t{s.top} + s.height;
}

// Distance from a point to a rectangle, per axis (0 inside the span).
std::int64_t Gap(std::int64_t v, std::int64_t lo, std::int64_t size) {
    if (v < lo) return lo - v;
    // Example for left 10 and width 20, covering 10 to 29: v 5 gives 5, v 35 gives 6 and v 15
    // gives 0.
    if (v >= lo + size) return v - (lo + size - 1);
    return 0;
}

}  // namespace

ScreenPoint PlaceWindow(std::int64_t left, std::int64_t top, int width, int height,
                        const std::vector<ScreenRect>& screens) {
    ScreenPoint p{ClampToInt(left), ClampToInt(top)};
    if (screens.empty()) return p;
    for (const auto& s : screens)
        if (Contains(s, p.x, p.y)) return p;

    // The nearest screen is chosen by squared distance; on a tie the first screen listed is kept.
    const ScreenRect* nearest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const auto& s : screens) {
        const std::int64_t dx = Gap(p.x, s.left, s.width);
        const std::int64_t dy = Gap(p.y, s.top, s.height);
        const std::int64_t d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    const auto& s = *nearest;
    // The corner is pushed in by the window's size. On screen {0,0,1920,1080}, a window 400 wide
    // at x 1800 moves to 1520. A window wider than the screen gets the screen's left edge, since
    // hi never falls below lo.
    const auto fit = [](int v, int lo, int span, int size) {
        const std::int64_t hi = std::max<std::int64_t>(lo, std::int64_t{lo} + span - size);
        return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
    };
    return {fit(p.x, s.left, s.width, width), fit(p.y, s.top, s.height, height)};
}

ScreenRect FitWindow(ScreenRect frame, const ScreenRect& area, bool resizable) {
    // An area with no size leaves the frame as it was.
    if (area.width <= 0 || area.height <= 0) return frame;
    if (resizable) {
        frame.width = std::min(frame.width, area.width);
        frame.height = std::min(frame.height, area.height);
    }
    const auto in = [](int v, int lo, int span, int size) {
        const std::int64_t hi = std::max<std::int64_t>(lo, std::int64_t{lo} + span - size);
        return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
    };
    frame.left = in(frame.left, area.left, area.width, frame.width);
    frame.top = in(frame.top, area.top, area.height, frame.height);
    return frame;
}

}  // namespace pm
