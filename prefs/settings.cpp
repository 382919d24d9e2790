#include "prefs/settings.h"

#include "prefs/ini_file.h"

namespace pm {

std::filesystem::path SettingsFile(const std::filesystem::path& programDir) { return programDir / "settings.ini"; }

TProgramSettings& ProgramSettings() {
    static TProgramSettings settings;
    return settings;
}

TProgramSettings LoadSettings(const std::filesystem::path& file) {
    TProgramSettings s;
    s.AutoSaveWorkspace = ini::ReadBool(file, "workspace", "auto", false);
    s.ConfirmWorkspaceSave = ini::ReadBool(file, "workspace", "confirm", false);
    s.ShowSplash = ini::ReadBool(file, "other", "splash", false);
    s.ChangeFormatOnSelect = ini::ReadBool(file, "other", "format", false);
    s.ConfirmExit = ini::ReadBool(file, "other", "exit", false);
    s.CurrentLanguage = ini::ReadInteger(file, "languages", "active", 1);
    return s;
}

void SaveSettings(const std::filesystem::path& file, const TProgramSettings& s) {
    ini::WriteBool(file, "workspace", "auto", s.AutoSaveWorkspace);
    ini::WriteBool(file, "workspace", "confirm", s.ConfirmWorkspaceSave);
    ini::WriteBool(file, "other", "exit", s.ConfirmExit);
    ini::WriteBool(file, "other", "format", s.ChangeFormatOnSelect);
    ini::WriteBool(file, "other", "splash", s.ShowSplash);
    ini::WriteInteger(file, "languages", "active", s.CurrentLanguage);
}

}  // namespace pm
