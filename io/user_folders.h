// Where Pigmenta's files live. A portable copy, marked by a file named
// "portable" beside the executable (the build folder has one, the package
// does not), keeps every file beside the executable. Any other copy (an
// installed program, whoever runs it, root included) never writes into its
// program folder: what the user writes goes into the XDG folders,
// settings.ini, workspace.ini and indexes.ini into the config folder,
// database/ into the data folder. languages.ini, langs/ and help/ are always
// read from the program folder. The window and pmx both decide here.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pm {

// folder/settings.ini; the folder is the config folder of pm::Folders.
inline std::filesystem::path SettingsFile(const std::filesystem::path& folder) { return folder / "settings.ini"; }

struct Folders {
    std::filesystem::path program;  // languages.ini, langs/, help/
    std::filesystem::path config;   // settings.ini, workspace.ini, indexes.ini
    std::filesystem::path data;     // database/

    bool Portable() const { return config == program && data == program; }
    std::filesystem::path Settings() const { return SettingsFile(config); }
    std::filesystem::path Workspace() const { return config / "workspace.ini"; }
    std::filesystem::path Indexes() const { return config / "indexes.ini"; }
    std::filesystem::path Database() const { return data / "database"; }
};

// Looks up an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char*)>;
// The process's environment; an unset or empty HOME reads as the home folder
// the password database gives the user (as a login would set it).
EnvLookup ProcessEnvironment();

// All three folders are `dir` (a portable copy, or pmx --dir).
Folders PortableFolders(const std::filesystem::path& dir);

// The folders for a program folder that is (not) portable. XDG_CONFIG_HOME
// and XDG_DATA_HOME count only when absolute, as the XDG rules say; otherwise
// ~/.config and ~/.local/share. Without a usable HOME either, the files stay
// in the program folder (writes then fail there and say so).
Folders DecideFolders(const std::filesystem::path& program, bool portable, const EnvLookup& env);

// The same, portable when the program folder holds the marker file: whether
// the folder can be written decides nothing.
Folders DecideFolders(const std::filesystem::path& program, const EnvLookup& env);
inline constexpr const char* kPortableMarker = "portable";
bool PortableMarked(const std::filesystem::path& program);

// Per-user folders come into being with the first write: before it, the
// record files are missing and the lists simply empty.
bool StoresNotMadeYet(const Folders& folders);

// Before a write: creates the config folder and database/ with empty record
// files where they are missing (an existing file is never touched). Does
// nothing for a portable folder, whose files are the user's own business.
// Throws WriteError naming the folder or file it could not make.
void PrepareForWrite(const Folders& folders);

}  // namespace pm
