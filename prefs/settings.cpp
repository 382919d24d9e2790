#include "prefs/settings.h"

#include "io/ini_file.h"

namespace pm {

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

bool LanguageChosen(const std::filesystem::path& file) {
    // A value never holds a line break, so this default means "no key".
    return ini::ReadString(file, "languages", "active", "\n") != "\n";
}

void SaveSettings(const std::filesystem::path& file, const TProgramSettings& s) {
    // One replacement of the file under its lock: another program saving at
    // the same time gets all of its keys or none in between.
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    ini::WriteStrings(file, {{"workspace", "auto", flag(s.AutoSaveWorkspace)},
                             {"workspace", "confirm", flag(s.ConfirmWorkspaceSave)},
                             {"other", "exit", flag(s.ConfirmExit)},
                             {"other", "format", flag(s.ChangeFormatOnSelect)},
                             {"other", "splash", flag(s.ShowSplash)},
                             {"languages", "active", std::to_string(s.CurrentLanguage)}});
}

}  // namespace pm
