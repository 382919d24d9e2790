/*
 * Chooses where the program's files go and creates the per-user ones on the first write.
 * DecideFolders reads HOME and the XDG variables through an EnvLookup, which tests can replace.
 * When no absolute location results, it falls back to portable folders. PrepareForWrite then makes
 * the config folder, database/ and its two empty record files.
 */
#include "io/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "io/ini_file.h"

namespace fs = std::filesystem;

namespace pm {
namespace {

std::optional<fs::path> AbsoluteVar(const EnvLookup& env, const char* name) {
    const auto value = env(name);
    // An unset, empty or relative value counts as not set, so XDG_CONFIG_HOME=cfg is ignored.
    if (!value || value->empty()) return std::nullopt;
    fs::path p(*value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

void MakeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The is_directory check confirms a folder actually stands at the path afterwards, whatever
    // create_directories reported.
    if (ec || !fs::is_directory(dir)) throw WriteError("Unable to write to " + dir.string());
}

void MakeEmptyFileIfMissing(const fs::path& file) {
    std::error_code ec;
    // An error while checking counts as missing, so the file is then opened for creating.
    if (fs::exists(file, ec)) return;
    // Appending never truncates, so a file another process made meanwhile stays whole.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) throw WriteError("Unable to write to " + file.string());
}

// The user's home folder from the password database; nullopt when there is none.
std::optional<std::string> PasswordHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // Looks up the effective user; an error, no entry or no home folder gives nullopt.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

}  // namespace

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        // Without HOME (cron, env -i, a service) the files still belong in the
        // user's home, never in the program folder.
        if ((!v || !*v) && std::string_view(name) == "HOME") return PasswordHome();
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

Folders PortableFolders(const fs::path& dir) { return Folders{dir, dir, dir}; }

Folders DecideFolders(const fs::path& program, bool portable, const EnvLookup& env) {
    if (portable) return PortableFolders(program);
    const auto home = AbsoluteVar(env, "HOME");
    auto config = AbsoluteVar(env, "XDG_CONFIG_HOME");
    auto data = AbsoluteVar(env, "XDG_DATA_HOME");
    // With HOME=/home/a and neither XDG variable, config becomes /home/a/.config and data
    // /home/a/.local/share, each with the program's subfolder added below.
    if (!config && home) config = *home / ".config";
    if (!data && home) data = *home / ".local" / "share";
    if (!config || !data) return PortableFolders(program);
    return Folders{program, *config / "pigmenta", *data / "pigmenta"};
}

bool PortableMarked(const fs::path& program) {
    std::error_code ec;
    // Only a regular file counts; a folder of that name, or an error while looking, means not
    // portable.
    return fs::is_regular_file(program / kPortableMarker, ec);
}

Folders DecideFolders(const fs::path& program, const EnvLookup& env) {
    return DecideFolders(program, PortableMarked(program), env);
}

bool StoresNotMadeYet(const Folders& folders) {
    std::error_code ec;
    // A portable copy never counts as unmade; otherwise a missing database/ means nothing was
    // written yet.
    return !folders.Portable() && !fs::exists(folders.Database(), ec);
}

void PrepareForWrite(const Folders& folders) {
    if (folders.Portable()) return;
    MakeFolder(folders.config);
    MakeFolder(folders.Database());
    MakeEmptyFileIfMissing(folders.Database() / "templates.pmr");
    MakeEmptyFileIfMissing(folders.Database() / "colors.pmr");
}

}  // namespace pm
