// Every file path is built from the program's folders (io/user_folders.h),
// never from the current directory. Tests point them at a temporary folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>

#include "io/user_folders.h"
#include "store/record_store.h"

namespace pm::gui {

// Decided once from the executable's folder, unless set.
const pm::Folders& AppFolders();
void SetAppFolders(const pm::Folders& folders);

// The program folder (languages, help); setting it makes all files live there.
std::filesystem::path ProgramDir();
void SetProgramDir(const std::filesystem::path& dir);

// The record stores; ForWriting first makes the per-user folders and stores.
pm::store::Location Stores(std::function<std::tm()> now = {});
pm::store::Location StoresForWriting(std::function<std::tm()> now = {});

// settings.ini in the config folder, the one every window reads and writes
// (the pick history lies beside it); ForWriting first makes the folder.
std::filesystem::path SettingsFile();
std::filesystem::path SettingsFileForWriting();

}  // namespace pm::gui
