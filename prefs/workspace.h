// The saved workspace (workspace.ini): which panel groups of the main window
// are shown, where the main and picker windows stand, and the format chosen
// in the format box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pm {

struct TWorkspace {
    bool FormatPanel = true;    // panels/format: the two output groups shown
    bool CustomPanel = true;    // panels/custom: the custom colours group shown
    std::int64_t MainLeft = 0;  // position/main_left
    std::int64_t MainTop = 0;
    std::int64_t PickerLeft = 0;
    std::int64_t PickerTop = 0;
    std::int64_t Format = 0;  // combo/format: index in the format box, -1 for none
};

// The picker window's place before it has first been shown in a run.
inline constexpr int kPickerInitialLeft = 366;
inline constexpr int kPickerInitialTop = 107;

std::filesystem::path WorkspaceFile(const std::filesystem::path& programDir);

// Reads every key; a missing file or key, or a value that is not an integer,
// gives the default of TWorkspace. Never throws for reading.
TWorkspace ReadWorkspace(const std::filesystem::path& file);

// Writes panels/format, panels/custom, position/main_left, main_top,
// picker_left, picker_top, combo/format in this order, in one replacement of
// the file under its lock. Throws WriteError (nothing written) or BusyError.
void WriteWorkspace(const std::filesystem::path& file, const TWorkspace& workspace);

// ---- placing a window on the screens ------------------------------------------

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// A saved top-left corner made usable: negative coordinates become 0; a
// corner that lies on no screen (a monitor was unplugged) is moved onto the
// nearest screen, as far in as the window's size allows. With no screens the
// corner is only cleared of negatives.
ScreenPoint PlaceWindow(std::int64_t left, std::int64_t top, int width, int height,
                        const std::vector<ScreenRect>& screens);

// A window's frame made to fit the screen area it opens on: a resizable
// window larger than the area shrinks to it, then the frame moves in so that
// as much of it as possible lies inside, its top-left corner first.
ScreenRect FitWindow(ScreenRect frame, const ScreenRect& area, bool resizable);

}  // namespace pm
