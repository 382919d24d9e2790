// The five options and the active language, kept in settings.ini.
#pragma once

#include <cstdint>
#include <filesystem>

#include "io/user_folders.h"

namespace pm {

struct TProgramSettings {
    bool AutoSaveWorkspace = false;
    bool ConfirmWorkspaceSave = false;
    bool ShowSplash = false;
    bool ChangeFormatOnSelect = false;
    bool ConfirmExit = false;
    std::int64_t CurrentLanguage = 1;  // 1-based; 0 means none chosen
};

// The process-wide record.
TProgramSettings& ProgramSettings();

// Reads workspace/auto, workspace/confirm, other/splash, other/format,
// other/exit, languages/active; a missing file or key gives the defaults.
TProgramSettings LoadSettings(const std::filesystem::path& file);
// True once settings.ini holds a language (languages/active), whatever its value.
bool LanguageChosen(const std::filesystem::path& file);

// Writes workspace/auto, workspace/confirm, other/exit, other/format,
// other/splash, languages/active in this order, in one replacement of the file
// under its lock; throws WriteError (nothing written) or BusyError.
void SaveSettings(const std::filesystem::path& file, const TProgramSettings& settings);

}  // namespace pm
