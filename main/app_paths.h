// Every file path is built from the program folder (the executable's folder),
// never from the current directory. Tests point it at a temporary folder.
#pragma once

#include <filesystem>

namespace pm::gui {

std::filesystem::path ProgramDir();
void SetProgramDir(const std::filesystem::path& dir);

}  // namespace pm::gui
