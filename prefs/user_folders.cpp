/*
 * Decides where the program, its settings and its colour stores live, and creates those places
 * before a first write. A writable program folder makes everything portable, with all three
 * folders set to the program folder. An environment without usable absolute paths does the same.
 * Otherwise config and data follow the XDG variables, falling back to HOME. PrepareForWrite does
 * nothing in portable mode.
 */
#include "prefs/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

#include "prefs/ini_file.h"

namespace fs = std::filesystem;

namespace pm {
namespace {

// Unset, empty and relative values all count as absent, so a relative XDG path falls back to HOME.
std::optional<fs::path> AbsoluteVar(const EnvLookup& env, const char* name) {
    const auto value = env(name);
    if (!value || value->empty()) return std::nullopt;
    fs::path p(*value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

void MakeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories succeeds quietly when the path exists, so the second check catches a file
    // standing where the folder should be.
    if (ec || !fs::is_directory(dir)) throw WriteError("Unable to write to " + dir.string());
}

void MakeEmptyFileIfMissing(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec)) return;
    // Appending never truncates, so a file another process made meanwhile stays whole.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) throw WriteError("Unable to write to " + file.string());
}

}  // namespace

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

Folders PortableFolders(const fs::path& dir) { return Folders{dir, dir, dir}; }

// Example: HOME=/home/u with neither XDG variable set gives config /home/u/.config/pigmenta and
// data /home/u/.local/share/pigmenta. Without HOME and with only one XDG variable set, the layout
// is portable.
Folders DecideFolders(const fs::path& program, bool programWritable, const EnvLookup& env) {
    if (programWritable) return PortableFolders(program);
    const auto home = AbsoluteVar(env, "HOME");
    auto config = AbsoluteVar(env, "XDG_CONFIG_HOME");
    auto data = AbsoluteVar(env, "XDG_DATA_HOME");
    if (!config && home) config = *home / ".config";
    if (!data && home) data = *home / ".local" / "share";
    if (!config || !data) return PortableFolders(program);
    return Folders{program, *config / "pigmenta", *data / "pigmenta"};
}

bool FolderWritable(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    // The random suffix keeps two programs probing the same folder from colliding on one probe
    // file.
    std::random_device rd;
    const fs::path probe = dir / (".pigmenta-write-probe-" + std::to_string(rd()) + std::to_string(rd()));
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    fs::remove(probe, ec);
    return true;
}

Folders DecideFolders(const fs::path& program, const EnvLookup& env) {
    return DecideFolders(program, FolderWritable(program), env);
}

bool StoresNotMadeYet(const Folders& folders) {
    std::error_code ec;
    // exists reports false on error, so an unreadable path also counts as not made yet.
    return !folders.Portable() && !fs::exists(folders.Database(), ec);
}

void PrepareForWrite(const Folders& folders) {
    if (folders.Portable()) return;
    MakeFolder(folders.config);
    MakeFolder(folders.Database());
    MakeEmptyFileIfMissing(folders.Database() / "templates.pmr");
    MakeEmptyFileIfMissing(folders.Database() / "colors.pmr");
}

store::Location StoreLocation(const Folders& folders, std::function<std::tm()> now) {
    store::Location at{folders.data, std::move(now)};
    at.config = folders.config;
    return at;
}

}  // namespace pm
